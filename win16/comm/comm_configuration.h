// Which host devices the machine's serial ports are: a serial line (/dev/ttyS0) or a
// pseudo-terminal, for COM1 to COM4. A port without one is a port the machine does not have.
#pragma once
#include <array>
#include <filesystem>

namespace win16 {

constexpr size_t kSerialPorts = 4;

struct CommConfiguration {
    std::array<std::filesystem::path, kSerialPorts> ports;  // COM1 first; empty: no such port
};

}  // namespace win16

// A bare machine whose C: is a fresh temporary folder, with a segment for names and buffers,
// for calling MS-DOS through DOS3Call with registers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/drive_folder.h"
#include "win16/dos/dos.h"
#include "win16/dos/dos_errors.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

class DosMachine : protected DriveFolder, public ::testing::Test {
protected:
    using Configure = std::function<void(win16::MachineConfiguration&)>;

    explicit DosMachine(const Configure& configure = {})
        : clock(new win16::VirtualClock(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 30))),
          machine(Configuration(folder.path(), configure), std::unique_ptr<win16::VirtualClock>(clock)) {
        machine.registers().ss = machine.selectors().Allocate(8192, "stack");
        machine.registers().sp = 8192;
    }

    static win16::MachineConfiguration Configuration(const std::filesystem::path& c, const Configure& configure) {
        win16::MachineConfiguration configuration;
        win16::DriveMapping drive;
        drive.folder = c;
        configuration.dos.drives.push_back(drive);
        if (configure) configure(configuration);
        return configuration;
    }

    // A zero-terminated copy of `text` in the scratch segment.
    win16::SEGPTR Text(std::string_view text) {
        win16::SEGPTR at = Buffer(static_cast<win16::WORD>(text.size() + 1));
        auto bytes = win16::FarBytes(at, static_cast<win16::DWORD>(text.size() + 1));
        std::copy(text.begin(), text.end(), bytes.begin());
        bytes[text.size()] = 0;
        return at;
    }

    // Room for `size` bytes in the scratch segment, filled with 0xEE.
    win16::SEGPTR Buffer(win16::WORD size) {
        if (next + size > 65000) next = 0;
        win16::SEGPTR at = win16::MAKESEGPTR(scratch, next);
        auto bytes = win16::FarBytes(at, size);
        std::fill(bytes.begin(), bytes.end(), win16::BYTE{0xEE});
        next = static_cast<win16::WORD>(next + size);
        return at;
    }

    static std::string Read(win16::SEGPTR text) {
        auto rest = win16::FarBytesToLimit(text);
        return std::string(rest.begin(), std::find(rest.begin(), rest.end(), win16::BYTE{0}));
    }

    static win16::CpuRegisters Int21(win16::CpuRegisters registers) {
        win16::DOS3Call(registers);
        return registers;
    }

    // A call with a name in DS:DX.
    win16::CpuRegisters WithName(win16::WORD ax, std::string_view name, win16::WORD cx = 0) {
        win16::CpuRegisters registers;
        registers.ax = ax;
        registers.cx = cx;
        win16::SEGPTR text = Text(name);
        registers.ds = win16::SELECTOROF(text);
        registers.dx = win16::OFFSETOF(text);
        return Int21(registers);
    }

    // Makes `area` the disk transfer area (function 1Ah).
    void SetDta(win16::SEGPTR area) {
        win16::CpuRegisters registers;
        registers.ax = 0x1A00;
        registers.ds = win16::SELECTOROF(area);
        registers.dx = win16::OFFSETOF(area);
        Int21(registers);
    }

    // The error code of a failed call, 0 when it succeeded.
    static win16::WORD ErrorOf(const win16::CpuRegisters& out) { return out.carry() ? out.ax : 0; }

    win16::WORD OpenHandle(std::string_view name, win16::BYTE mode) {
        auto out = WithName(static_cast<win16::WORD>(0x3D00 | mode), name);
        EXPECT_FALSE(out.carry()) << name << " error " << out.ax;
        return out.ax;
    }

    win16::WORD CloseHandle(win16::WORD handle) {
        win16::CpuRegisters registers;
        registers.ax = 0x3E00;
        registers.bx = handle;
        return ErrorOf(Int21(registers));
    }

    win16::CpuRegisters OnHandle(win16::WORD ax, win16::WORD handle, win16::WORD cx = 0, win16::WORD dx = 0) {
        win16::CpuRegisters registers;
        registers.ax = ax;
        registers.bx = handle;
        registers.cx = cx;
        registers.dx = dx;
        return Int21(registers);
    }

    // Reads up to `count` bytes through function 3Fh; the bytes, or the error in `error`.
    std::string ReadHandle(win16::WORD handle, win16::WORD count, win16::WORD* error = nullptr) {
        win16::SEGPTR buffer = Buffer(count);
        win16::CpuRegisters registers;
        registers.ax = 0x3F00;
        registers.bx = handle;
        registers.cx = count;
        registers.ds = win16::SELECTOROF(buffer);
        registers.dx = win16::OFFSETOF(buffer);
        registers = Int21(registers);
        if (error) *error = ErrorOf(registers);
        if (registers.carry()) return {};
        auto bytes = win16::FarBytes(buffer, registers.ax);
        return std::string(bytes.begin(), bytes.end());
    }

    // Writes through function 40h; AX afterwards (the count moved, or the error with carry).
    win16::CpuRegisters WriteHandle(win16::WORD handle, std::string_view bytes) {
        win16::SEGPTR buffer = Buffer(static_cast<win16::WORD>(bytes.size() + 1));
        auto span = win16::FarBytes(buffer, static_cast<win16::DWORD>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), span.begin());
        win16::CpuRegisters registers;
        registers.ax = 0x4000;
        registers.bx = handle;
        registers.cx = static_cast<win16::WORD>(bytes.size());
        registers.ds = win16::SELECTOROF(buffer);
        registers.dx = win16::OFFSETOF(buffer);
        return Int21(registers);
    }

    win16::WORD CreateHandle(std::string_view name, win16::WORD attributes = 0) {
        auto out = WithName(0x3C00, name, attributes);
        EXPECT_FALSE(out.carry()) << name << " error " << out.ax;
        return out.ax;
    }

    win16::VirtualClock* clock;  // owned by the machine
    win16::Machine machine;
    win16::WORD scratch = machine.selectors().Allocate(65536, "test");
    win16::WORD next = 0;
};

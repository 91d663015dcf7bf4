// wsprintf: the input is a format text and the argument words after it. The output goes into a
// segment of exactly the 1024 bytes that the formatter may fill, and the formatter writes it in
// one piece from its start, so a write past them is a fault at the output's first byte, which the
// harness reports; faults in reading a %s argument's far pointer (even one into the output's
// segment) are the call's own outcome.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "win16/faults.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/wsprintf.h"

namespace {

constexpr win16::DWORD kOutputLimit = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t formatLength = zero != nullptr ? static_cast<size_t>(zero - data) : size;
    const size_t argumentsLength = zero != nullptr ? size - formatLength - 1 : 0;
    if (formatLength >= 0x10000 || argumentsLength >= 0x10000) return 0;

    auto segmentOf = [&machine](const uint8_t* bytes, size_t length, const char* owner) {
        const auto room = static_cast<win16::DWORD>(length + 1);  // a format needs its zero
        win16::WORD selector = machine.selectors().Allocate(room, owner);
        std::copy(bytes, bytes + length, machine.selectors().Bytes(win16::MAKESEGPTR(selector, 0), room).begin());
        return selector;
    };
    const win16::WORD format = segmentOf(data, formatLength, "format");
    const win16::WORD arguments = segmentOf(data + size - argumentsLength, argumentsLength, "arguments");
    const win16::WORD output = machine.selectors().Allocate(kOutputLimit, "output");
    try {
        win16::INT16 written = win16::wvsprintf(win16::MAKESEGPTR(output, 0), win16::MAKESEGPTR(format, 0),
                                                win16::MAKESEGPTR(arguments, 0));
        if (written < 0 || static_cast<win16::DWORD>(written) >= kOutputLimit) {
            std::fprintf(stderr, "wvsprintf reported %d characters, more than its output holds\n", written);
            std::abort();
        }
    } catch (const win16::GeneralProtectionFault& fault) {
        if (fault.address() == win16::MAKESEGPTR(output, 0)) {
            std::fprintf(stderr, "wvsprintf wrote past its 1024 bytes: %s\n", fault.what());
            std::abort();
        }
    }
    return 0;
}

#include "win16/kernel/caller_stack.h"

#include <algorithm>

#include "win16/faults.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {
// The bottom of every stack segment holds the host's own words (offset 0x20 among them).
constexpr WORD kStackFloor = 0x100;
}  // namespace

StackLocal::StackLocal(WORD size) : reserved_(static_cast<WORD>((size + 1) & ~1)) {
    Registers& registers = Machine::Current().registers();
    if (registers.sp < kStackFloor + reserved_)
        throw GeneralProtectionFault(MAKESEGPTR(registers.ss, registers.sp), reserved_, "stack overflow");
    registers.sp = static_cast<WORD>(registers.sp - reserved_);
    address_ = MAKESEGPTR(registers.ss, registers.sp);
    auto bytes = FarBytes(address_, reserved_);
    std::fill(bytes.begin(), bytes.end(), BYTE{0});
}

StackLocal::~StackLocal() {
    Registers& registers = Machine::Current().registers();
    registers.sp = static_cast<WORD>(registers.sp + reserved_);
}

}  // namespace win16

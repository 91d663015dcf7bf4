#include "win16/dos/dos_state.h"

#include <algorithm>
#include <random>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr WORD kProgramSegmentSize = 0x100;
constexpr WORD kCommandTail = 0x80;
constexpr size_t kLongestTail = 126;

WORD MakeProgramSegment(Machine& machine, const std::string& commandTail) {
    WORD selector = machine.selectors().Allocate(kProgramSegmentSize, "program segment prefix");
    auto bytes = FarBytes(MAKESEGPTR(selector, 0), kProgramSegmentSize);
    bytes[0] = 0xCD;  // int 20h, as every program segment begins
    bytes[1] = 0x20;
    size_t length = std::min(commandTail.size(), kLongestTail);
    bytes[kCommandTail] = static_cast<BYTE>(length);
    std::copy_n(commandTail.begin(), length, bytes.begin() + kCommandTail + 1);
    bytes[kCommandTail + 1 + length] = 0x0D;
    return selector;
}

// Random, so that the programs of every process and every machine on the host differ.
uint64_t ProgramNumber() {
    std::random_device source;
    return (uint64_t{source()} << 32) | source();
}

}  // namespace

DosState::DosState(Machine& machine, const DosConfiguration& configuration)
    : machine(machine),
      configuration(configuration),
      drives(configuration.drives),
      files(configuration),
      psp(MakeProgramSegment(machine, configuration.commandTail)),
      dta(MAKESEGPTR(psp, kCommandTail)),
      program(ProgramNumber()) {}

DosState::~DosState() { machine.selectors().Free(psp); }

}  // namespace win16

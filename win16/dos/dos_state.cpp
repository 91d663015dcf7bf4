#include "win16/dos/dos_state.h"

#include <algorithm>
#include <random>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr WORD kProgramSegmentSize = 0x100;
constexpr WORD kEnvironmentSegment = 0x2C;
constexpr WORD kCommandTail = 0x80;
constexpr size_t kLongestTail = 126;
constexpr size_t kLargestEnvironment = 32768;

// NAME=value strings each ending in a zero, one zero more, then as DOS 3 and later: a word 1 and
// the program's file.
WORD MakeEnvironment(Machine& machine, const DosConfiguration& configuration) {
    std::string block;
    for (const std::string& variable : configuration.environment) block += variable + '\0';
    block += '\0';
    block += std::string("\x01\0", 2) + "C:\\VB\\VB.EXE" + '\0';
    block.resize(std::min(block.size(), kLargestEnvironment));
    const WORD selector = machine.selectors().Allocate(static_cast<DWORD>(block.size()), "environment");
    auto bytes = FarBytes(MAKESEGPTR(selector, 0), static_cast<WORD>(block.size()));
    std::copy(block.begin(), block.end(), bytes.begin());
    return selector;
}

WORD MakeProgramSegment(Machine& machine, const std::string& commandTail, WORD environment) {
    WORD selector = machine.selectors().Allocate(kProgramSegmentSize, "program segment prefix");
    auto bytes = FarBytes(MAKESEGPTR(selector, 0), kProgramSegmentSize);
    bytes[0] = 0xCD;  // int 20h, as every program segment begins
    bytes[1] = 0x20;
    bytes[kEnvironmentSegment] = static_cast<BYTE>(environment & 0xFF);
    bytes[kEnvironmentSegment + 1] = static_cast<BYTE>(environment >> 8);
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
      environment(MakeEnvironment(machine, configuration)),
      psp(MakeProgramSegment(machine, configuration.commandTail, environment)),
      dta(MAKESEGPTR(psp, kCommandTail)),
      program(ProgramNumber()) {}

DosState::~DosState() {
    machine.selectors().Free(psp);
    machine.selectors().Free(environment);
}

}  // namespace win16

#include "win16/dos/dos.h"

#include <array>

#include "win16/dos/dos_errors.h"
#include "win16/dos/dos_path.h"
#include "win16/dos/dos_functions.h"
#include "win16/dos/dos_state.h"
#include "win16/machine.h"

namespace win16 {

namespace {

using DosFunctions::Handler;

struct FunctionEntry {
    Handler handler = nullptr;
    bool reportsByCarry = true;     // the DOS 2+ convention; DOS 1 functions answer in AL
};

// The last function number of DOS 1's family, which answers unknown calls with AL = 0.
constexpr BYTE kLastDos1Function = 0x2E;

std::array<FunctionEntry, 256> MakeTable() {
    namespace F = DosFunctions;
    std::array<FunctionEntry, 256> table{};
    auto old = [&](BYTE number, Handler handler) { table[number] = {handler, false}; };
    auto modern = [&](BYTE number, Handler handler) { table[number] = {handler, true}; };
    old(0x0E, F::SelectDisk);
    old(0x11, F::FindFirstByFcb);
    old(0x19, F::CurrentDisk);
    old(0x1A, F::SetDta);
    old(0x2A, F::GetDate);
    old(0x2B, F::SetDate);
    old(0x2C, F::GetTime);
    old(0x2D, F::SetTime);
    old(0x2E, F::SetVerify);
    old(0x2F, F::GetDta);
    old(0x30, F::Version);
    old(0x33, F::BreakAndTrueVersion);
    old(0x36, F::FreeSpace);
    modern(0x39, F::MakeDirectory);
    modern(0x3A, F::RemoveDirectory);
    modern(0x3B, F::ChangeDirectory);
    modern(0x3C, F::Create);
    modern(0x3D, F::Open);
    modern(0x3E, F::Close);
    modern(0x3F, F::Read);
    modern(0x40, F::Write);
    modern(0x41, F::Delete);
    modern(0x42, F::Seek);
    modern(0x43, F::Attributes);
    modern(0x44, F::DeviceControl);
    modern(0x45, F::Duplicate);
    modern(0x47, F::CurrentDirectory);
    modern(0x4E, F::FindFirst);
    modern(0x4F, F::FindNext);
    old(0x54, F::GetVerify);
    modern(0x56, F::Rename);
    modern(0x57, F::FileStamp);
    modern(0x5A, F::CreateUnique);
    modern(0x5B, F::CreateNew);
    modern(0x60, F::TrueName);
    old(0x62, F::ProcessSegment);
    return table;
}

const std::array<FunctionEntry, 256> kFunctions = MakeTable();

void Dispatch(DosState& state, CpuRegisters& registers) {
    const FunctionEntry& entry = kFunctions[registers.ah()];
    if (entry.handler == nullptr) {
        if (registers.ah() <= kLastDos1Function) {
            registers.set_al(0);
        } else {
            registers.ax = DosError::kInvalidFunction;
            registers.set_carry(true);
        }
        return;
    }
    WORD error = entry.handler(state, registers);
    if (!entry.reportsByCarry) return;
    registers.set_carry(error != DosError::kNone);
    if (error != DosError::kNone) registers.ax = error;
}

}  // namespace

Dos::Dos(Machine& machine, const DosConfiguration& configuration)
    : state_(std::make_unique<DosState>(machine, configuration)) {}

Dos::~Dos() = default;

void Dos::Interrupt21(CpuRegisters& registers) {
    if (!trace_) {
        Dispatch(*state_, registers);
        return;
    }
    CpuRegisters in = registers;
    Dispatch(*state_, registers);
    trace_(in, registers);
}

void Dos::FailReadsAfter(const std::filesystem::path& hostFile, uint64_t bytes) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(hostFile, error);
    state_->faults.failingReadFile = error ? hostFile : canonical;
    state_->faults.failingReadAfter = bytes;
}

void Dos::FillDriveAfter(char letter, uint64_t bytes) {
    state_->faults.driveRoomLeft[ToUpperAscii(letter) - 'A'] = bytes;
}

void Dos::LimitHandles(WORD count) { state_->files.LimitHandles(count); }

void DOS3Call(CpuRegisters& registers) { Machine::Current().dos().Interrupt21(registers); }

}  // namespace win16

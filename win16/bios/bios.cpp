#include "win16/bios/bios.h"

#include "win16/machine.h"

namespace win16 {

namespace {
constexpr DWORD kLowMemorySize = 0x10000;
}  // namespace

Bios::Bios(Machine& machine, const BiosConfiguration& configuration)
    : machine_(machine),
      configuration_(configuration),
      lowMemory_(machine.selectors().Allocate(kLowMemorySize, "__0000H")),
      lastDaySeen_(LocalDayOf(machine.time().Now())) {
    auto equipment = LowMemory(BiosDataArea::kEquipment, 2);
    equipment[0] = static_cast<BYTE>(configuration_.equipment);
    equipment[1] = static_cast<BYTE>(configuration_.equipment >> 8);
    machine.selectors().SetAccessHook(lowMemory_, [this](std::span<BYTE> contents) { RefreshTickCount(contents); });
}

Bios::~Bios() { machine_.selectors().Free(lowMemory_); }

void Bios::Interrupt(BYTE number, CpuRegisters& registers) {
    switch (number) {
    case 0x11: EquipmentList(registers); break;
    case 0x13: DiskServices(registers); break;
    case 0x1A: TimeOfDay(registers); break;
    default: break;  // a vector that only returns
    }
}

std::span<BYTE> Bios::LowMemory(WORD offset, DWORD length) {
    return machine_.selectors().Bytes(MAKESEGPTR(lowMemory_, offset), length);
}

void Bios::EquipmentList(CpuRegisters& registers) {
    // From the data area, so that a program that changed the word sees its own value.
    auto equipment = LowMemory(BiosDataArea::kEquipment, 2);
    registers.ax = static_cast<WORD>(equipment[0] | (equipment[1] << 8));
}

void BiosInterrupt(BYTE number, CpuRegisters& registers) { Machine::Current().bios().Interrupt(number, registers); }

}  // namespace win16

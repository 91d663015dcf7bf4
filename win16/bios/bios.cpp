#include "win16/bios/bios.h"

#include "win16/machine.h"

namespace win16 {

Bios::Bios(Machine& machine, const BiosConfiguration& configuration)
    : machine_(machine), configuration_(configuration) {}

Bios::~Bios() = default;

void Bios::Interrupt(BYTE number, CpuRegisters& registers) {
    (void)machine_;
    (void)number;
    registers.set_carry(true);
}

}  // namespace win16

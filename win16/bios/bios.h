// The PC BIOS: its data area (behind KERNEL's selector __0000H) and its interrupts.
#pragma once
#include "win16/cpu_registers.h"

namespace win16 {

class Machine;

struct BiosConfiguration {
    WORD equipment = 0x4241;
};

class Bios {
public:
    Bios(Machine& machine, const BiosConfiguration& configuration);
    ~Bios();
    Bios(const Bios&) = delete;
    Bios& operator=(const Bios&) = delete;

    void Interrupt(BYTE number, CpuRegisters& registers);

private:
    Machine& machine_;
    BiosConfiguration configuration_;
};

}  // namespace win16

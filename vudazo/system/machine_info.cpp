#include <cstdint>
#include <limits>

#include "vudazo/system/system.h"
#include "win16/bios/bios.h"
#include "win16/dos/dos.h"
#include "win16/kernel/low_memory.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

namespace {

constexpr WORD kFloppiesPresent = 0x0001;

BYTE FloppyCount(WORD equipment) { return static_cast<BYTE>(((equipment & 0xC0) >> 6) + 1); }

INT16 TypeFromGeometry(WORD cx) {
    switch (cx) {
    case 0x4F12: return 4;  // 1.44 MB 3.5-inch
    case 0x4F09: return 3;  // 720 KB 3.5-inch
    case 0x4F0F: return 2;  // 1.2 MB 5.25-inch
    default: return 1;
    }
}

CpuRegisters DiskRequest(BYTE function, INT16 drive) {
    CpuRegisters registers;
    registers.set_ah(function);
    registers.set_dl(static_cast<BYTE>(drive));
    return registers;
}

}  // namespace

INT16 EQINFO(SEGPTR printers, SEGPTR serialPorts, SEGPTR floppyDrives) {
    const WORD equipment =
        win16::FarReadWord(win16::MAKESEGPTR(win16::Selector0000H(), win16::BiosDataArea::kEquipment));
    // All three variables are checked before any is written; only their low bytes are.
    auto printerByte = win16::FarBytes(printers, 1);
    auto serialByte = win16::FarBytes(serialPorts, 1);
    auto floppyByte = win16::FarBytes(floppyDrives, 1);
    const BYTE high = win16::CpuRegisters::High(equipment);
    printerByte[0] = static_cast<BYTE>(high >> 6);
    serialByte[0] = static_cast<BYTE>((high & 0x0E) >> 1);
    floppyByte[0] = FloppyCount(equipment);
    return 0;
}

INT16 FLOPPYTYPE(INT16 drive) {
    CpuRegisters parameters = DiskRequest(0x08, drive);
    win16::BiosInterrupt(0x13, parameters);
    if (!parameters.carry())
        return parameters.cx == 0 ? static_cast<INT16>(parameters.ax) : TypeFromGeometry(parameters.cx);
    CpuRegisters type = DiskRequest(0x15, drive);
    win16::BiosInterrupt(0x13, type);
    if (!type.carry()) return type.ah();
    CpuRegisters equipment;
    win16::BiosInterrupt(0x11, equipment);
    if ((equipment.ax & kFloppiesPresent) == 0) return 0;
    return drive < FloppyCount(equipment.ax) ? 1 : 0;
}

}  // namespace vudazo

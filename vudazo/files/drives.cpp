#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

namespace {

constexpr WORD kInvalidDrive = 0xFFFF;

// The first character of a drive letter string with bit 5 cleared (lower case to upper case).
BYTE UpperFirstCharacter(SEGPTR drive) { return static_cast<BYTE>(win16::FarReadByte(drive) & ~0x20); }

struct DiskSpace {
    WORD sectorsPerCluster, availableClusters, bytesPerSector, totalClusters;
};

// Function 36h. DOS leaves the other three values undefined for an invalid drive; they are 0
// here, so that the byte counts of such a drive are 0.
DiskSpace GetDiskSpace(INT16 drive) {
    CpuRegisters registers = DosRequest(0x3600);
    registers.set_dl(static_cast<BYTE>(drive));
    RunDos(registers);
    if (registers.ax == kInvalidDrive) return {kInvalidDrive, 0, 0, 0};
    return {registers.ax, registers.bx, registers.cx, registers.dx};
}

LONG Bytes(WORD clusters, const DiskSpace& space) {
    return static_cast<LONG>(static_cast<DWORD>(clusters) * space.sectorsPerCluster * space.bytesPerSector);
}

}  // namespace

INT16 DRVGET() {
    CpuRegisters registers = DosRequest(0x1900);
    RunDos(registers);
    return static_cast<INT16>(registers.al() + 'A');
}

INT16 DRVSET(SEGPTR drive) {
    if (win16::FarReadByte(drive) == 0) return -1;
    CpuRegisters registers = DosRequest(0x0E00);
    // DOS reports nothing for a drive that does not exist and keeps the default drive.
    registers.set_dl(static_cast<BYTE>(UpperFirstCharacter(drive) - 'A'));
    RunDos(registers);
    return 0;
}

LONG DRVSPACE(INT16 drive) {
    DiskSpace space = GetDiskSpace(drive);
    return Bytes(space.totalClusters, space);
}

LONG DRVFREE(INT16 drive) {
    DiskSpace space = GetDiskSpace(drive);
    return Bytes(space.availableClusters, space);
}

INT16 DRVSTAT(INT16 drive, SEGPTR sectorsPerCluster, SEGPTR availableClusters, SEGPTR bytesPerSector,
              SEGPTR totalClusters) {
    DiskSpace space = GetDiskSpace(drive);
    win16::FarWriteWord(sectorsPerCluster, space.sectorsPerCluster);
    win16::FarWriteWord(availableClusters, space.availableClusters);
    win16::FarWriteWord(bytesPerSector, space.bytesPerSector);
    win16::FarWriteWord(totalClusters, space.totalClusters);
    return static_cast<INT16>(space.sectorsPerCluster);
}

INT16 VALIDDRV(SEGPTR drive) {
    constexpr WORD kRemote = 0x1000;
    CpuRegisters registers = DosRequest(0x4409);
    // A becomes 1; an empty string gives a number that no drive has.
    registers.set_bl(static_cast<BYTE>(UpperFirstCharacter(drive) - '@'));
    if (RunDos(registers) != 0) return 0;
    return (registers.dx & kRemote) != 0 ? INT16{-1} : INT16{1};
}

INT16 VERIFYGET() {
    CpuRegisters registers = DosRequest(0x5400);
    RunDos(registers);
    return registers.al();
}

INT16 VERIFYSET(INT16 flag) {
    CpuRegisters registers = DosRequest(static_cast<WORD>(0x2E00 | static_cast<BYTE>(flag)));
    RunDos(registers);
    return 0;
}

}  // namespace vudazo

#include "win16/kernel/system_info.h"

#include <algorithm>

#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

const WindowsConfiguration& Windows() { return Machine::Current().configuration().windows; }

UINT CopyDirectory(const std::string& directory, SEGPTR buffer, UINT size) {
    UINT length = static_cast<UINT>(directory.size());
    if (length + 1u > size) return static_cast<UINT>(length + 1u);
    auto target = FarBytes(buffer, length + 1u);
    std::copy(directory.begin(), directory.end(), target.begin());
    target[length] = 0;
    return length;
}

std::string ModuleFileName(Machine& machine, HINSTANCE instance) {
    if (std::optional<ModuleFacts> module = machine.loader().Facts(instance)) return module->path;
    if (instance != 0 && machine.selectors().IsValid(instance)) return machine.configuration().windows.programFileName;
    return {};
}

}  // namespace

DWORD GetVersion() {
    const MachineConfiguration& configuration = Machine::Current().configuration();
    WORD windows = static_cast<WORD>(configuration.windows.majorVersion | (configuration.windows.minorVersion << 8));
    WORD dos = static_cast<WORD>((configuration.dos.majorVersion << 8) | configuration.dos.minorVersion);
    return MAKELONG(windows, dos);
}

DWORD GetWinFlags() { return Windows().flags; }

SEGPTR GetDOSEnvironment() {
    constexpr WORD kEnvironmentSegment = 0x2C;
    CpuRegisters registers;
    registers.ax = 0x6200;  // the program segment prefix
    DOS3Call(registers);
    return MAKESEGPTR(FarReadWord(MAKESEGPTR(registers.bx, kEnvironmentSegment)), 0);
}

BYTE GetTempDrive(BYTE driveLetter) {
    (void)driveLetter;  // Windows 3.x answers with its own choice whatever is asked
    return static_cast<BYTE>(Windows().tempDrive);
}

UINT GetWindowsDirectory(SEGPTR buffer, UINT size) { return CopyDirectory(Windows().windowsDirectory, buffer, size); }
UINT GetSystemDirectory(SEGPTR buffer, UINT size) { return CopyDirectory(Windows().systemDirectory, buffer, size); }

// A drive the machine lacks, or one it may not write, leaves them missing, as before.
void MakeWindowsDirectories() {
    Dos& dos = Machine::Current().dos();
    (void)dos.MakeFolders(Windows().windowsDirectory);
    (void)dos.MakeFolders(Windows().systemDirectory);
}

DWORD GetFreeSpace(UINT flags) {
    (void)flags;  // no memory is discardable here, so GMEM_NOT_BANKED and the rest change nothing
    Machine& machine = Machine::Current();
    DWORD total = machine.configuration().windows.globalMemory;
    DWORD allocated = machine.globalHeap().AllocatedBytes();
    return allocated >= total ? 0 : total - allocated;
}

UINT GetDriveType(INT16 drive) {
    if (drive < 0 || drive > 25) return 0;
    CpuRegisters registers;
    registers.ax = 0x4409;  // is the drive remote?
    registers.bx = static_cast<WORD>(drive + 1);
    DOS3Call(registers);
    if (registers.carry()) return 0;
    if (registers.dx & 0x1000) return DRIVE_REMOTE;
    return drive < 2 ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

INT16 GetModuleFileName(HINSTANCE instance, SEGPTR buffer, INT16 size) {
    std::string name = ModuleFileName(Machine::Current(), instance);
    if (name.empty() || size <= 0) return 0;
    return static_cast<INT16>(CopyTextTo(buffer, name, static_cast<size_t>(size)));
}

}  // namespace win16

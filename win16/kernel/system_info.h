// What KERNEL tells a program about the Windows it runs under: version, mode and processor flags,
// its directories and temporary drive, free global memory and module file names.
#pragma once
#include <string>

#include "win16/types.h"

namespace win16 {

constexpr WORD WF_PMODE = 0x0001;
constexpr WORD WF_CPU286 = 0x0002;
constexpr WORD WF_CPU386 = 0x0004;
constexpr WORD WF_CPU486 = 0x0008;
constexpr WORD WF_STANDARD = 0x0010;
constexpr WORD WF_ENHANCED = 0x0020;
constexpr WORD WF_CPU086 = 0x0040;
constexpr WORD WF_CPU186 = 0x0080;
constexpr WORD WF_80x87 = 0x0400;

struct WindowsConfiguration {
    BYTE majorVersion = 3;
    BYTE minorVersion = 10;
    WORD flags = WF_PMODE | WF_ENHANCED | WF_CPU386 | WF_80x87;
    char tempDrive = 'C';
    std::string windowsDirectory = "C:\\WINDOWS";
    std::string systemDirectory = "C:\\WINDOWS\\SYSTEM";
    DWORD globalMemory = 8 * 1024 * 1024;            // bytes; what GetFreeSpace counts down from
    std::string programFileName = "C:\\VB\\VB.EXE";  // the running host program
};

// Low word: Windows major version in the low byte, minor in the high byte; high word: the MS-DOS
// version, major in the high byte.
DWORD GetVersion();
DWORD GetWinFlags();
// The program's environment block (NAME=value strings), as its segment prefix names it.
SEGPTR GetDOSEnvironment();
BYTE GetTempDrive(BYTE driveLetter);
// Both write the directory and a zero into `buffer`; they return its length, or the size the
// buffer would need when `size` is too small (and then write nothing).
UINT GetWindowsDirectory(SEGPTR buffer, UINT size);
UINT GetSystemDirectory(SEGPTR buffer, UINT size);
// Makes the Windows and system directories on their drive where they are missing: a program runs on
// a machine that has them (it reads C:\WINDOWS\SYSTEM\X.LST or lists the Windows directory).
void MakeWindowsDirectories();
DWORD GetFreeSpace(UINT flags);

constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
// `drive` 0 is A:; A: and B: are floppies. 0 for a drive the machine lacks.
UINT GetDriveType(INT16 drive);
// The file of a loaded library, or of the host program for any other live instance; at most
// size - 1 characters and a zero. Returns the characters written, 0 for an unknown instance.
INT16 GetModuleFileName(HINSTANCE instance, SEGPTR buffer, INT16 size);

}  // namespace win16

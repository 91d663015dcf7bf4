#include "win16/kernel/kernel_module.h"

#include "win16/kernel/far_memory_calls.h"
#include "win16/kernel/file_handles.h"
#include "win16/kernel/global_heap.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/module_calls.h"
#include "win16/kernel/module_exports.h"
#include "win16/kernel/open_file.h"
#include "win16/kernel/profiles.h"
#include "win16/kernel/system_info.h"
#include "win16/kernel/task_control.h"
#include "win16/kernel/tasks.h"
#include "win16/shell/shell_calls.h"
#include "win16/user/system_facts.h"

namespace win16 {

ModuleDefinition KernelModuleDefinition() {
    ModuleDefinition module;
    module.name = "KERNEL";
    module.fileName = "KRNL386.EXE";
    module.exports = {
        Export<&FatalExit>("FatalExit", 1),
        Export<&GetVersion>("GetVersion", 3),
        Export<&GlobalAlloc>("GlobalAlloc", 15),
        Export<&GlobalReAlloc>("GlobalReAlloc", 16),
        Export<&GlobalFree>("GlobalFree", 17),
        Export<&GlobalLock>("GlobalLock", 18),
        Export<&GlobalUnlock>("GlobalUnlock", 19),
        Export<&GlobalSize>("GlobalSize", 20),
        Export<&GlobalHandle>("GlobalHandle", 21),
        Export<&GlobalFlags>("GlobalFlags", 22),
        Export<&UnlockSegment>("UnlockSegment", 24),
        Export<&GlobalCompact>("GlobalCompact", 25),
        Export<&Yield>("Yield", 29),
        Export<&GetCurrentTask>("GetCurrentTask", 36),
        Export<&GetModuleHandle>("GetModuleHandle", 47),
        Export<&GetModuleUsage>("GetModuleUsage", 48),
        Export<&GetModuleFileName>("GetModuleFileName", 49),
        Export<static_cast<FARPROC (*)(HANDLE, SEGPTR)>(&GetProcAddress)>("GetProcAddress", 50),
        Export<&Catch>("Catch", 55),
        Export<&Throw>("Throw", 56),
        Export<&GetProfileInt>("GetProfileInt", 57),
        Export<&GetProfileString>("GetProfileString", 58),
        Export<&WriteProfileString>("WriteProfileString", 59),
        Export<&OpenFile>("OpenFile", 74),
        Export<&_lclose>("_lclose", 81),
        Export<&_lread>("_lread", 82),
        Export<&_lcreat>("_lcreat", 83),
        Export<&_llseek>("_llseek", 84),
        Export<&_lopen>("_lopen", 85),
        Export<&_lwrite>("_lwrite", 86),
        Export<&lstrcpy>("lstrcpy", 88),
        Export<&lstrcat>("lstrcat", 89),
        Export<&lstrlen>("lstrlen", 90),
        Export<&GetTempDrive>("GetTempDrive", 92),
        Export<static_cast<HINSTANCE (*)(SEGPTR)>(&LoadLibrary)>("LoadLibrary", 95),
        Export<static_cast<void (*)(HINSTANCE)>(&FreeLibrary)>("FreeLibrary", 96),
        Export<&SetErrorMode>("SetErrorMode", 107),
        Export<&OutputDebugString>("OutputDebugString", 115),
        Export<&GetPrivateProfileInt>("GetPrivateProfileInt", 127),
        Export<&GetPrivateProfileString>("GetPrivateProfileString", 128),
        Export<&WritePrivateProfileString>("WritePrivateProfileString", 129),
        Export<&GetDOSEnvironment>("GetDOSEnvironment", 131),
        Export<&GetWinFlags>("GetWinFlags", 132),
        Export<&GetWindowsDirectory>("GetWindowsDirectory", 134),
        Export<&GetSystemDirectory>("GetSystemDirectory", 135),
        Export<&GetDriveType>("GetDriveType", 136),
        Export<&GetNumTasks>("GetNumTasks", 152),
        Export<&WinExec>("WinExec", 166),
        Export<&GetFreeSpace>("GetFreeSpace", 169),
        Export<&SwapRecording>("SwapRecording", 204),
        Export<&WriteOutProfiles>("WriteOutProfiles", 315),
        Export<&IsTask>("IsTask", 320),
        Export<&IsBadReadPtr>("IsBadReadPtr", 334),
        Export<&IsBadWritePtr>("IsBadWritePtr", 335),
        Export<&IsBadStringPtr>("IsBadStringPtr", 337),
        Export<&IsBadHugeReadPtr>("IsBadHugeReadPtr", 346),
        Export<&IsBadHugeWritePtr>("IsBadHugeWritePtr", 347),
        Export<&hmemcpy>("hmemcpy", 348),
        Export<&lstrcpyn>("lstrcpyn", 353),
    };
    return module;
}

}  // namespace win16

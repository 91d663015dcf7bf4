#include "vudazo/system/windows_environment.h"

#include <algorithm>
#include <string_view>

#include "vbapi/host_services.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/system_info.h"
#include "win16/memory/far_memory.h"
#include "win16/sound/sound_system.h"
#include "win16/user/system_facts.h"

namespace vudazo {

namespace {

constexpr WORD kDirectoryBuffer = 148;
constexpr WORD kDirectoryOffered = 0x90;  // leaves room for the backslash that may be appended
constexpr WORD kModuleNameBuffer = 254;
constexpr std::string_view kDevelopmentProgram = "VB.EXE";
constexpr int kOpenAttempts = 100;
constexpr INT16 kSpeakerQueueBytes = 0xC0;

using DirectoryQuery = win16::UINT (*)(SEGPTR buffer, win16::UINT size);

HostString DirectoryWithBackslash(DirectoryQuery query) {
    win16::StackLocal buffer(kDirectoryBuffer);
    win16::UINT length = query(buffer.address(), kDirectoryOffered);
    // A name too long for the buffer is not written at all; it counts as no name.
    if (length > kDirectoryOffered) length = 0;
    auto characters = win16::FarBytes(buffer.address(), kDirectoryBuffer);
    if (length == 0 || characters[length - 1] != '\\') characters[length++] = '\\';
    return HostCreateString(buffer.address(), length);
}

// The host program's file name into `buffer`; returns its length.
WORD ProgramFileName(SEGPTR buffer) {
    INT16 copied = win16::GetModuleFileName(HostGetInstance(), buffer, static_cast<INT16>(kModuleNameBuffer));
    return static_cast<WORD>(std::max<INT16>(copied, 0));
}

INT16 OpenSoundDevice() {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        INT16 voices = win16::OpenSound();
        if (voices >= 1) return voices;
        win16::Yield();  // let the program that holds the device go on
    }
    return 0;
}

}  // namespace

INT16 WINKEYBDTYPE() { return win16::GetKeyboardType(0); }
INT16 WINKBFUNCKEYS() { return win16::GetKeyboardType(2); }
LONG WINCURTIME() { return static_cast<LONG>(win16::GetCurrentTime()); }
INT16 WINMOUSE() { return win16::GetSystemMetrics(win16::SM_MOUSEPRESENT); }
LONG WINMEM() { return static_cast<LONG>(win16::GetFreeSpace(0)); }

INT16 WINVER() {
    WORD version = win16::LOWORD(win16::GetVersion());
    WORD major = static_cast<BYTE>(version);
    WORD minor = static_cast<BYTE>(version >> 8);
    return static_cast<INT16>(major * 100 + minor);
}

INT16 WINMODE() { return (win16::GetWinFlags() & win16::WF_STANDARD) != 0 ? 2 : 1; }

HostString WINTEMPDRIVE() {
    win16::StackLocal buffer(2);
    auto characters = win16::FarBytes(buffer.address(), 2);
    characters[0] = win16::GetTempDrive(0);
    characters[1] = ':';
    return HostCreateString(buffer.address(), 2);
}

HostString WINDIRECTORY() { return DirectoryWithBackslash(&win16::GetWindowsDirectory); }
HostString WINSYSDIR() { return DirectoryWithBackslash(&win16::GetSystemDirectory); }

HostString WINPRGNAME() {
    win16::StackLocal buffer(kModuleNameBuffer);
    return HostCreateString(buffer.address(), ProgramFileName(buffer.address()));
}

INT16 VBLOADED() {
    win16::StackLocal buffer(kModuleNameBuffer);
    WORD length = ProgramFileName(buffer.address());
    if (length < kDevelopmentProgram.size()) return 0;
    auto name = win16::FarBytes(buffer.address(), length);
    return std::equal(kDevelopmentProgram.begin(), kDevelopmentProgram.end(), name.end() - kDevelopmentProgram.size())
               ? 1
               : 0;
}

INT16 WINSPKRSND(INT16 frequency, INT16 duration) {
    INT16 voices = OpenSoundDevice();
    if (voices < 1) return -1;
    if (win16::SetVoiceQueueSize(voices, kSpeakerQueueBytes) < 0) return -1;
    win16::SetVoiceSound(1, win16::MAKELONG(0, static_cast<WORD>(frequency)), duration);
    win16::StartSound();
    return 0;
}

}  // namespace vudazo

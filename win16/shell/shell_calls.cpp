#include "win16/shell/shell_calls.h"

#include <algorithm>
#include <optional>
#include <string>

#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/profiles.h"
#include "win16/kernel/system_info.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/shell/registration_database.h"
#include "win16/user/message_box.h"
#include "win16/user/system_resources.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr HINSTANCE kNotStarted = 0;
constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// 0 when the file is on the drives, else the DOS error of looking for it (2 or 3).
UINT LookupAsGiven(const std::string& name) {
    StackLocal text(static_cast<WORD>(name.size() + 1));
    auto bytes = FarBytes(text.address(), static_cast<DWORD>(name.size() + 1));
    std::copy(name.begin(), name.end(), bytes.begin());
    CpuRegisters registers;
    registers.ax = 0x4300;  // its attributes
    registers.ds = SELECTOROF(text.address());
    registers.dx = OFFSETOF(text.address());
    DOS3Call(registers);
    if (!registers.carry()) return (registers.cx & 0x10) ? kFileNotFound : 0;
    return registers.ax == kPathNotFound ? kPathNotFound : kFileNotFound;
}

// A bare name is looked for in the Windows and the system directory too, as Windows looks.
UINT Lookup(const std::string& name) {
    UINT error = LookupAsGiven(name);
    if (error == 0 || name.find_first_of(":\\/") != std::string::npos) return error;
    const WindowsConfiguration& windows = Machine::Current().configuration().windows;
    for (const std::string& directory : {windows.windowsDirectory, windows.systemDirectory})
        if (LookupAsGiven(directory + "\\" + name) == 0) return 0;
    return error;
}

std::string ExtensionOf(const std::string& file) {
    size_t dot = file.rfind('.');
    size_t slash = file.find_last_of("\\/:");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return Upper(file.substr(dot + 1));
}

bool IsProgram(const std::string& file) {
    std::string extension = ExtensionOf(file);
    return extension == "EXE" || extension == "COM" || extension == "BAT" || extension == "PIF";
}

// The program WIN.INI's [extensions] names for the document ("notepad.exe ^.txt"), or the
// registration database's command for opening its class.
std::optional<std::string> AssociatedProgram(const std::string& file) {
    std::string extension = ExtensionOf(file);
    if (extension.empty()) return std::nullopt;
    if (std::optional<std::string> line = WinIniValue("extensions", extension)) {
        std::string program = line->substr(0, line->find(' '));
        if (!program.empty()) return program;
    }
    StackLocal text(64);
    StackLocal length(4);
    auto query = [&](const std::string& key) -> std::optional<std::string> {
        std::string name = key.substr(0, 63);
        auto bytes = FarBytes(text.address(), 64);
        std::copy(name.begin(), name.end(), bytes.begin());
        bytes[name.size()] = 0;
        StackLocal value(128);
        FarWriteDword(length.address(), 128);
        if (RegQueryValue(HKEY_CLASSES_ROOT, text.address(), value.address(), length.address()) != ERROR_SUCCESS)
            return std::nullopt;
        std::string answer = TextAt(value.address());
        return answer.empty() ? std::nullopt : std::optional(answer);
    };
    std::optional<std::string> kind = query("." + extension);
    if (!kind) return std::nullopt;
    std::optional<std::string> command = query(*kind + "\\shell\\open\\command");
    if (!command) return std::nullopt;
    return command->substr(0, command->find(' '));
}

// Where a document's file is, as DOS finds it from `directory`.
std::string InDirectory(const std::string& file, const std::string& directory) {
    if (directory.empty() || file.find_first_of(":\\") != std::string::npos) return file;
    return directory + (directory.ends_with('\\') ? "" : "\\") + file;
}

}  // namespace

HINSTANCE ShellExecute(HWND window, SEGPTR operation, SEGPTR file, SEGPTR parameters, SEGPTR directory, INT16 show) {
    (void)window;
    (void)operation;
    (void)parameters;
    (void)show;
    std::string name = InDirectory(TextAt(file), TextAt(directory));
    if (UINT error = Lookup(name)) return static_cast<HINSTANCE>(error);
    if (!IsProgram(name) && !AssociatedProgram(name)) return SE_ERR_NOASSOC;
    return kNotStarted;
}

HINSTANCE FindExecutable(SEGPTR file, SEGPTR directory, SEGPTR result) {
    std::string name = InDirectory(TextAt(file), TextAt(directory));
    FarWriteByte(result, 0);
    if (UINT error = Lookup(name)) return static_cast<HINSTANCE>(error);
    std::optional<std::string> program = IsProgram(name) ? std::optional(name) : AssociatedProgram(name);
    if (!program) return SE_ERR_NOASSOC;
    auto target = FarBytes(result, static_cast<DWORD>(program->size() + 1));
    std::copy(program->begin(), program->end(), target.begin());
    target[program->size()] = 0;
    return 33;  // above 32: found
}

INT16 ShellAbout(HWND window, SEGPTR application, SEGPTR other, WORD icon) {
    (void)icon;
    std::string title = TextAt(application);
    title = title.substr(0, title.find('#'));
    const WindowsConfiguration& windows = Machine::Current().configuration().windows;
    const char* mode = (windows.flags & WF_ENHANCED)   ? "386 Enhanced Mode"
                       : (windows.flags & WF_STANDARD) ? "Standard Mode"
                                                       : "Real Mode";
    std::string text = TextAt(other) + "\n\nWindows " + std::to_string(windows.majorVersion) + "." +
                       std::to_string(windows.minorVersion / 10) + std::to_string(windows.minorVersion % 10) + ", " +
                       mode + "\nMemory: " + std::to_string(GetFreeSpace(0) / 1024) +
                       " KB Free\nSystem Resources: " + std::to_string(GetFreeSystemResources(GFSR_SYSTEMRESOURCES)) +
                       "% Free";
    MessageBox(window, text, "About " + title, MB_OK);
    return 1;
}

void DragAcceptFiles(HWND window, BOOL accept) {
    Window* found = Machine::Current().user().windows().Find(window);
    if (found == nullptr) return;
    found->exStyle = accept != 0 ? found->exStyle | WS_EX_ACCEPTFILES : found->exStyle & ~WS_EX_ACCEPTFILES;
}

UINT DragQueryFile(WORD drop, UINT index, SEGPTR file, UINT size) {
    (void)drop;
    (void)index;
    (void)file;
    (void)size;
    return 0;
}

void DragFinish(WORD drop) { (void)drop; }

UINT WinExec(SEGPTR commandLine, UINT show) {
    (void)show;
    std::string line = TextAt(commandLine);
    std::string program = line.substr(0, line.find(' '));
    if (ExtensionOf(program).empty()) program += ".EXE";
    if (UINT error = Lookup(program)) return error;
    return kNotStarted;
}

}  // namespace win16

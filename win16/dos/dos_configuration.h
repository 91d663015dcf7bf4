// How the machine's MS-DOS is set up: which host folders are its drives, its version, the
// program's command tail.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

struct DriveMapping {
    char letter = 'C';
    std::filesystem::path folder;
    std::string label;                 // empty: no volume label
    bool remote = false;               // reported by function 4409h
    std::optional<uint64_t> capacity;  // bytes; writes beyond it fall short
};

// What DOS's standard input (handle 0) reads.
enum class StandardInput {
    Process,  // the standard input of the host process
    Nothing,  // an empty device, as NUL
    File,     // the host file standardInputFile
};

// What the person at the machine answers when OpenFile asks for a missing file.
enum class PromptAnswer { Retry, Cancel };

struct DosConfiguration {
    std::vector<DriveMapping> drives;  // none: C: is the current folder
    BYTE majorVersion = 6;
    BYTE minorVersion = 22;
    std::string commandTail;  // the program's command line after its name
    // The program's environment, NAME=value each, as AUTOEXEC.BAT and Windows left it.
    std::vector<std::string> environment = {"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\WINDOWS;C:\\DOS", "PROMPT=$P$G",
                                            "TEMP=C:\\WINDOWS", "windir=C:\\WINDOWS"};
    // FILES= of CONFIG.SYS as it reaches the program: the handles it may have, the five
    // standard devices among them (DOS gives a program at most 20).
    WORD files = 20;
    StandardInput standardInput = StandardInput::Process;
    std::filesystem::path standardInputFile;
    // Where DOS's standard output goes (handle 1, CON); none: the host process's standard output.
    std::function<void(std::string_view bytes)> standardOutput;
    // Asked with the full name of the file that OpenFile (OF_PROMPT) cannot find; nobody there
    // (empty) answers Cancel.
    std::function<PromptAnswer(const std::string& fullName)> prompt;
};

}  // namespace win16

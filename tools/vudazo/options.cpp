#include "tools/vudazo/options.h"

#include <array>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/vudazo/machine_option_values.h"
#include "tools/vudazo/terminal_text.h"

namespace cli {

namespace {

constexpr OptionSpec kHelp{"--help", "", "this command's part of the help, and nothing else",
                           [](Options& options, const std::string&) { options.help = true; }};
constexpr OptionSpec kJson{"--json", "", "every output as JSON, one value a line (see OUTPUT)",
                           [](Options& options, const std::string&) { options.json = true; }};

void SetDrive(Options& options, const std::string& value) { AddDrive(options.machine.configuration.dos, value); }
void SetVersion(Options& options, const std::string& value) { SetDosVersion(options.machine.configuration.dos, value); }
void SetTail(Options& options, const std::string& value) {
    SetCommandTail(options.machine.configuration.dos, FromTerminal(value));
}
void SetEquipment(Options& options, const std::string& value) {
    options.machine.configuration.bios.equipment = ParseEquipment(value);
}
void SetFloppyDrive(Options& options, const std::string& value) {
    SetFloppy(options.machine.configuration.bios, value);
}
void SetClock(Options& options, const std::string& value) { options.machine.clockStart = ParseLocalMoment(value); }
void SetWinVersion(Options& options, const std::string& value) {
    SetWindowsVersion(options.machine.configuration.windows, value);
}
void SetWinMode(Options& options, const std::string& value) {
    SetWindowsMode(options.machine.configuration.windows, value);
}
// WINDIRECTORY and WINSYSDIR offer Windows 144 bytes, WINPRGNAME 254, each with the zero.
void SetWindowsDirectory(Options& options, const std::string& value) {
    options.machine.configuration.windows.windowsDirectory =
        ParseLimitedText(FromTerminal(value), 143, "--windows-directory");
    options.machine.windowsDirectoryGiven = true;
}
void SetSystemDirectory(Options& options, const std::string& value) {
    options.machine.configuration.windows.systemDirectory =
        ParseLimitedText(FromTerminal(value), 143, "--system-directory");
}
void SetProgramFile(Options& options, const std::string& value) {
    options.machine.configuration.windows.programFileName =
        ParseLimitedText(FromTerminal(value), 253, "--program-file");
}
void SetFreeMemory(Options& options, const std::string& value) {
    options.machine.configuration.windows.globalMemory = ParseByteCount(value, "--free-memory");
}
void SetLocks(Options& options, const std::string& value) {
    options.machine.configuration.user.toggledAtStart = ParseLockKeys(value);
}
void SetSoundHeld(Options& options, const std::string& value) {
    options.machine.configuration.sound.refusedOpenAttempts = ParseCount(value, "--sound-held");
}
void SetTraceDos(Options& options, const std::string&) { options.machine.traceDos = true; }
void SetCom(Options& options, const std::string& value) { SetSerialPort(options.machine.configuration.comm, value); }
void SetPrinter(Options& options, const std::string& value) {
    if (!std::filesystem::is_directory(value)) throw UsageError("--printer takes a folder that exists, not " + value);
    options.machine.configuration.gdi.printerFolder = value;
}
void SetStandardInput(Options& options, const std::string& value) {
    options.machine.configuration.dos.standardInput = win16::StandardInput::File;
    options.machine.configuration.dos.standardInputFile = value;
}
void SetForm(Options& options, const std::string& value) { options.form = value; }
void SetDesign(Options& options, const std::string&) { options.design = true; }
void SetFor(Options& options, const std::string& value) {
    size_t used = 0;
    try {
        options.forMilliseconds = std::stoll(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || options.forMilliseconds < 0) throw UsageError("--for takes milliseconds, not " + value);
    options.forGiven = true;
}
void SetScript(Options& options, const std::string& value) { options.script = value; }

void SetScale(Options& options, const std::string& value) {
    constexpr int kLargestScale = 8;
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kLargestScale)
        throw UsageError("--scale takes a whole number from 1 to 8, not " + value);
    options.scale = value[0] - '0';
}
void SetMute(Options& options, const std::string&) { options.mute = true; }

constexpr OptionSpec kDrive{
    "--drive", "L=PATH[,label=TEXT][,remote][,capacity=BYTES]",
    "drive L: is the host folder PATH, with a volume label of up to 11 characters, reported as a network drive, "
    "or full after BYTES bytes; repeatable, one drive a letter; without any, C: is the current folder. DOS paths "
    "never lead out of a drive's folder",
    &SetDrive};
constexpr OptionSpec kVersion{"--dos-version", "M.N", "the version MS-DOS reports (default 6.22; 3.3 means 3.30)",
                              &SetVersion};
constexpr OptionSpec kTail{"--command-line", "TEXT", "the program's command tail, up to 126 characters (default empty)",
                           &SetTail};
constexpr OptionSpec kEquipment{
    "--equipment", "WORD",
    "the BIOS equipment word, 0xHHHH or decimal (default 0x4241: one printer, one serial port, two floppy drives)",
    &SetEquipment};
constexpr OptionSpec kFloppy{
    "--floppy", "L=TYPE", "floppy drive A or B: 360K, 720K, 1.2M, 1.44M or none (defaults A=1.44M, B=1.2M); repeatable",
    &SetFloppyDrive, "A=360K A=720K A=1.2M A=1.44M A=none B=360K B=720K B=1.2M B=1.44M B=none"};
constexpr OptionSpec kClock{
    "--clock", "TIME",
    "the machine's local time starts at TIME, YYYY-MM-DDTHH:MM:SS, and runs on (default: the real clock)", &SetClock};
constexpr OptionSpec kTrace{
    "--trace-dos", "",
    "every int 21h call to standard error, one line each with the registers in and out: int 21h AX=2A00 ... CF=0 "
    "-> AX=...",
    &SetTraceDos};
constexpr OptionSpec kWindowsVersion{"--windows-version", "M.N",
                                     "the version Windows reports (default 3.1, that is 3.10)", &SetWinVersion};
constexpr OptionSpec kWindowsMode{"--windows-mode", "MODE",
                                  "real, standard or enhanced (default enhanced, on a 386 with a coprocessor)",
                                  &SetWinMode, "real standard enhanced"};
constexpr OptionSpec kWindowsDirectory{
    "--windows-directory", "PATH",
    "the Windows directory, up to 143 characters (default C:\\WINDOWS), on one of the machine's drives, where "
    "WIN.INI and SYSTEM.INI lie; one that is not there yet is made when a program first writes to WIN.INI",
    &SetWindowsDirectory};
constexpr OptionSpec kSystemDirectory{"--system-directory", "PATH",
                                      "the system directory, up to 143 characters (default C:\\WINDOWS\\SYSTEM)",
                                      &SetSystemDirectory};
constexpr OptionSpec kProgramFile{
    "--program-file", "PATH",
    "the file name of the running host program, up to 253 characters (default C:\\VB\\VB.EXE, the development "
    "environment)",
    &SetProgramFile};
constexpr OptionSpec kFreeMemory{
    "--free-memory", "BYTES",
    "the size of the global heap, which GetFreeSpace reports less what is allocated (default 8388608)", &SetFreeMemory};
constexpr OptionSpec kLocks{
    "--locks", "KEYS",
    "the lock keys toggled on at start, comma separated: CapsLock, NumLock, ScrollLock, Insert (default none)",
    &SetLocks, "CapsLock NumLock ScrollLock Insert"};
constexpr OptionSpec kSoundHeld{
    "--sound-held", "N", "another program holds the sound device for the first N attempts to open it (default 0)",
    &SetSoundHeld};
constexpr OptionSpec kCom{"--com", "N=DEVICE",
                          "serial port COM N (1 to 4) is the host's serial device or pseudo-terminal DEVICE "
                          "(/dev/ttyS0, /dev/pts/3); repeatable; a port without one is a port the machine has not",
                          &SetCom};
constexpr OptionSpec kPrinter{"--printer", "FOLDER",
                              "the printer writes each page as a PDF file in FOLDER, page-0001.pdf on (default: a "
                              "fresh folder, named when the command ends), and a printer port's bytes beside them, "
                              "lpt1-0001.prn on; each is printed as it is written: printed FILE",
                              &SetPrinter};
constexpr OptionSpec kStandardInput{
    "--stdin", "FILE",
    "DOS's standard input (handle 0) reads the host file FILE (default: the command's own standard input for call "
    "and run, nothing for batch, whose calls come from there)",
    &SetStandardInput};
constexpr OptionSpec kForm{
    "--form", "FILE",
    "load the form file (Visual Basic's text form format) first: an argument As Control or As Form is then the name "
    "of one of its controls, the form lines of a batch act on it, and the events its controls raise are printed as "
    "they happen",
    &SetForm};
constexpr OptionSpec kDesign{"--design", "", "the host reports design time (mode 1) instead of run time (mode 2)",
                             &SetDesign};

// How the machine is set up, for every command that makes one.
constexpr std::array kMachineOptions{kDrive,
                                     kVersion,
                                     kTail,
                                     kEquipment,
                                     kFloppy,
                                     kClock,
                                     kTrace,
                                     kWindowsVersion,
                                     kWindowsMode,
                                     kWindowsDirectory,
                                     kSystemDirectory,
                                     kProgramFile,
                                     kFreeMemory,
                                     kLocks,
                                     kSoundHeld,
                                     kCom,
                                     kPrinter,
                                     kDesign};

template <size_t First, size_t Second>
constexpr std::array<OptionSpec, First + Second> Join(const std::array<OptionSpec, First>& first,
                                                      const std::array<OptionSpec, Second>& second) {
    std::array<OptionSpec, First + Second> joined{};
    for (size_t i = 0; i < First; ++i) joined[i] = first[i];
    for (size_t i = 0; i < Second; ++i) joined[First + i] = second[i];
    return joined;
}

// call and batch: the output, the machine that they run on and the form on it.
constexpr auto kCallOptions = Join(std::array{kHelp, kJson, kForm, kStandardInput}, kMachineOptions);
constexpr OptionSpec kFor{"--for", "MS",
                          "milliseconds of machine time: shot lets them pass before it writes the screen (default 0); "
                          "run ends the program after them",
                          &SetFor};
// shot: the machine, and how long the form runs before the screen is written.
constexpr auto kShotOptions = Join(std::array{kHelp, kFor}, kMachineOptions);
// run: the machine, the window and speaker it shows itself on, or the script that plays its user
// and the machine time it may take.
constexpr OptionSpec kScale{
    "--scale", "N",
    "the live window shows each screen pixel as N x N, 1 to 8 (default 1, or 2 on a display 1920 pixels wide or more)",
    &SetScale, "1 2 3 4 5 6 7 8"};
constexpr OptionSpec kMute{"--mute", "", "play no sound, and open no audio device", &SetMute};
constexpr OptionSpec kScript{"--script", "FILE",
                             "run the program without a window, its user played by the lines of FILE (see BATCH AND "
                             "SCRIPT LINES)",
                             &SetScript};
constexpr auto kRunOptions =
    Join(std::array{kHelp, kJson, kScale, kMute, kScript, kFor, kStandardInput}, kMachineOptions);
// check: the output, and the machine whose drives a project's entries may name.
constexpr auto kCheckOptions = Join(std::array{kHelp, kJson}, kMachineOptions);
constexpr std::array kListOptions{kHelp, kJson};
constexpr OptionSpec kToText{"--to-text", "DIR",
                             "the folder that convert writes each file to as text, under the file's own name",
                             [](Options& options, const std::string& value) { options.toText = value; }};
constexpr std::array kConvertOptions{kHelp, kToText};
constexpr std::array kPlainOptions{kHelp};

const OptionSpec* Find(std::span<const OptionSpec> table, std::string_view name) {
    for (const OptionSpec& option : table)
        if (option.name == name) return &option;
    return nullptr;
}

// "-" alone and everything not starting with '-' are operands.
bool LooksLikeOption(const std::string& word) { return word.size() > 1 && word.front() == '-'; }

}  // namespace

std::span<const OptionSpec> CallOptions() { return kCallOptions; }
std::span<const OptionSpec> ShotOptions() { return kShotOptions; }
std::span<const OptionSpec> RunOptions() { return kRunOptions; }
std::span<const OptionSpec> CheckOptions() { return kCheckOptions; }
std::span<const OptionSpec> ListOptions() { return kListOptions; }
std::span<const OptionSpec> ConvertOptions() { return kConvertOptions; }
std::span<const OptionSpec> PlainOptions() { return kPlainOptions; }
std::span<const OptionSpec> MachineOptionTable() { return kMachineOptions; }

ParsedWords ParseOptions(std::span<const OptionSpec> table, std::span<const std::string> words) {
    ParsedWords parsed;
    size_t next = 0;
    for (; next < words.size() && LooksLikeOption(words[next]); ++next) {
        if (words[next] == "--") {
            ++next;
            break;
        }
        const size_t equals = words[next].find('=');
        const std::string name = words[next].substr(0, equals);
        const OptionSpec* option = Find(table, name);
        if (option == nullptr) throw UsageError("unknown option " + name);
        std::string value;
        if (equals != std::string::npos) {
            if (!option->TakesValue()) throw UsageError(name + " takes no value");
            value = words[next].substr(equals + 1);
        } else if (option->TakesValue()) {
            if (next + 1 == words.size()) throw UsageError(name + " needs a value");
            value = words[++next];
        }
        option->apply(parsed.options, value);
    }
    parsed.operands = words.subspan(next);
    if (parsed.options.machine.windowsDirectoryGiven) CheckWindowsDirectory(parsed.options.machine.configuration);
    return parsed;
}

std::vector<std::string> OptionsFirst(std::span<const OptionSpec> table, std::span<const std::string> words) {
    std::vector<std::string> options;
    std::vector<std::string> operands;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!LooksLikeOption(words[i])) {
            operands.push_back(words[i]);
            continue;
        }
        options.push_back(words[i]);
        const OptionSpec* option = Find(table, words[i]);
        if (option == nullptr || !option->TakesValue()) continue;
        if (i + 1 == words.size()) throw UsageError(std::string(option->name) + " needs a value");
        options.push_back(words[++i]);
    }
    options.push_back("--");
    options.insert(options.end(), operands.begin(), operands.end());
    return options;
}

}  // namespace cli

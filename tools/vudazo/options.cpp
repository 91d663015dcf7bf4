#include "tools/vudazo/options.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "tools/vudazo/machine_option_values.h"
#include "tools/vudazo/terminal_text.h"

namespace cli {

namespace {

constexpr OptionSpec kHelp{"--help", false, [](Options& options, const std::string&) { options.help = true; }};
constexpr OptionSpec kJson{"--json", false, [](Options& options, const std::string&) { options.json = true; }};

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

constexpr OptionSpec kDrive{"--drive", true, &SetDrive};
constexpr OptionSpec kVersion{"--dos-version", true, &SetVersion};
constexpr OptionSpec kTail{"--command-line", true, &SetTail};
constexpr OptionSpec kEquipment{"--equipment", true, &SetEquipment};
constexpr OptionSpec kFloppy{"--floppy", true, &SetFloppyDrive};
constexpr OptionSpec kClock{"--clock", true, &SetClock};
constexpr OptionSpec kTrace{"--trace-dos", false, &SetTraceDos};
constexpr OptionSpec kWindowsVersion{"--windows-version", true, &SetWinVersion};
constexpr OptionSpec kWindowsMode{"--windows-mode", true, &SetWinMode};
constexpr OptionSpec kWindowsDirectory{"--windows-directory", true, &SetWindowsDirectory};
constexpr OptionSpec kSystemDirectory{"--system-directory", true, &SetSystemDirectory};
constexpr OptionSpec kProgramFile{"--program-file", true, &SetProgramFile};
constexpr OptionSpec kFreeMemory{"--free-memory", true, &SetFreeMemory};
constexpr OptionSpec kLocks{"--locks", true, &SetLocks};
constexpr OptionSpec kSoundHeld{"--sound-held", true, &SetSoundHeld};
constexpr OptionSpec kStandardInput{"--stdin", true, &SetStandardInput};
constexpr OptionSpec kForm{"--form", true, &SetForm};
constexpr OptionSpec kDesign{"--design", false, &SetDesign};

// How the machine is set up, for every command that makes one.
constexpr std::array kMachineOptions{kDrive,           kVersion,     kTail,           kEquipment,   kFloppy,
                                     kClock,           kTrace,       kWindowsVersion, kWindowsMode, kWindowsDirectory,
                                     kSystemDirectory, kProgramFile, kFreeMemory,     kLocks,       kSoundHeld,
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
constexpr OptionSpec kFor{"--for", true, &SetFor};
// shot: the machine, and how long the form runs before the screen is written.
constexpr auto kShotOptions = Join(std::array{kHelp, kFor}, kMachineOptions);
// run: the machine, the window and speaker it shows itself on, or the script that plays its user
// and the machine time it may take.
constexpr OptionSpec kScale{"--scale", true, &SetScale};
constexpr OptionSpec kMute{"--mute", false, &SetMute};
constexpr OptionSpec kScript{"--script", true, &SetScript};
constexpr auto kRunOptions =
    Join(std::array{kHelp, kJson, kScale, kMute, kScript, kFor, kStandardInput}, kMachineOptions);
// check: the output, and the machine whose drives a project's entries may name.
constexpr auto kCheckOptions = Join(std::array{kHelp, kJson}, kMachineOptions);
constexpr std::array kListOptions{kHelp, kJson};
constexpr OptionSpec kToText{"--to-text", true, [](Options& options, const std::string& value) { options.toText = value; }};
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
            if (!option->takesValue) throw UsageError(name + " takes no value");
            value = words[next].substr(equals + 1);
        } else if (option->takesValue) {
            if (next + 1 == words.size()) throw UsageError(name + " needs a value");
            value = words[++next];
        }
        option->apply(parsed.options, value);
    }
    parsed.operands = words.subspan(next);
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
        if (option != nullptr && option->takesValue && i + 1 < words.size()) options.push_back(words[++i]);
    }
    options.push_back("--");
    options.insert(options.end(), operands.begin(), operands.end());
    return options;
}

}  // namespace cli

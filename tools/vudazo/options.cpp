#include "tools/vudazo/options.h"

#include <array>

#include "tools/vudazo/machine_option_values.h"

namespace cli {

namespace {

constexpr OptionSpec kHelp{"--help", false, [](Options& options, const std::string&) { options.help = true; }};
constexpr OptionSpec kJson{"--json", false, [](Options& options, const std::string&) { options.json = true; }};

void SetDrive(Options& options, const std::string& value) {
    AddDrive(options.machine.configuration.dos, value);
}
void SetVersion(Options& options, const std::string& value) {
    SetDosVersion(options.machine.configuration.dos, value);
}
void SetTail(Options& options, const std::string& value) {
    SetCommandTail(options.machine.configuration.dos, value);
}
void SetEquipment(Options& options, const std::string& value) {
    options.machine.configuration.bios.equipment = ParseEquipment(value);
}
void SetFloppyDrive(Options& options, const std::string& value) {
    SetFloppy(options.machine.configuration.bios, value);
}
void SetClock(Options& options, const std::string& value) {
    options.machine.clockStart = ParseLocalMoment(value);
}
void SetTraceDos(Options& options, const std::string&) { options.machine.traceDos = true; }

// call and batch: the output and the machine that they run on.
constexpr std::array kCallOptions{
    kHelp,
    kJson,
    OptionSpec{"--drive", true, &SetDrive},
    OptionSpec{"--dos-version", true, &SetVersion},
    OptionSpec{"--command-line", true, &SetTail},
    OptionSpec{"--equipment", true, &SetEquipment},
    OptionSpec{"--floppy", true, &SetFloppyDrive},
    OptionSpec{"--clock", true, &SetClock},
    OptionSpec{"--trace-dos", false, &SetTraceDos},
};
constexpr std::array kListOptions{kHelp, kJson};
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
std::span<const OptionSpec> ListOptions() { return kListOptions; }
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

}  // namespace cli

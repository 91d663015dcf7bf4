#include "tools/vudazo/options.h"

#include <array>

namespace cli {

namespace {

constexpr OptionSpec kHelp{"--help", [](Options& options) { options.help = true; }};
constexpr OptionSpec kJson{"--json", [](Options& options) { options.json = true; }};

constexpr std::array kCallOptions{kHelp, kJson};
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
        const OptionSpec* option = Find(table, words[next]);
        if (option == nullptr) throw UsageError("unknown option " + words[next]);
        option->apply(parsed.options);
    }
    parsed.operands = words.subspan(next);
    return parsed;
}

}  // namespace cli

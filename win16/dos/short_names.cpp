#include "win16/dos/short_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace win16 {

namespace {

// Characters that a short form cannot hold become '_'; spaces and dots are dropped.
std::string ShortPart(std::string_view part, size_t limit) {
    std::string out;
    for (char c : part) {
        if (out.size() == limit) break;
        if (c == ' ' || c == '.') continue;
        std::string candidate(1, c);
        out += CanonicalName(candidate) ? ToUpperAscii(c) : '_';
    }
    return out;
}

// For each width of number, the names that share the shortened stem and extension count up
// from where the last of them stopped, so that a folder of many similar long names costs
// linear time.
std::string ShortForm(const std::string& hostName, const std::unordered_set<std::string_view>& taken,
                      std::unordered_map<std::string, unsigned>& lastNumbers) {
    std::string_view name = hostName;
    name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
    size_t dot = name.rfind('.');
    std::string base = ShortPart(name.substr(0, dot), 8);
    std::string extension = dot == std::string_view::npos ? "" : ShortPart(name.substr(dot + 1), 3);
    if (base.empty()) base = "_";
    std::string suffix = extension.empty() ? "" : "." + extension;
    unsigned first = 1;
    for (size_t digits = 1; digits <= 7; ++digits, first *= 10) {
        std::string stem = base.substr(0, 7 - digits);
        unsigned& number = lastNumbers[stem + suffix];
        number = std::max(number, first - 1);
        while (++number < first * 10) {
            std::string candidate = stem + "~" + std::to_string(number) + suffix;
            if (!taken.contains(candidate)) return candidate;
        }
        --number;
    }
    return "_~" + suffix;  // beyond ten million names that share their stem
}

// The DOS name of a host name that is one already (upper-cased), if it keeps it.
std::optional<std::string> OwnName(const std::string& hostName) {
    if (hostName.back() == '.') return std::nullopt;
    return CanonicalName(hostName);
}

// Gives the entries, sorted, that share a DOS name (case variants) or have none a short form:
// the first of several keeps the name.
void GiveShortForms(std::vector<HostEntry>& entries) {
    // Views of the entries' own DOS names, which stay where they are.
    std::unordered_set<std::string_view> taken;
    taken.reserve(entries.size());
    for (auto& entry : entries)
        if (!entry.dosName.empty() && !taken.insert(entry.dosName).second) entry.dosName.clear();
    std::unordered_map<std::string, unsigned> lastNumbers;
    for (auto& entry : entries) {
        if (!entry.dosName.empty()) continue;
        entry.dosName = ShortForm(entry.hostName, taken, lastNumbers);
        taken.insert(entry.dosName);
    }
}

struct SortKey {
    uint64_t prefix;  // the name's first eight bytes, as one number in their order
    uint32_t index;
};

// Sorts by prefix a byte at a time, from the last: each pass keeps the order of the one before.
// A byte that every name shares takes no pass, as the first bytes of a folder's names often do.
void SortByPrefix(std::vector<SortKey>& keys) {
    std::vector<SortKey> sorted(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 256> starts{};
        for (const SortKey& key : keys) ++starts[(key.prefix >> shift) & 0xFF];
        if (std::find(starts.begin(), starts.end(), keys.size()) != starts.end()) continue;
        size_t start = 0;
        for (size_t& count : starts) start += std::exchange(count, start);
        for (const SortKey& key : keys) sorted[starts[(key.prefix >> shift) & 0xFF]++] = key;
        keys.swap(sorted);
    }
}

// The names in byte order. Most names of a folder differ within their first eight bytes, which
// sort as one number; only names that share them are compared whole.
std::vector<SortKey> ByteOrder(const std::vector<std::string>& names) {
    std::vector<SortKey> keys(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        uint64_t prefix = 0;
        for (size_t at = 0; at < 8; ++at)  // no name holds a zero byte
            prefix = (prefix << 8) | (at < names[i].size() ? static_cast<unsigned char>(names[i][at]) : 0u);
        keys[i] = {prefix, static_cast<uint32_t>(i)};
    }
    SortByPrefix(keys);
    for (auto run = keys.begin(); run != keys.end();) {
        auto end = std::find_if(run, keys.end(), [&](const SortKey& key) { return key.prefix != run->prefix; });
        if (end - run > 1)
            std::sort(run, end, [&](const SortKey& a, const SortKey& b) { return names[a.index] < names[b.index]; });
        run = end;
    }
    return keys;
}

}  // namespace

std::vector<HostEntry> ListDirectory(DriveDirectory& directory) {
    std::vector<std::string> names;
    if (directory.List(names) != 0) return {};
    auto order = ByteOrder(names);
    std::vector<HostEntry> entries(names.size());
    // Where every host name is a DOS name as it stands, no two can meet.
    bool allOwnNames = true;
    for (size_t i = 0; i < names.size(); ++i) {
        HostEntry& entry = entries[i];
        entry.hostName = std::move(names[order[i].index]);
        if (auto own = OwnName(entry.hostName)) entry.dosName = std::move(*own);
        allOwnNames = allOwnNames && entry.dosName == entry.hostName;
    }
    if (!allOwnNames) GiveShortForms(entries);
    for (auto& entry : entries) entry.fcbName = ToFcbName(entry.dosName);
    return entries;
}

}  // namespace win16

#include "tools/vudazo/machine_option_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/vudazo/options.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/source_text.h"
#include "win16/local_time.h"
#include "win16/user/keyboard.h"

namespace cli {

namespace {

constexpr size_t kLongestLabel = 11;
constexpr size_t kLongestCommandTail = 126;  // with its carriage return it fills the PSP's 127 bytes

template <typename Number>
bool ParseNumber(std::string_view text, Number& number, int base = 10) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return !text.empty() && error == std::errc{} && stop == end;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// "L=REST": the upper-case letter, if it is one of `letters`, and REST.
std::pair<char, std::string_view> LetterAndValue(std::string_view text, std::string_view letters,
                                                 const std::string& option) {
    const char letter = text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.size() < 2 || text[1] != '=' || letters.find(letter) == std::string_view::npos)
        throw UsageError(option + " takes a drive letter, '=' and a value, not \"" + std::string(text) + '"');
    return {letter, text.substr(2)};
}

void ApplyDriveProperty(win16::DriveMapping& drive, std::string_view property) {
    const size_t equals = property.find('=');
    const std::string_view key = property.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : property.substr(equals + 1);
    if (key == "remote" && equals == std::string_view::npos) {
        drive.remote = true;
    } else if (key == "label" && equals != std::string_view::npos) {
        std::string label = FromTerminal(value);
        if (label.size() > kLongestLabel) throw UsageError("a volume label has at most 11 characters");
        drive.label = std::move(label);
    } else if (key == "capacity" && equals != std::string_view::npos) {
        uint64_t bytes = 0;
        if (!ParseNumber(value, bytes)) throw UsageError("capacity= takes a number of bytes");
        drive.capacity = bytes;
    } else {
        throw UsageError("unknown drive property \"" + std::string(property) +
                         "\" (there are label=, remote, capacity=)");
    }
}

constexpr std::array<std::pair<std::string_view, win16::FloppyDrive>, 5> kFloppyNames{{
    {"360K", win16::FloppyDrive::Capacity360K},
    {"720K", win16::FloppyDrive::Capacity720K},
    {"1.2M", win16::FloppyDrive::Capacity1200K},
    {"1.44M", win16::FloppyDrive::Capacity1440K},
    {"none", win16::FloppyDrive::None},
}};

constexpr std::array<std::pair<std::string_view, win16::WORD>, 3> kWindowsModes{{
    {"real", 0},
    {"standard", win16::WF_PMODE | win16::WF_STANDARD},
    {"enhanced", win16::WF_PMODE | win16::WF_ENHANCED},
}};

constexpr std::array<std::pair<std::string_view, win16::BYTE>, 4> kLockKeys{{
    {"CapsLock", win16::VK_CAPITAL},
    {"NumLock", win16::VK_NUMLOCK},
    {"ScrollLock", win16::VK_SCROLL},
    {"Insert", win16::VK_INSERT},
}};

// MAJOR.MINOR, the minor as a decimal fraction (3.3 is 3.30), the major from `lowestMajor` on.
std::optional<std::pair<win16::BYTE, win16::BYTE>> ParseVersion(const std::string& value, win16::BYTE lowestMajor) {
    const size_t point = value.find('.');
    const std::string_view text(value);
    const std::string_view minor = point == std::string::npos ? std::string_view{} : text.substr(point + 1);
    win16::BYTE major = 0;
    win16::BYTE fraction = 0;
    if (point == std::string::npos || !ParseNumber(text.substr(0, point), major) || minor.size() > 2 ||
        !ParseNumber(minor, fraction) || major < lowestMajor)
        return std::nullopt;
    return std::pair{major, static_cast<win16::BYTE>(minor.size() == 1 ? fraction * 10 : fraction)};
}

// Digits where the pattern has 9, the pattern's own character elsewhere.
bool HasShape(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern, [](char c, char p) {
        return p == '9' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == p;
    });
}

}  // namespace

void AddDrive(win16::DosConfiguration& dos, const std::string& value) {
    const std::vector<std::string_view> parts = SplitAtCommas(value);
    const auto given = LetterAndValue(parts.front(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "--drive");
    const char letter = given.first;
    const std::string_view folder = given.second;
    if (std::ranges::any_of(dos.drives, [letter](const win16::DriveMapping& drive) { return drive.letter == letter; }))
        throw UsageError(std::string("drive ") + letter + ": is given twice");
    if (!std::filesystem::is_directory(folder))
        throw UsageError("no folder " + std::string(folder) + " for drive " + letter + ':');
    win16::DriveMapping drive;
    drive.letter = letter;
    drive.folder = std::filesystem::absolute(folder);
    for (std::string_view property : std::span(parts).subspan(1)) ApplyDriveProperty(drive, property);
    dos.drives.push_back(std::move(drive));
}

void SetDosVersion(win16::DosConfiguration& dos, const std::string& value) {
    const auto version = ParseVersion(value, 2);
    if (!version) throw UsageError("--dos-version takes MAJOR.MINOR from 2.0 on, such as 6.22, not \"" + value + '"');
    dos.majorVersion = version->first;
    dos.minorVersion = version->second;
}

void SetWindowsVersion(win16::WindowsConfiguration& windows, const std::string& value) {
    const auto version = ParseVersion(value, 1);
    if (!version)
        throw UsageError("--windows-version takes MAJOR.MINOR from 1.0 on, such as 3.1, not \"" + value + '"');
    windows.majorVersion = version->first;
    windows.minorVersion = version->second;
}

void SetWindowsMode(win16::WindowsConfiguration& windows, const std::string& value) {
    const auto known =
        std::ranges::find_if(kWindowsModes, [&](const auto& mode) { return vbhost::SameName(mode.first, value); });
    if (known == kWindowsModes.end())
        throw UsageError("--windows-mode takes real, standard or enhanced, not \"" + value + '"');
    constexpr win16::WORD kModeBits = win16::WF_PMODE | win16::WF_STANDARD | win16::WF_ENHANCED;
    windows.flags = static_cast<win16::WORD>((windows.flags & ~kModeBits) | known->second);
}

std::string ParseLimitedText(const std::string& value, size_t longest, const std::string& option) {
    if (value.size() > longest) throw UsageError(option + " takes at most " + std::to_string(longest) + " characters");
    return value;
}

win16::DWORD ParseByteCount(const std::string& value, const std::string& option) {
    win16::DWORD bytes = 0;
    if (!ParseNumber(value, bytes))
        throw UsageError(option + " takes a number of bytes below 4 GB, not \"" + value + '"');
    return bytes;
}

std::vector<win16::BYTE> ParseLockKeys(const std::string& value) {
    std::vector<win16::BYTE> keys;
    if (value.empty()) return keys;
    for (std::string_view name : SplitAtCommas(value)) {
        const auto known =
            std::ranges::find_if(kLockKeys, [&](const auto& key) { return vbhost::SameName(key.first, name); });
        if (known == kLockKeys.end())
            throw UsageError("--locks takes CapsLock, NumLock, ScrollLock and Insert, not \"" + std::string(name) +
                             '"');
        keys.push_back(known->second);
    }
    return keys;
}

int ParseCount(const std::string& value, const std::string& option) {
    int count = 0;
    if (!ParseNumber(value, count) || count < 0) throw UsageError(option + " takes a count, not \"" + value + '"');
    return count;
}

void SetCommandTail(win16::DosConfiguration& dos, const std::string& value) {
    if (value.size() > kLongestCommandTail) throw UsageError("a command line has at most 126 characters");
    dos.commandTail = value;
}

win16::WORD ParseEquipment(const std::string& value) {
    const bool hex = value.starts_with("0x") || value.starts_with("0X");
    win16::WORD word = 0;
    if (!ParseNumber(std::string_view(value).substr(hex ? 2 : 0), word, hex ? 16 : 10))
        throw UsageError("--equipment takes a 16-bit word, such as 0x4241, not \"" + value + '"');
    return word;
}

void SetFloppy(win16::BiosConfiguration& bios, const std::string& value) {
    const auto given = LetterAndValue(value, "AB", "--floppy");
    const char letter = given.first;
    const std::string_view type = given.second;
    const auto known =
        std::ranges::find_if(kFloppyNames, [type](const auto& entry) { return vbhost::SameName(entry.first, type); });
    if (known == kFloppyNames.end())
        throw UsageError("--floppy takes 360K, 720K, 1.2M, 1.44M or none, not \"" + std::string(type) + '"');
    bios.floppies[letter == 'A' ? 0 : 1] = known->second;
}

std::chrono::system_clock::time_point ParseLocalMoment(const std::string& value) {
    win16::LocalDateTime local;
    if (HasShape(value, "9999-99-99T99:99:99") &&
        std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &local.year, &local.month, &local.day, &local.hour,
                    &local.minute, &local.second) == 6) {
        if (local.year < win16::kFirstClockYear || local.year > win16::kLastClockYear)
            throw UsageError("--clock takes a year from 1678 to 2261, the years the machine's clock holds, not \"" +
                             value + '"');
        // A day or an hour that the calendar or the time zone does not have comes back changed.
        const auto moment = win16::FromLocal(local);
        const win16::LocalDateTime back = win16::ToLocal(moment);
        if (back.year == local.year && back.month == local.month && back.day == local.day && back.hour == local.hour &&
            back.minute == local.minute && back.second == local.second)
            return moment;
    }
    throw UsageError("--clock takes a local time YYYY-MM-DDTHH:MM:SS, such as 1993-09-13T10:00:00, not \"" + value +
                     '"');
}

void SetSerialPort(win16::CommConfiguration& comm, const std::string& value) {
    if (value.size() < 3 || value[0] < '1' || value[0] > '4' || value[1] != '=')
        throw UsageError("--com takes a port number from 1 to 4, '=' and a device, not \"" + value + '"');
    const std::string name = "COM" + value.substr(0, 1);
    const size_t port = static_cast<size_t>(value[0] - '1');
    const std::filesystem::path device(value.substr(2));
    if (!comm.ports[port].empty()) throw UsageError(name + " is given twice");
    if (!std::filesystem::is_character_file(device))
        throw UsageError("no serial device " + device.string() + " for " + name);
    comm.ports[port] = device;
}

void CheckWindowsDirectory(const win16::MachineConfiguration& configuration) {
    const std::string& directory = configuration.windows.windowsDirectory;
    const char letter = directory.size() >= 3 && directory[1] == ':' && directory[2] == '\\'
                            ? static_cast<char>(std::toupper(static_cast<unsigned char>(directory[0])))
                            : '\0';
    const auto& drives = configuration.dos.drives;
    const bool mapped =
        drives.empty() ? letter == 'C'
                       : std::ranges::any_of(drives, [letter](const auto& drive) { return drive.letter == letter; });
    if (!mapped) throw UsageError("--windows-directory " + directory + " is on none of the machine's drives");
}

}  // namespace cli

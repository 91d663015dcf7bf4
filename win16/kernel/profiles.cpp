#include "win16/kernel/profiles.h"

#include <algorithm>
#include <optional>
#include <string>

#include "win16/dos/dos.h"
#include "win16/dos/dos_errors.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/profile_text.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

// A null pointer is no text at all: the forms that list and delete.
std::optional<std::string> TextOrNull(SEGPTR text) {
    if (text == 0) return std::nullopt;
    return TextAt(text);
}

// A profile file's DOS name, and whether it lies in the Windows directory by that.
struct ProfileFile {
    std::string path;
    bool inWindowsDirectory;
};

ProfileFile ProfileFileOf(std::string_view name) {
    const std::string& windows = Machine::Current().configuration().windows.windowsDirectory;
    if (name.find_first_of(":\\/") != std::string_view::npos) return {std::string(name), false};
    return {windows + "\\" + std::string(name), true};
}

ProfileFile WinIni() { return ProfileFileOf("WIN.INI"); }

// A file that is not there reads as an empty one; one that cannot be read, as nothing.
std::optional<ProfileText> ReadProfile(const ProfileFile& file) {
    std::string contents;
    WORD error = Machine::Current().dos().ReadWholeFile(file.path, contents);
    if (error == DosError::kFileNotFound || error == DosError::kPathNotFound) return ProfileText();
    if (error != DosError::kNone) return std::nullopt;
    return ProfileText(contents);
}

bool WriteProfile(const ProfileFile& file, const ProfileText& text) {
    Dos& dos = Machine::Current().dos();
    WORD error = dos.ReplaceWholeFile(file.path, text.contents());
    // A fresh Windows directory is made when it is first written to.
    if (error == DosError::kPathNotFound && file.inWindowsDirectory &&
        dos.MakeFolders(Machine::Current().configuration().windows.windowsDirectory) == DosError::kNone)
        error = dos.ReplaceWholeFile(file.path, text.contents());
    return error == DosError::kNone;
}

INT16 CopyOut(std::string_view text, SEGPTR buffer, INT16 size) {
    return static_cast<INT16>(CopyTextTo(buffer, text, size > 0 ? static_cast<size_t>(size) : 0));
}

// The keys, each with its zero, and one more zero; cut short, the last key ends in two zeros.
INT16 CopyKeysOut(const std::vector<std::string>& keys, SEGPTR buffer, INT16 size) {
    if (size <= 0) return 0;
    std::string list;
    for (const std::string& key : keys) list += key + '\0';
    std::string written = list + (list.empty() ? std::string(2, '\0') : std::string(1, '\0'));
    bool cut = written.size() > static_cast<size_t>(size);
    if (cut) written = list.substr(0, static_cast<size_t>(std::max(size - 2, 0))) + std::string(2, '\0');
    written.resize(std::min(written.size(), static_cast<size_t>(size)));
    auto target = FarBytes(buffer, static_cast<DWORD>(written.size()));
    std::copy(written.begin(), written.end(), target.begin());
    return static_cast<INT16>(cut ? std::max(size - 2, 0) : list.size());
}

INT16 GetString(const ProfileFile& file, SEGPTR section, SEGPTR key, SEGPTR defaultText, SEGPTR buffer, INT16 size) {
    std::optional<std::string> sectionName = TextOrNull(section);
    std::optional<std::string> keyName = TextOrNull(key);
    std::optional<ProfileText> text = sectionName ? ReadProfile(file) : std::nullopt;
    if (text && !keyName) return CopyKeysOut(text->Keys(*sectionName), buffer, size);
    std::optional<std::string> value = text ? text->Value(*sectionName, *keyName) : std::nullopt;
    return CopyOut(value ? *value : TextAt(defaultText), buffer, size);
}

// As KERNEL reads a number: 16-bit arithmetic over the digits, wrapping as it goes.
std::optional<WORD> LeadingNumber(std::string_view text) {
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) return std::nullopt;
    bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    WORD number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = static_cast<WORD>(number * 10 + (text[at] - '0'));
    return negative ? static_cast<WORD>(-number) : number;
}

UINT GetInt(const ProfileFile& file, SEGPTR section, SEGPTR key, INT16 defaultValue) {
    std::optional<std::string> sectionName = TextOrNull(section);
    std::optional<std::string> keyName = TextOrNull(key);
    if (!sectionName || !keyName) return static_cast<UINT>(defaultValue);
    std::optional<ProfileText> text = ReadProfile(file);
    std::optional<std::string> value = text ? text->Value(*sectionName, *keyName) : std::nullopt;
    if (!value) return static_cast<UINT>(defaultValue);
    return LeadingNumber(*value).value_or(0);
}

BOOL WriteString(const ProfileFile& file, SEGPTR section, SEGPTR key, SEGPTR value) {
    std::optional<std::string> sectionName = TextOrNull(section);
    if (!sectionName) return 1;
    std::optional<std::string> keyName = TextOrNull(key);
    std::optional<std::string> newValue = TextOrNull(value);
    std::optional<ProfileText> text = ReadProfile(file);
    if (!text) return 0;
    if (!keyName) text->RemoveSection(*sectionName);
    else if (!newValue) text->Remove(*sectionName, *keyName);
    else text->Set(*sectionName, *keyName, *newValue);
    return WriteProfile(file, *text) ? 1 : 0;
}

ProfileFile PrivateFile(SEGPTR fileName) { return ProfileFileOf(TextAt(fileName)); }

}  // namespace

INT16 GetProfileString(SEGPTR section, SEGPTR key, SEGPTR defaultText, SEGPTR buffer, INT16 size) {
    return GetString(WinIni(), section, key, defaultText, buffer, size);
}

INT16 GetPrivateProfileString(SEGPTR section, SEGPTR key, SEGPTR defaultText, SEGPTR buffer, INT16 size,
                              SEGPTR fileName) {
    return GetString(PrivateFile(fileName), section, key, defaultText, buffer, size);
}

UINT GetProfileInt(SEGPTR section, SEGPTR key, INT16 defaultValue) {
    return GetInt(WinIni(), section, key, defaultValue);
}

UINT GetPrivateProfileInt(SEGPTR section, SEGPTR key, INT16 defaultValue, SEGPTR fileName) {
    return GetInt(PrivateFile(fileName), section, key, defaultValue);
}

BOOL WriteProfileString(SEGPTR section, SEGPTR key, SEGPTR value) { return WriteString(WinIni(), section, key, value); }

BOOL WritePrivateProfileString(SEGPTR section, SEGPTR key, SEGPTR value, SEGPTR fileName) {
    return WriteString(PrivateFile(fileName), section, key, value);
}

void WriteOutProfiles() {}

std::optional<std::string> WinIniValue(std::string_view section, std::string_view key) {
    std::optional<ProfileText> text = ReadProfile(WinIni());
    return text ? text->Value(section, key) : std::nullopt;
}

bool WriteWinIniValue(std::string_view section, std::string_view key, std::string_view value) {
    std::optional<ProfileText> text = ReadProfile(WinIni());
    if (!text) return false;
    text->Set(section, key, value);
    return WriteProfile(WinIni(), *text);
}

}  // namespace win16

#include "win16/shell/registration_database.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "win16/dos/dos.h"
#include "win16/dos/dos_errors.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/shell/shell_state.h"

namespace win16 {

namespace {

constexpr std::string_view kHeader = "REGEDIT";
constexpr std::string_view kRoot = "HKEY_CLASSES_ROOT";

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// A key by its path from the root ("txtfile\shell\open"), and its value.
struct Entry {
    std::string path;
    std::string value;
};

class Database {
public:
    // Nothing when REG.DAT is in another form, which must not be written over.
    static std::optional<Database> Read() {
        std::string contents;
        WORD error = Machine::Current().dos().ReadWholeFile(FileName(), contents);
        Database database;
        if (error == DosError::kFileNotFound || error == DosError::kPathNotFound) return database;
        if (error != 0 || !contents.starts_with(kHeader)) return std::nullopt;
        size_t at = contents.find('\n');
        while (at != std::string::npos && at + 1 < contents.size()) {
            size_t end = contents.find('\n', at + 1);
            std::string line = contents.substr(at + 1, end == std::string::npos ? end : end - at - 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            database.AddLine(line);
            at = end;
        }
        return database;
    }
    bool Write() const {
        std::string contents = std::string(kHeader) + "\r\n";
        for (const Entry& entry : entries_)
            contents += std::string(kRoot) + "\\" + entry.path + " = " + entry.value + "\r\n";
        return Machine::Current().dos().ReplaceWholeFile(FileName(), contents) == 0;
    }

    Entry* Find(std::string_view path) {
        for (Entry& entry : entries_)
            if (Upper(entry.path) == Upper(path)) return &entry;
        return nullptr;
    }
    bool Exists(std::string_view path) { return path.empty() || Find(path) != nullptr; }
    // The key and every key on the way to it.
    Entry& Make(std::string_view path) {
        for (size_t slash = path.find('\\'); slash != std::string_view::npos; slash = path.find('\\', slash + 1))
            if (!Find(path.substr(0, slash))) entries_.push_back({std::string(path.substr(0, slash)), ""});
        if (Entry* found = Find(path)) return *found;
        return entries_.emplace_back(Entry{std::string(path), ""});
    }
    void Delete(std::string_view path) {
        std::string prefix = Upper(path) + "\\";
        std::erase_if(entries_, [&](const Entry& entry) {
            return Upper(entry.path) == Upper(path) || Upper(entry.path).starts_with(prefix);
        });
    }
    std::vector<std::string> Children(std::string_view path) const {
        std::vector<std::string> names;
        std::string prefix = path.empty() ? "" : Upper(path) + "\\";
        for (const Entry& entry : entries_) {
            std::string upper = Upper(entry.path);
            if (upper.starts_with(prefix) && upper.find('\\', prefix.size()) == std::string::npos)
                names.push_back(entry.path.substr(prefix.size()));
        }
        return names;
    }

private:
    static std::string FileName() { return Machine::Current().configuration().windows.windowsDirectory + "\\REG.DAT"; }
    void AddLine(std::string_view line) {
        if (!Upper(line).starts_with(std::string(kRoot) + "\\")) return;
        line.remove_prefix(kRoot.size() + 1);
        size_t equals = line.find(" = ");
        Make(line.substr(0, equals)).value =
            equals == std::string_view::npos ? "" : std::string(line.substr(equals + 3));
    }

    std::vector<Entry> entries_;
};

// The path of an open key and a subkey below it; nothing for a key that is not open.
std::optional<std::string> PathOf(HKEY key, SEGPTR subKey) {
    std::optional<std::string> base =
        key == HKEY_CLASSES_ROOT ? std::optional<std::string>("") : Machine::Current().shell().OpenKey(key);
    if (!base) return std::nullopt;
    std::string below = TextAt(subKey);
    if (below.empty()) return base;
    return base->empty() ? below : *base + "\\" + below;
}

LONG Open(HKEY key, SEGPTR subKey, SEGPTR result, bool create) {
    std::optional<std::string> path = PathOf(key, subKey);
    if (!path) return ERROR_BADKEY;
    std::optional<Database> database = Database::Read();
    if (!database) return ERROR_BADDB;
    if (!database->Exists(*path)) {
        if (!create) return ERROR_BADKEY;
        database->Make(*path);
        if (!database->Write()) return ERROR_CANTWRITE;
    }
    FarWriteDword(result, Machine::Current().shell().Open(*path));
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKey(HKEY key, SEGPTR subKey, SEGPTR result) { return Open(key, subKey, result, false); }
LONG RegCreateKey(HKEY key, SEGPTR subKey, SEGPTR result) { return Open(key, subKey, result, true); }

LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return ERROR_SUCCESS;
    return Machine::Current().shell().Close(key) ? ERROR_SUCCESS : ERROR_BADKEY;
}

LONG RegDeleteKey(HKEY key, SEGPTR subKey) {
    std::optional<std::string> path = PathOf(key, subKey);
    if (!path || path->empty()) return ERROR_BADKEY;
    std::optional<Database> database = Database::Read();
    if (!database) return ERROR_BADDB;
    if (!database->Exists(*path)) return ERROR_BADKEY;
    database->Delete(*path);
    return database->Write() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LONG RegSetValue(HKEY key, SEGPTR subKey, DWORD type, SEGPTR value, DWORD length) {
    (void)length;  // the text runs to its zero
    if (type != REG_SZ) return ERROR_INVALID_PARAMETER;
    std::optional<std::string> path = PathOf(key, subKey);
    if (!path || path->empty()) return ERROR_BADKEY;
    std::optional<Database> database = Database::Read();
    if (!database) return ERROR_BADDB;
    database->Make(*path).value = TextAt(value);
    return database->Write() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LONG RegQueryValue(HKEY key, SEGPTR subKey, SEGPTR value, SEGPTR length) {
    std::optional<std::string> path = PathOf(key, subKey);
    if (!path) return ERROR_BADKEY;
    std::optional<Database> database = Database::Read();
    if (!database) return ERROR_BADDB;
    if (!database->Exists(*path)) return ERROR_BADKEY;
    std::string text = path->empty() ? "" : database->Find(*path)->value;
    LONG room = static_cast<LONG>(FarReadDword(length));
    if (room <= 0) return ERROR_INVALID_PARAMETER;
    size_t copied = CopyTextTo(value, text, static_cast<size_t>(room));
    FarWriteDword(length, static_cast<DWORD>(copied + 1));
    return ERROR_SUCCESS;
}

LONG RegEnumKey(HKEY key, DWORD index, SEGPTR name, DWORD length) {
    std::optional<std::string> path = PathOf(key, 0);
    if (!path) return ERROR_BADKEY;
    std::optional<Database> database = Database::Read();
    if (!database) return ERROR_BADDB;
    std::vector<std::string> children = database->Children(*path);
    if (index >= children.size()) return ERROR_NO_MORE_ITEMS;
    if (length == 0) return ERROR_INVALID_PARAMETER;
    CopyTextTo(name, children[index], length);
    return ERROR_SUCCESS;
}

}  // namespace win16

// The drive, folder and file lists over the machine's MS-DOS drives, as Visual Basic's behave:
// a drive list of every drive ("c: [label]", Drive its selected one, Change when it changes); a
// folder list of the folders from the drive's root down to its Path (open folders) and those
// inside it (closed folders), where a double click or Enter opens one (Path, Change), List(-1)
// the Path, List(0) on the folders inside it and ListIndex -1 the Path's own row; a file list of
// the files of its Path that match its Pattern and whose attributes it shows (PathChange,
// PatternChange, FileName the selected one; FileName set to a path or pattern sets those).
// Names show in lower case; Drive, Path and a folder list's List in MS-DOS's upper case.
#include <algorithm>
#include <cctype>

#include "vbhost/forms/dos_listing.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/source_text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using win16::WORD;

constexpr WORD kPathNotFound = 76;
constexpr WORD kDeviceUnavailable = 68;

bool IsFileList(const Control& control) {
    const IntrinsicKind kind = control.controlClass->kind;
    return kind == IntrinsicKind::DriveList || kind == IntrinsicKind::FolderList || kind == IntrinsicKind::FileList;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::string Upper(std::string text) { return UpperCase(text); }

void SetStored(Control& control, std::string_view name, std::string text) {
    control.values[*control.controlClass->FindProperty(name)].text = std::move(text);
}

// "C:\LEDGER\DATA" into "C:\", "C:\LEDGER", "C:\LEDGER\DATA".
std::vector<std::string> FoldersDown(const std::string& path) {
    std::vector<std::string> folders{path.substr(0, 3)};
    for (size_t at = 3; at < path.size();) {
        size_t next = path.find('\\', at);
        if (next == std::string::npos) next = path.size();
        folders.push_back(path.substr(0, next));
        at = next + 1;
    }
    return folders;
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

// A message that takes a text, the text laid on the machine's stack for it.
win16::LRESULT SendText(win16::HWND window, win16::UINT message, win16::WPARAM wParam, const std::string& text) {
    win16::StackLocal room(static_cast<WORD>(text.size() + 1));
    auto bytes = win16::FarBytes(room.address(), static_cast<win16::DWORD>(text.size() + 1));
    std::ranges::copy(text, bytes.begin());
    bytes[text.size()] = 0;
    return win16::SendMessage(window, message, wParam, static_cast<win16::LPARAM>(room.address()));
}

void AddItem(const Control& control, const std::string& text) {
    const bool combo = control.controlClass->kind == IntrinsicKind::DriveList;
    SendText(control.window, combo ? win16::CB_ADDSTRING : win16::LB_ADDSTRING, 0, text);
}

void Empty(const Control& control) {
    const bool combo = control.controlClass->kind == IntrinsicKind::DriveList;
    win16::SendMessage(control.window, combo ? win16::CB_RESETCONTENT : win16::LB_RESETCONTENT, 0, 0);
}

// Whether a file list shows an entry of these attributes.
bool Shows(const Control& list, win16::BYTE attributes) {
    if ((attributes & (kFolderAttribute | kVolumeAttribute)) != 0) return false;
    if ((attributes & kHiddenAttribute) != 0 && StoredNumber(list, "Hidden") == 0) return false;
    if ((attributes & kSystemAttribute) != 0 && StoredNumber(list, "System") == 0) return false;
    if ((attributes & kReadOnlyAttribute) != 0 && StoredNumber(list, "ReadOnly") == 0) return false;
    if ((attributes & kArchiveAttribute) != 0 && StoredNumber(list, "Archive") == 0) return false;
    const bool plain =
        (attributes & (kHiddenAttribute | kSystemAttribute | kReadOnlyAttribute | kArchiveAttribute)) == 0;
    return !plain || StoredNumber(list, "Normal") != 0;
}

}  // namespace

std::string Forms::DriveText(const DosDrive& drive) {
    DosListing dos(machine_);
    std::string text = std::string(1, static_cast<char>(std::tolower(drive.letter))) + ":";
    if (drive.kind == DriveKind::Floppy) return text;
    const std::optional<std::string> label = dos.Label(drive.letter);
    return label && !label->empty() ? text + " [" + Lower(*label) + "]" : text;
}

void Forms::FillFileList(Control& list) {
    DosListing dos(machine_);
    switch (list.controlClass->kind) {
    case IntrinsicKind::DriveList: {
        Empty(list);
        list.folderItems.clear();
        std::string drive = StoredText(list, "Drive");
        const char wanted = drive.empty() ? dos.CurrentDrive() : static_cast<char>(std::toupper(drive[0]));
        for (const DosDrive& each : dos.Drives()) {
            const std::string text = DriveText(each);
            AddItem(list, text);
            list.folderItems.push_back(std::string(1, each.letter));
            if (each.letter == wanted) drive = text;
        }
        SetStored(list, "Drive", drive);
        const auto at = std::ranges::find(list.folderItems, std::string(1, wanted));
        win16::SendMessage(list.window, win16::CB_SETCURSEL, static_cast<win16::WPARAM>(at - list.folderItems.begin()),
                           0);
        return;
    }
    case IntrinsicKind::FolderList: {
        Empty(list);
        const std::string path = StoredText(list, "Path");
        list.folderItems = FoldersDown(path);
        list.openFolder = static_cast<int16_t>(list.folderItems.size() - 1);
        std::vector<std::string> inside;
        if (auto entries = dos.Entries(Joined(path, "*.*"), kFolderAttribute))
            for (const DosEntry& entry : *entries)
                if ((entry.attributes & kFolderAttribute) != 0 && entry.name != "." && entry.name != "..")
                    inside.push_back(Joined(path, entry.name));
        std::ranges::sort(inside);
        list.folderItems.insert(list.folderItems.end(), inside.begin(), inside.end());
        for (const std::string& folder : list.folderItems) AddItem(list, folder);
        win16::SendMessage(list.window, win16::LB_SETCURSEL, static_cast<win16::WPARAM>(list.openFolder), 0);
        return;
    }
    case IntrinsicKind::FileList: {
        Empty(list);
        const std::string path = StoredText(list, "Path");
        const std::string& patterns = StoredText(list, "Pattern");
        std::vector<std::string> names;
        for (size_t at = 0; at <= patterns.size();) {
            size_t end = patterns.find(';', at);
            if (end == std::string::npos) end = patterns.size();
            const std::string pattern(Trim(std::string_view(patterns).substr(at, end - at)));
            at = end + 1;
            if (pattern.empty()) continue;
            auto entries = dos.Entries(Joined(path, pattern), kHiddenAttribute | kSystemAttribute | kReadOnlyAttribute);
            if (!entries) continue;
            for (const DosEntry& entry : *entries)
                if (Shows(list, entry.attributes) && std::ranges::find(names, Lower(entry.name)) == names.end())
                    names.push_back(Lower(entry.name));
        }
        for (const std::string& name : names) AddItem(list, name);
        return;
    }
    default: return;
    }
}

void Forms::StartFileList(Control& list) {
    DosListing dos(machine_);
    const char drive = dos.CurrentDrive();
    if (list.controlClass->kind == IntrinsicKind::FileList && StoredText(list, "Pattern").empty())
        SetStored(list, "Pattern", "*.*");
    if (list.controlClass->kind != IntrinsicKind::DriveList)
        SetStored(list, "Path", dos.CurrentFolder(drive).value_or(std::string(1, drive) + ":\\"));
    FillFileList(list);
}

// "a:", "A", "c: [ms-dos_6]": the letter chooses; a drive that cannot be read is error 68.
void Forms::SetDrive(Control& list, const std::string& text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        throw PropertyError(kInvalidPropertyValue, "'" + text + "' names no drive");
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    DosListing dos(machine_);
    const std::vector<DosDrive> drives = dos.Drives();
    auto found = std::ranges::find(drives, letter, &DosDrive::letter);
    if (found == drives.end() || !dos.CurrentFolder(letter))
        throw PropertyError(kDeviceUnavailable, std::string(1, letter) + ": cannot be read");
    const std::string before = StoredText(list, "Drive");
    SetStored(list, "Drive", std::string(1, letter));
    FillFileList(list);
    if (StoredText(list, "Drive") != before) RaiseEvent(list, "Change");
}

// A drive alone is its current folder; a folder that is not there is error 76.
void Forms::SetPath(Control& list, const std::string& text) {
    DosListing dos(machine_);
    std::string path = Upper(std::string(Trim(text)));
    if (path.size() == 2 && path[1] == ':') {
        std::optional<std::string> current = dos.CurrentFolder(path[0]);
        if (!current) throw PropertyError(kDeviceUnavailable, path + " cannot be read");
        path = *current;
    } else if (path.size() < 3 || path[1] != ':' || path[2] != '\\') {
        const std::string& from = StoredText(list, "Path");
        path = path.starts_with("\\") ? from.substr(0, 2) + path : Joined(from, path);
    }
    if (path.size() > 3 && path.ends_with('\\')) path.pop_back();
    // ".." steps up a folder, as MS-DOS reads it.
    std::vector<std::string> parts = FoldersDown(path);
    std::string resolved = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string name = parts[i].substr(parts[i - 1].size() + (parts[i - 1].ends_with('\\') ? 0 : 1));
        if (name == "..") {
            if (resolved.size() > 3) resolved = resolved.substr(0, std::max<size_t>(3, resolved.rfind('\\')));
            if (resolved.size() == 2) resolved += "\\";
        } else if (name != ".") resolved = Joined(resolved, name);
    }
    if (!dos.Entries(Joined(resolved, "*.*"), kFolderAttribute))
        throw PropertyError(kPathNotFound, "the folder " + resolved + " is not there");
    const std::string before = StoredText(list, "Path");
    SetStored(list, "Path", resolved);
    FillFileList(list);
    if (resolved == before) return;
    RaiseEvent(list, list.controlClass->kind == IntrinsicKind::FileList ? "PathChange" : "Change");
}

void Forms::SetPattern(Control& list, const std::string& pattern) {
    const std::string before = StoredText(list, "Pattern");
    SetStored(list, "Pattern", pattern.empty() ? std::string("*.*") : pattern);
    FillFileList(list);
    if (StoredText(list, "Pattern") != before) RaiseEvent(list, "PatternChange");
}

// A path, a pattern or both ("C:\LEDGER\*.DAT"); a plain name selects that file when it is shown.
void Forms::SetFileName(Control& list, const std::string& name) {
    const size_t slash = name.find_last_of("\\:");
    std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (!folder.empty()) SetPath(list, folder);
    if (last.find_first_of("*?;") != std::string::npos) {
        SetPattern(list, last);
        return;
    }
    const auto at = SendText(list.window, win16::LB_FINDSTRING, static_cast<win16::WPARAM>(-1), Lower(last));
    win16::SendMessage(list.window, win16::LB_SETCURSEL, static_cast<win16::WPARAM>(at), 0);
}

std::string Forms::SelectedFileName(Control& list) {
    const auto at = win16::SendMessage(list.window, win16::LB_GETCURSEL, 0, 0);
    if (at < 0) return std::string();
    const auto length =
        static_cast<WORD>(win16::SendMessage(list.window, win16::LB_GETTEXTLEN, static_cast<win16::WPARAM>(at), 0));
    win16::StackLocal room(static_cast<WORD>(length + 1));
    win16::SendMessage(list.window, win16::LB_GETTEXT, static_cast<win16::WPARAM>(at),
                       static_cast<win16::LPARAM>(room.address()));
    auto bytes = win16::FarBytes(room.address(), length);
    return std::string(bytes.begin(), bytes.end());
}

bool Forms::AssignFileListProperty(Control& list, const PropertyEntry& property, const PropertyValue& value) {
    if (!IsFileList(list) || list.window == 0) return false;
    const std::string_view name = property.Name();
    const std::string* text = std::get_if<std::string>(&value);
    if (name == "Drive") SetDrive(list, *text);
    else if (name == "Path") SetPath(list, *text);
    else if (name == "Pattern") SetPattern(list, *text);
    else if (name == "FileName") SetFileName(list, *text);
    else return false;
    return true;
}

void Forms::OpenSelectedFolder(Control& list) {
    const auto at = win16::SendMessage(list.window, win16::LB_GETCURSEL, 0, 0);
    if (at < 0 || static_cast<size_t>(at) >= list.folderItems.size()) return;
    SetPath(list, list.folderItems[static_cast<size_t>(at)]);
}

// A person chose a drive, or clicked or double-clicked a folder or a file.
bool Forms::OnFileListNotification(Control& list, WORD code) {
    switch (list.controlClass->kind) {
    case IntrinsicKind::DriveList: {
        if (code != win16::CBN_SELCHANGE) return true;
        const auto at = win16::SendMessage(list.window, win16::CB_GETCURSEL, 0, 0);
        if (at < 0 || static_cast<size_t>(at) >= list.folderItems.size()) return true;
        try {
            SetDrive(list, list.folderItems[static_cast<size_t>(at)]);
        } catch (const PropertyError&) {
            FillFileList(list);  // back to the drive it had
        }
        return true;
    }
    case IntrinsicKind::FolderList:
        if (code == win16::LBN_DBLCLK) OpenSelectedFolder(list);
        else if (code == win16::LBN_SELCHANGE) RaiseEvent(list, "Click");
        return true;
    case IntrinsicKind::FileList:
        if (code == win16::LBN_DBLCLK) RaiseEvent(list, "DblClick");
        else if (code == win16::LBN_SELCHANGE) RaiseEvent(list, "Click");
        return true;
    default: return false;
    }
}

}  // namespace vbhost

// The Open and Save As dialogs of Windows 3.1: the file name over the files of the folder, the
// folders beside them under the folder's path, the file types and the drives below, OK and Cancel
// at the right. Choosing a folder, a drive or a type, or typing a pattern or a folder's name,
// shows the dialog again there; a file's name answers. The colour dialog is Windows 3.1's too;
// the font and print dialogs answer with what they were given; help says what was asked of it.
#include "win16/commdlg/windowed_dialogs.h"

#include <array>

#include "win16/commdlg/dos_listing.h"
#include "win16/commdlg/windowed_colour_dialog.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/controls/static.h"
#include "win16/user/message_box.h"
#include "win16/user/messages.h"
#include "win16/user/modal_dialog.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr INT16 kWidth = 368;
constexpr INT16 kHeight = 208;
constexpr INT16 kLeftColumn = 8;
constexpr INT16 kRightColumn = 152;
constexpr INT16 kListWidth = 136;
constexpr INT16 kButtonLeft = 296;
constexpr INT16 kButtonWidth = 64;
constexpr INT16 kButtonHeight = 24;

HWND Child(HWND box, const char* className, const std::string& text, DWORD style, INT16 x, INT16 y, INT16 width,
           INT16 height, WORD id = 0) {
    return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, box, id);
}

void SendText(HWND list, UINT message, const std::string& text) {
    StackLocal characters(static_cast<WORD>(text.size() + 1));
    for (size_t i = 0; i < text.size(); ++i)
        FarWriteByte(FarAdvance(characters.address(), static_cast<WORD>(i)), static_cast<BYTE>(text[i]));
    FarWriteByte(FarAdvance(characters.address(), static_cast<WORD>(text.size())), 0);
    SendMessage(list, message, 0, static_cast<LPARAM>(characters.address()));
}

std::string ListText(HWND list, LRESULT item) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length <= 0) return "";
    StackLocal characters(static_cast<WORD>(length + 1));
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(item), static_cast<LPARAM>(characters.address()));
    std::string text;
    for (LRESULT i = 0; i < length; ++i)
        text.push_back(static_cast<char>(FarReadByte(FarAdvance(characters.address(), static_cast<WORD>(i)))));
    return text;
}

void AddItems(HWND list, const std::vector<std::string>& items, UINT message) {
    for (const std::string& item : items) SendText(list, message, item);
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Where the dialog is and what it shows, from one showing to the next.
struct FileDialogPlace {
    std::string folder;  // "C:\DATA"
    std::string pattern;
    int filterIndex;
};

// What the person did when the box answered OK.
struct FileDialogChoice {
    std::string typed;
    std::string folderChosen;  // the folder list's line chosen, ".." for the parent
    int filterChosen = -1;
    int driveChosen = -1;
};

std::string Parent(const std::string& folder) {
    const size_t slash = folder.find_last_of('\\');
    return slash <= 2 ? folder.substr(0, 3) : folder.substr(0, slash);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

class WindowedDialogs : public CommonDialogPresenter {
public:
    bool ChooseFile(FileDialog& dialog) override {
        FileDialogPlace place{
            dialog.initialDirectory.empty() ? DosCurrentDirectory(DosCurrentDrive()) : dialog.initialDirectory,
            dialog.Pattern(), dialog.filterIndex};
        std::string offered = FileTitleOf(dialog.fileName);
        for (;;) {
            FileDialogChoice choice;
            if (!Show(dialog, place, offered, choice)) return false;
            std::vector<char> drives = DosDrives();
            if (choice.driveChosen >= 0 && static_cast<size_t>(choice.driveChosen) < drives.size() &&
                drives[static_cast<size_t>(choice.driveChosen)] != place.folder[0]) {
                place.folder = DosCurrentDirectory(drives[static_cast<size_t>(choice.driveChosen)]);
                continue;
            }
            if (choice.filterChosen >= 0 && choice.filterChosen + 1 != place.filterIndex) {
                place.filterIndex = choice.filterChosen + 1;
                FileDialog chosen = dialog;
                chosen.filterIndex = place.filterIndex;
                place.pattern = chosen.Pattern();
                continue;
            }
            const std::string& name = choice.typed.empty() ? choice.folderChosen : choice.typed;
            if (name.empty()) continue;
            if (HasWildcard(name)) {
                place.pattern = name;
                offered = name;
                continue;
            }
            if (name == "..") {
                place.folder = Parent(place.folder);
                continue;
            }
            const std::string path = name.find_first_of("\\:") != std::string::npos ? name : Joined(place.folder, name);
            if (!DosListing(Parent(path), FileTitleOf(path), true).empty() &&
                DosListing(Parent(path), FileTitleOf(path), false).empty()) {
                place.folder = path;
                continue;
            }
            dialog.fileName = path;
            dialog.filterIndex = place.filterIndex;
            return true;
        }
    }

    bool NoSuchFile(const FileDialog& dialog) override {
        MessageBox(GetActiveWindow(),
                   dialog.fileName + "\nFile not found.\nPlease verify the correct filename was given.", dialog.Title(),
                   MB_ICONEXCLAMATION);
        return true;
    }

    bool ChooseColour(ColourDialog& dialog) override { return ShowColourDialog(dialog, customColours_); }
    // Fonts and printing are answered as they were offered, with OK or Cancel.
    bool ChooseFont(FontDialog&) override { return Confirm("Font"); }
    bool Print(PrintDialog&) override { return Confirm("Print"); }

    bool Help(const HelpRequest& request) override {
        MessageBox(GetActiveWindow(), request.Asked() + "\nHelp cannot be shown: this machine has no help viewer.",
                   "Help", MB_ICONASTERISK);
        return false;
    }

private:
    std::array<COLORREF, 16> customColours_{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

    static bool Confirm(const char* title) {
        return MessageBox(GetActiveWindow(), std::string(title) + ": as it is?", title, MB_OKCANCEL) == IDOK;
    }

    static bool Show(const FileDialog& dialog, const FileDialogPlace& place, const std::string& offered,
                     FileDialogChoice& choice) {
        HWND box = CreateDialogBox(GetActiveWindow(), dialog.Title(), kWidth, kHeight, 0, IDCANCEL);
        Child(box, "static", "File &Name:", SS_LEFT, kLeftColumn, 6, kListWidth, 14);
        HWND name = Child(box, "edit", offered.empty() ? place.pattern : offered,
                          WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kLeftColumn, 20, kListWidth, 22);
        SendMessage(name, EM_SETSEL, 0, static_cast<LPARAM>(MAKELONG(0, 0x7FFF)));  // typing replaces it
        HWND files = Child(box, "listbox", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY, kLeftColumn,
                           46, kListWidth, 100);
        AddItems(files, DosListing(place.folder, place.pattern, false), LB_ADDSTRING);
        Child(box, "static", "&Directories:", SS_LEFT, kRightColumn, 6, kListWidth, 14);
        Child(box, "static", place.folder, SS_LEFT, kRightColumn, 24, kListWidth, 14);
        HWND folders = Child(box, "listbox", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY,
                             kRightColumn, 46, kListWidth, 100);
        std::vector<std::string> subfolders = DosListing(place.folder, "", true);
        if (place.folder.size() <= 3) std::erase(subfolders, "..");
        AddItems(folders, subfolders, LB_ADDSTRING);
        Child(box, "static", dialog.save ? "Save File as &Type:" : "List Files of &Type:", SS_LEFT, kLeftColumn, 152,
              kListWidth, 14);
        HWND types = Child(box, "combobox", "", WS_TABSTOP | CBS_DROPDOWNLIST, kLeftColumn, 168, kListWidth, 22);
        for (const FileFilter& filter : dialog.filters) SendText(types, CB_ADDSTRING, filter.description);
        SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(std::max(place.filterIndex - 1, 0)), 0);
        Child(box, "static", "Dri&ves:", SS_LEFT, kRightColumn, 152, kListWidth, 14);
        HWND drives = Child(box, "combobox", "", WS_TABSTOP | CBS_DROPDOWNLIST, kRightColumn, 168, kListWidth, 22);
        const std::vector<char> letters = DosDrives();
        for (size_t i = 0; i < letters.size(); ++i) {
            SendText(drives, CB_ADDSTRING, std::string{static_cast<char>(letters[i] + 'a' - 'A'), ':'});
            if (letters[i] == place.folder[0]) SendMessage(drives, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
        HWND ok = Child(box, "button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, kButtonLeft, 20, kButtonWidth,
                        kButtonHeight, IDOK);
        HWND cancel =
            Child(box, "button", "Cancel", WS_TABSTOP, kButtonLeft, 50, kButtonWidth, kButtonHeight, IDCANCEL);
        const std::array<HWND, 7> order{name, files, folders, types, drives, ok, cancel};
        const std::string shownName = GetWindowText(name);
        const INT16 answer = RunModalDialog(box, order, name, ok, [&] {
            const std::string typed = GetWindowText(name);
            const LRESULT file = SendMessage(files, LB_GETCURSEL, 0, 0);
            const LRESULT folder = SendMessage(folders, LB_GETCURSEL, 0, 0);
            choice.typed = typed != shownName ? typed : file >= 0 ? ListText(files, file) : "";
            if (folder >= 0 && typed == shownName && file < 0) choice.folderChosen = ListText(folders, folder);
            if (choice.typed.empty() && choice.folderChosen.empty() && !HasWildcard(typed)) choice.typed = typed;
            const LRESULT type = SendMessage(types, CB_GETCURSEL, 0, 0);
            if (type >= 0 && type + 1 != place.filterIndex && !dialog.filters.empty())
                choice.filterChosen = static_cast<int>(type);
            const LRESULT drive = SendMessage(drives, CB_GETCURSEL, 0, 0);
            if (drive >= 0) choice.driveChosen = static_cast<int>(drive);
        });
        return answer == IDOK;
    }
};

}  // namespace

std::unique_ptr<CommonDialogPresenter> MakeWindowedCommonDialogs() { return std::make_unique<WindowedDialogs>(); }

}  // namespace win16

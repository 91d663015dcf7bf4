// The drive and folder lists' rows as Windows 3.1's file dialogs draw them: a small icon (a
// floppy, a hard disk or a network drive; an open folder for the Path and those above it, a
// closed one for those inside it, each level indented further) and the name in lower case, in
// the highlight colours where selected. The icons are our own, drawn a pixel run at a time.
#include <algorithm>
#include <cctype>

#include "vbhost/forms/dos_listing.h"
#include "vbhost/forms/forms.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/owner_draw.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using win16::HDC;
using win16::INT16;

constexpr INT16 kIconWidth = 16;
constexpr INT16 kIconHeight = 11;
constexpr INT16 kIndentPerLevel = 8;
constexpr INT16 kGap = 4;

constexpr win16::COLORREF kBlack = 0x000000;
constexpr win16::COLORREF kWhite = 0xFFFFFF;
constexpr win16::COLORREF kGrey = 0xC0C0C0;
constexpr win16::COLORREF kDarkGrey = 0x808080;
constexpr win16::COLORREF kYellow = 0x00FFFF;  // COLORREF keeps red in the low byte
constexpr win16::COLORREF kGreen = 0x00FF00;

void Run(HDC dc, int x, int y, int width, int height, win16::COLORREF colour) {
    win16::FillSolid(
        dc,
        {static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + width), static_cast<INT16>(y + height)},
        colour);
}

// A folder: a tab on its back, the body; open, the front leans forward and lighter.
void DrawFolder(HDC dc, int x, int y, bool open) {
    Run(dc, x + 1, y, 5, 1, kBlack);
    Run(dc, x, y + 1, 1, 9, kBlack);
    Run(dc, x + 6, y + 1, 1, 1, kBlack);
    Run(dc, x + 7, y + 2, 7, 1, kBlack);
    Run(dc, x + 14, y + 2, 1, 8, kBlack);
    Run(dc, x, y + 10, 15, 1, kBlack);
    Run(dc, x + 1, y + 1, 5, 9, kYellow);
    Run(dc, x + 6, y + 2, 1, 8, kYellow);
    Run(dc, x + 7, y + 3, 7, 7, kYellow);
    if (!open) return;
    // The front flap, out over the body.
    Run(dc, x + 3, y + 4, 12, 1, kBlack);
    Run(dc, x + 2, y + 5, 1, 1, kBlack);
    Run(dc, x + 15, y + 5, 1, 1, kBlack);
    Run(dc, x + 1, y + 6, 1, 4, kBlack);
    Run(dc, x + 14, y + 6, 1, 4, kBlack);
    Run(dc, x + 3, y + 5, 12, 1, kWhite);
    Run(dc, x + 2, y + 6, 12, 4, kWhite);
}

void DrawDrive(HDC dc, int x, int y, DriveKind kind) {
    if (kind == DriveKind::Floppy) {
        // A floppy slot in a grey face.
        Run(dc, x, y + 2, 16, 8, kBlack);
        Run(dc, x + 1, y + 3, 14, 6, kGrey);
        Run(dc, x + 3, y + 5, 10, 2, kBlack);
        Run(dc, x + 7, y + 4, 2, 1, kDarkGrey);
        return;
    }
    // A hard disk's box with its light; a network drive hangs on a cable.
    Run(dc, x, y + 3, 16, 7, kBlack);
    Run(dc, x + 1, y + 4, 14, 5, kGrey);
    Run(dc, x + 2, y + 7, 2, 1, kGreen);
    Run(dc, x + 1, y + 9, 14, 1, kDarkGrey);
    if (kind == DriveKind::Remote) {
        Run(dc, x + 7, y, 2, 3, kBlack);
        Run(dc, x + 4, y, 8, 1, kBlack);
    }
}

int Depth(const std::string& path) {
    return static_cast<int>(std::ranges::count(path, '\\')) - (path.ends_with('\\') ? 1 : 0);
}

std::string ShownName(const std::string& path) {
    std::string shown = path.ends_with('\\') ? path : path.substr(path.rfind('\\') + 1);
    std::ranges::transform(shown, shown.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return shown;
}

}  // namespace

void Forms::DrawFileListItem(win16::LPARAM record) {
    const win16::DRAWITEMSTRUCT item = win16::ReadDrawItemStruct(static_cast<win16::SEGPTR>(record));
    Control* list = FromWindow(item.hwndItem);
    if (list == nullptr || item.itemID >= list->folderItems.size()) return;
    const HDC dc = item.hDC;
    const bool selected = (item.itemState & win16::ODS_SELECTED) != 0;
    const win16::RECT row = item.rcItem;
    const std::string& entry = list->folderItems[item.itemID];
    const bool folders = list->controlClass->kind == IntrinsicKind::FolderList;
    const bool inField = (item.itemState & win16::ODS_COMBOBOXEDIT) != 0;
    int x = row.left + 2;
    if (folders) x += std::min(Depth(entry), static_cast<int>(list->openFolder) + 1) * kIndentPerLevel;
    const int y = row.top + (win16::Height(row) - kIconHeight) / 2;
    std::string text;
    if (folders) {
        DrawFolder(dc, x, y, static_cast<int16_t>(item.itemID) <= list->openFolder);
        text = ShownName(entry);
    } else {
        const std::vector<DosDrive> drives = DosListing(machine_).Drives();
        auto drive = std::ranges::find(drives, entry.front(), &DosDrive::letter);
        const DriveKind kind = drive == drives.end() ? DriveKind::Fixed : drive->kind;
        DrawDrive(dc, x, y, kind);
        text = drive == drives.end() ? entry : DriveText(*drive);
    }
    // Only the text is highlighted, as the file dialogs show it.
    win16::RECT label{static_cast<INT16>(x + kIconWidth + kGap), row.top, row.right, row.bottom};
    label.right = static_cast<INT16>(std::min<int>(row.right, label.left + win16::TextWidth(dc, text) + 2));
    if (selected) win16::FillSolid(dc, label, win16::GetSysColor(win16::COLOR_HIGHLIGHT));
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::SetTextColor(dc, win16::GetSysColor(selected ? win16::COLOR_HIGHLIGHTTEXT : win16::COLOR_WINDOWTEXT));
    win16::RECT textArea{static_cast<INT16>(label.left + 1), row.top, row.right, row.bottom};
    win16::DrawText(dc, text, textArea, win16::DT_LEFT | win16::DT_VCENTER | win16::DT_SINGLELINE | win16::DT_NOPREFIX);
    if ((item.itemState & win16::ODS_FOCUS) != 0 && !inField) win16::DrawFocusRect(dc, label);
}

}  // namespace vbhost

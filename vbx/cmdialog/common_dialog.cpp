// CommonDialog: Action 1 shows the Open dialog, 2 Save As, 3 Color, 4 Font, 5 Print, each over
// the control's fields, which bring the answer back (FileName and FileTitle, FilterIndex, Color,
// the Font properties, Copies and the pages). A cancelled dialog leaves them as they were and,
// with CancelError True, fails the statement that set Action with error 32755. Action 6 calls
// WinHelp with HelpFile and HelpCommand, and HelpContext or HelpKey as the command takes.
#include <string>
#include <vector>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbx/cmdialog/cmdialog.h"
#include "vbx/cmdialog/cmdialog_class.h"
#include "vbx/shared/control_window.h"
#include "win16/commdlg/common_dialogs.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/win_help.h"

namespace vbx::cmdialog {

namespace {

using win16::INT16;

constexpr WORD kCancelSelected = 32755;
constexpr WORD kActionProperty = kCommonDialogMembers.PropertyNumber("Action");

enum class Action : INT16 { Open = 1, SaveAs = 2, Colour = 3, Font = 4, Print = 5, Help = 6 };

void Create(ControlHandle control) {
    CommonDialogData data{};
    data.Copies = 1;
    data.MaxFileSize = 256;
    data.PrinterDefault = kTrue;
    win16::FarWriteRecord(HostDerefControl(control), data);
}

INT16 Number(std::string_view name) { return static_cast<INT16>(kCommonDialogMembers.PropertyNumber(name)); }
INT16 Number(StandardPropertyCode code) { return static_cast<INT16>(kCommonDialogMembers.PropertyNumber(code)); }

void SetNumber(ControlHandle control, INT16 property, LONG value) { HostSetProperty(control, property, value); }

WORD WordProperty(ControlHandle control, StandardPropertyCode code) {
    win16::StackLocal value(2);
    HostGetProperty(control, Number(code), value.address());
    return win16::FarReadWord(value.address());
}

// "Text (*.TXT)|*.TXT|All (*.*)|*.*": descriptions and patterns in turn.
std::vector<win16::FileFilter> Filters(const std::string& filter) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= filter.size() && !filter.empty();) {
        const size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<win16::FileFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

bool ChooseFile(ControlHandle control, const CommonDialogData& data, bool save) {
    win16::FileDialog dialog;
    dialog.title = TextOf(data.DialogTitle);
    dialog.filters = Filters(TextOf(data.Filter));
    dialog.filterIndex = data.FilterIndex < 1 ? 1 : data.FilterIndex;
    dialog.initialDirectory = TextOf(data.InitDir);
    dialog.fileName = TextOf(data.FileName);
    dialog.defaultExtension = TextOf(data.DefaultExt);
    dialog.flags = data.Flags;
    if (!(save ? win16::GetSaveFileName(dialog) : win16::GetOpenFileName(dialog))) return false;
    SetTextProperty(control, Number("FileName"), dialog.fileName);
    SetTextProperty(control, Number("FileTitle"), win16::FileTitleOf(dialog.fileName));
    SetNumber(control, Number("FilterIndex"), dialog.filterIndex);
    return true;
}

bool ChooseColour(ControlHandle control, const CommonDialogData& data) {
    win16::ColourDialog dialog{data.Color, data.Flags};
    if (!win16::ChooseColor(dialog)) return false;
    SetNumber(control, Number("Color"), static_cast<LONG>(dialog.colour));
    return true;
}

bool ChooseFont(ControlHandle control, const CommonDialogData& data) {
    using enum StandardPropertyCode;
    win16::StackLocal name(4);
    HostGetProperty(control, Number(FontName), name.address());
    win16::FontDialog dialog;
    dialog.faceName = TextOf(win16::FarReadRecord<PropertyText>(name.address()));
    dialog.pointSize = static_cast<INT16>(WordProperty(control, FontSize));
    dialog.bold = WordProperty(control, FontBold) != 0;
    dialog.italic = WordProperty(control, FontItalic) != 0;
    dialog.underline = WordProperty(control, FontUnderline) != 0;
    dialog.strikeOut = WordProperty(control, FontStrikethru) != 0;
    dialog.colour = data.Color;
    dialog.flags = data.Flags;
    if (!win16::ChooseFont(dialog)) return false;
    SetTextProperty(control, Number(FontName), dialog.faceName);
    SetNumber(control, Number(FontSize), dialog.pointSize);
    SetNumber(control, Number(FontBold), dialog.bold ? kTrue : kFalse);
    SetNumber(control, Number(FontItalic), dialog.italic ? kTrue : kFalse);
    SetNumber(control, Number(FontUnderline), dialog.underline ? kTrue : kFalse);
    SetNumber(control, Number(FontStrikethru), dialog.strikeOut ? kTrue : kFalse);
    SetNumber(control, Number("Color"), static_cast<LONG>(dialog.colour));
    return true;
}

bool Print(ControlHandle control, const CommonDialogData& data) {
    win16::PrintDialog dialog;
    dialog.copies = static_cast<WORD>(data.Copies < 1 ? 1 : data.Copies);
    dialog.fromPage = static_cast<WORD>(data.FromPage);
    dialog.toPage = static_cast<WORD>(data.ToPage);
    dialog.minPage = static_cast<WORD>(data.Min);
    dialog.maxPage = static_cast<WORD>(data.Max);
    dialog.flags = data.Flags;
    if (!win16::PrintDlg(dialog)) return false;
    SetNumber(control, Number("Copies"), dialog.copies);
    SetNumber(control, Number("FromPage"), dialog.fromPage);
    SetNumber(control, Number("ToPage"), dialog.toPage);
    return true;
}

// Help has nothing to cancel.
void Help(WORD window, const CommonDialogData& data) {
    const std::string file = TextOf(data.HelpFile);
    const std::string key = TextOf(data.HelpKey);
    win16::StackLocal fileText(static_cast<WORD>(file.size() + 1));
    win16::StackLocal keyText(static_cast<WORD>(key.size() + 1));
    win16::CopyTextTo(fileText.address(), file, file.size() + 1);
    win16::CopyTextTo(keyText.address(), key, key.size() + 1);
    const auto command = static_cast<win16::UINT>(static_cast<WORD>(data.HelpCommand));
    const DWORD context = data.HelpContext;
    win16::WinHelp(window, fileText.address(), command,
                   win16::HelpDataIsText(command) ? static_cast<DWORD>(keyText.address()) : context);
}

// 0, or the error that the statement setting Action fails with.
LONG Act(ControlHandle control, WORD window) {
    const auto data = win16::FarReadRecord<CommonDialogData>(HostDerefControl(control));
    bool chosen = true;
    switch (static_cast<Action>(data.Action)) {
    case Action::Open: chosen = ChooseFile(control, data, false); break;
    case Action::SaveAs: chosen = ChooseFile(control, data, true); break;
    case Action::Colour: chosen = ChooseColour(control, data); break;
    case Action::Font: chosen = ChooseFont(control, data); break;
    case Action::Print: chosen = Print(control, data); break;
    case Action::Help: Help(window, data); break;
    default: break;
    }
    return !chosen && data.CancelError != 0 ? kCancelSelected : 0;
}

}  // namespace

LONG CMDIALOGCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case kPropertyChangedMessage:
        if (wParam == kActionProperty && HostGetMode() == kHostModeRunning) return Act(control, window);
        return 0;
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::cmdialog

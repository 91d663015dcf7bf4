// The built-in control classes' state on one machine: each control window's own record, kept by
// its handle and dropped when the window goes, the font each control was given, the scroll bar
// controls that stand for windows' own scroll bars, and the text clipboard of cut and paste.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "win16/types.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/controls/scrollbar.h"

namespace win16 {

class WindowClassTable;
class NativeWindowProcedures;

// A record per window, made on first use.
template <typename State>
class ControlRecords {
public:
    State& Of(HWND window) { return records_[window]; }
    State* Find(HWND window) {
        auto found = records_.find(window);
        return found == records_.end() ? nullptr : &found->second;
    }
    void Forget(HWND window) { records_.erase(window); }

private:
    std::map<HWND, State> records_;
};

class Controls {
public:
    ControlRecords<EditState>& edits() { return edits_; }
    ControlRecords<ListBoxState>& listBoxes() { return listBoxes_; }
    ControlRecords<ComboBoxState>& comboBoxes() { return comboBoxes_; }
    ControlRecords<ScrollBarState>& scrollBars() { return scrollBars_; }
    ControlRecords<ButtonState>& buttons() { return buttons_; }

    // 0: the device context's own font, the system font.
    HFONT FontOf(HWND window) const;
    void SetFont(HWND window, HFONT font) { fonts_[window] = font; }

    // The scroll bar control that serves as a window's SB_HORZ (0) or SB_VERT (1) bar; 0 for none.
    HWND WindowScrollBar(HWND window, INT16 bar) const;
    void AttachWindowScrollBar(HWND window, INT16 bar, HWND control) { windowBars_[{window, bar}] = control; }

    const std::optional<std::string>& clipboard() const { return clipboard_; }
    void SetClipboard(std::string text) { clipboard_ = std::move(text); }

    // A control window goes away: everything kept for it goes too.
    void Forget(HWND window);

private:
    ControlRecords<EditState> edits_;
    ControlRecords<ListBoxState> listBoxes_;
    ControlRecords<ComboBoxState> comboBoxes_;
    ControlRecords<ScrollBarState> scrollBars_;
    ControlRecords<ButtonState> buttons_;
    std::map<HWND, HFONT> fonts_;
    std::map<std::pair<HWND, INT16>, HWND> windowBars_;
    std::optional<std::string> clipboard_;
};

// "edit", "listbox", "combobox", "scrollbar", "static" and "button", each with a native procedure
// behind a far address like any class's.
void RegisterBuiltInClasses(WindowClassTable& classes, NativeWindowProcedures& procedures);

// The current machine's control state.
Controls& ControlsOfMachine();

}  // namespace win16

#include "win16/user/controls/controls.h"

#include "win16/machine.h"
#include "win16/user/controls/static.h"
#include "win16/user/cursors.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

void Register(WindowClassTable& classes, NativeWindowProcedures& procedures, const char* name, UINT style,
              NativeWindowProcedure procedure, HCURSOR cursor = IDC_ARROW) {
    WindowClass windowClass;
    windowClass.name = name;
    windowClass.style = style | CS_GLOBALCLASS;
    windowClass.cursor = cursor;
    windowClass.procedure = procedures.Create(std::move(procedure));
    classes.Register(windowClass);
}

}  // namespace

HFONT Controls::FontOf(HWND window) const {
    auto found = fonts_.find(window);
    return found == fonts_.end() ? 0 : found->second;
}

HWND Controls::WindowScrollBar(HWND window, INT16 bar) const {
    auto found = windowBars_.find({window, bar});
    return found == windowBars_.end() ? 0 : found->second;
}

void Controls::Forget(HWND window) {
    edits_.Forget(window);
    listBoxes_.Forget(window);
    comboBoxes_.Forget(window);
    scrollBars_.Forget(window);
    buttons_.Forget(window);
    fonts_.erase(window);
    std::erase_if(windowBars_, [window](const auto& entry) { return entry.first.first == window; });
}

void RegisterBuiltInClasses(WindowClassTable& classes, NativeWindowProcedures& procedures) {
    Register(classes, procedures, "edit", 0, EditProcedure, IDC_IBEAM);
    Register(classes, procedures, "listbox", CS_DBLCLKS, ListBoxProcedure);
    Register(classes, procedures, "combobox", 0, ComboBoxProcedure);
    Register(classes, procedures, "scrollbar", 0, ScrollBarProcedure);
    Register(classes, procedures, "static", 0, StaticProcedure);
    Register(classes, procedures, "button", 0, ButtonProcedure);
}

Controls& ControlsOfMachine() { return Machine::Current().user().controls(); }

}  // namespace win16

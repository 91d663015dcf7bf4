// A control or form on a loaded form: its class, window, private data block and the property
// values the host keeps for it. A ControlHandle is a number of the host's choosing.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vbapi/types.h"
#include "vbhost/forms/control_class.h"
#include "win16/gdi/objects.h"
#include "win16/types.h"

namespace vbhost {

using vbapi::ControlHandle;
using vbapi::PropertyText;

// A property's value: a number (a Single's bits), or the characters of a text (a picture's file).
using PropertyValue = std::variant<int32_t, std::string>;

struct StoredValue {
    int32_t number = 0;
    std::string text;
    PropertyText reported{};  // the PropertyText last handed out for a text
};

struct Form;

// A device context the host keeps for a form or picture box, with the objects it made for the
// control's drawing properties and the values it made them for, so that it selects them again
// only when those change.
struct KeptContext {
    win16::HDC dc = 0;
    win16::HFONT font = 0;
    win16::HPEN pen = 0;
    win16::HBRUSH brush = 0;
    bool selected = false;  // the control's settings are in it
    win16::LOGFONT fontMadeFor{};
    std::array<int32_t, 8> settingsMadeFor{};
};

struct Control {
    ControlHandle handle{};
    std::string name;
    const ControlClass* controlClass = nullptr;
    Form* form = nullptr;
    Control* container = nullptr;  // the form, frame or picture box it lies on; none for a form
    win16::HWND window = 0;
    win16::WORD dataSelector = 0;       // the private data block of a custom control
    std::vector<StoredValue> values;    // by property number; custom properties live in the block
    win16::HBRUSH backgroundBrush = 0;  // made for WM_CTLCOLOR and erasing, in BackColor
    win16::COLORREF brushColour = 0;
    win16::HFONT font = 0;              // made from the Font properties and given to the window
    std::optional<int16_t> index;       // an element of a control array: its Index
    bool loadedAtRunTime = false;       // an element Load made, which Unload may take away
    int32_t shownValue = 0;             // the Value a check box, option button or scroll bar shows
    win16::FARPROC classProcedure = 0;  // an intrinsic control's built-in procedure, which the host's passes on to
    win16::HWND editWindow = 0;         // a combo box's edit part, which the host's procedure has too
    win16::FARPROC editProcedure = 0;
    bool pressedForClick = false;  // the left button went down on it: letting it go clicks
    win16::WORD menuId = 0;        // a menu's command in WM_COMMAND
    win16::WORD menuPopup = 0;     // the menu a menu drops, once it has items to show
    // A folder list's rows (each folder's path) and the row of its Path; a drive list's letters.
    std::vector<std::string> folderItems;
    int16_t openFolder = 0;
    int16_t newIndex = -1;  // a list's NewIndex: where AddItem last put an item, until one is removed
    // A form's or picture box's drawing: where its next Print or graphics method goes, in its
    // scale, and AutoRedraw's persistent bitmap once it has one.
    float currentX = 0;
    float currentY = 0;
    win16::HBITMAP image = 0;
    // The persistent bitmap's device context while there is one; the window's that the program
    // reads as hDC, once it has.
    KeptContext imageContext;
    KeptContext windowContext;
    // A graphical control's place among its container's others (the highest on top) and the area
    // of its container it last showed on, in pixels.
    int32_t layer = 0;
    win16::RECT drawnArea{};

    bool IsForm() const { return container == nullptr; }
    // The name its event procedures carry: "Form" for a form, "MDIForm" for an MDI form, as
    // Visual Basic names them.
    std::string ProcedurePrefix() const;
};

struct Form {
    std::filesystem::path file;
    std::string version;   // of its file: "1.00", "2.00" or "3.00"
    int16_t instance = 0;  // 0: the form of its file's name; others made with New
    bool shown = false;    // it has been shown once
    // The control that had the focus when the form last lost the activation: it gets it back.
    win16::HWND lastFocus = 0;
    win16::WORD menuBar = 0;  // the bar its menus show on, once it has any
    // An MDI form's client window, where its children lie; an MDI child's MDI form.
    win16::HWND mdiClient = 0;
    Form* mdiFrame = nullptr;
    Form* menusShownFrom = nullptr;  // an MDI form's: the form whose menus its bar shows
    // The form itself first, then its controls in the order of the file.
    std::vector<std::unique_ptr<Control>> controls;
    Control& self() { return *controls.front(); }
    // The form (by its own name) or one of its controls, an element of an array by its index.
    Control* Find(std::string_view name, std::optional<int16_t> index = std::nullopt);
};

}  // namespace vbhost

namespace vbhost {

// Values the host keeps, by property name; 0 or empty when the class has no such property.
int32_t StoredNumber(const Control& control, std::string_view name);
const std::string& StoredText(const Control& control, std::string_view name);
// FontSize, in points: a Single of the intrinsic controls, an Integer of a custom class.
float StoredPoints(const Control& control);

}  // namespace vbhost

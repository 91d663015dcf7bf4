#include "vbhost/forms/intrinsic_classes.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "vbhost/forms/control.h"
#include "vbhost/forms/graphical_properties.h"
#include "vbhost/forms/later_properties.h"
#include "vbhost/source_text.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/controls/static.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using win16::DWORD;

// Combo boxes scroll their edit part sideways; the built-in class has no header constant for it.
constexpr DWORD kComboAutoHScroll = 0x0040;  // CBS_AUTOHSCROLL

constexpr win16::COLORREF kButtonFace = 0x00C0C0C0;

// Numbers 0 to 10 are the same in every intrinsic control, so that 10 is Visible.
constexpr std::string_view kCommonFirst[] = {"Name",  "Index",  "BackColor", "ForeColor", "Left",   "Top",
                                             "Width", "Height", "Enabled",   "Tag",       "Visible"};
constexpr std::string_view kCommonAfter[] = {"FontName",      "FontBold", "FontItalic",  "FontStrikethru",
                                             "FontUnderline", "FontSize", "TabIndex",    "Parent",
                                             "DragMode",      "DragIcon", "MousePointer"};

using Names = std::vector<std::string_view>;

const Names kDrawing{"AutoRedraw", "ClipControls", "DrawMode",        "DrawStyle",  "DrawWidth",
                     "FillColor",  "FillStyle",    "FontTransparent", "Picture",    "ScaleMode",
                     "ScaleLeft",  "ScaleTop",     "ScaleWidth",      "ScaleHeight"};

// Drawn as Visual Basic starts: in twips, with a one-pixel solid pen that copies, filled with
// nothing, text over what lies below.
const std::vector<std::pair<std::string_view, int32_t>> kDrawingDefaults{{"ClipControls", -1},    {"DrawMode", 13},
                                                                         {"DrawWidth", 1},        {"FillStyle", 1},
                                                                         {"FontTransparent", -1}, {"ScaleMode", 1}};

// The class's own first, then those of the later versions, then the standard ones and drawing's.
const StandardProperty* PropertyNamed(std::string_view name,
                                      std::initializer_list<std::span<const StandardProperty>> own) {
    for (std::span<const StandardProperty> table : own)
        for (const StandardProperty& property : table)
            if (SameName(property.name, name)) return &property;
    if (const StandardProperty* later = LaterPropertyNamed(name)) return later;
    return StandardPropertyNamed(name);
}

std::vector<PropertyEntry> Properties(std::initializer_list<Names> groups,
                                      std::initializer_list<std::span<const StandardProperty>> own = {}) {
    std::vector<PropertyEntry> entries;
    for (const Names& group : groups)
        for (std::string_view name : group) {
            const StandardProperty* found = PropertyNamed(name, own);
            if (found == nullptr) throw std::logic_error("no standard property " + std::string(name));
            entries.push_back(PropertyEntry{found, {}});
        }
    return entries;
}

Names Common() {
    Names names(std::begin(kCommonFirst), std::end(kCommonFirst));
    names.insert(names.end(), std::begin(kCommonAfter), std::end(kCommonAfter));
    return names;
}

// A scroll bar shows no text.
Names CommonWithoutFont() {
    // Dropping the six Font names closes the gap they leave: TabIndex is number 11 in a scroll bar
    // but 17 where Common is used, and a scroll bar's Value is 15.
    Names names(std::begin(kCommonFirst), std::end(kCommonFirst));
    for (std::string_view name : kCommonAfter)
        if (!name.starts_with("Font")) names.push_back(name);
    return names;
}

// What the later versions added to several classes: the client area a form's file gives, the
// link of dynamic data exchange, a data control's field.
const Names kClientArea{"ClientLeft", "ClientTop", "ClientWidth", "ClientHeight"};
const Names kLink{"LinkTopic", "LinkItem", "LinkMode", "LinkTimeout"};
const Names kData{"DataField", "DataSource"};
// A control the focus reaches: whether Tab stops at it, and its topic of the program's help.
const Names kFocus{"TabStop", "HelpContextID"};

// The events of every control that takes the focus and the keyboard, and of the mouse.
const std::vector<std::string> kFocusAndKeys{"GotFocus", "LostFocus", "KeyDown", "KeyPress", "KeyUp"};
// RaiseInputEvents raises a mouse event only for a class that lists it, so TextBox, ComboBox and
// CommandButton, which leave this group out, get no MouseDown. It asks for KeyDown alone before
// raising either KeyDown or KeyUp, so those two must stay together in the group above.
const std::vector<std::string> kMouse{"MouseDown", "MouseMove", "MouseUp"};

// The class's own events come first, then each group in the order given. The groups are passed by
// pointer and copied, so classes can share them.
std::vector<std::string> Events(std::initializer_list<std::string_view> own,
                                std::initializer_list<const std::vector<std::string>*> groups) {
    std::vector<std::string> events(own.begin(), own.end());
    for (const std::vector<std::string>* group : groups) events.insert(events.end(), group->begin(), group->end());
    return events;
}

DWORD VisibilityAndState(const Control& control) {
    DWORD style = win16::WS_CHILD;
    // Compared with 0 because a true property is stored as -1, as the form's defaults show, and
    // any nonzero value counts as true.
    if (StoredNumber(control, "Visible") != 0) style |= win16::WS_VISIBLE;
    if (StoredNumber(control, "Enabled") == 0) style |= win16::WS_DISABLED;
    return style;
}

DWORD Border(const Control& control) { return StoredNumber(control, "BorderStyle") == 1 ? win16::WS_BORDER : 0; }

// BorderStyle 0 None, 1 Fixed Single, 2 Sizable, 3 Fixed Double. A form without a border has no
// caption; a fixed double one has no minimize or maximize button.
DWORD FormStyle(const Control& control) {
    constexpr int32_t kNoBorder = 0;
    constexpr int32_t kFixedSingle = 1;
    constexpr int32_t kFixedDouble = 3;
    const int32_t border = StoredNumber(control, "BorderStyle");
    if (border == kNoBorder) return win16::WS_POPUP;
    DWORD style = win16::WS_OVERLAPPED | win16::WS_CAPTION;
    if (border != kFixedSingle) style |= win16::WS_THICKFRAME;
    if (StoredNumber(control, "ControlBox") != 0) style |= win16::WS_SYSMENU;
    if (border == kFixedDouble) return style;
    if (StoredNumber(control, "MinButton") != 0) style |= win16::WS_MINIMIZEBOX;
    if (StoredNumber(control, "MaxButton") != 0) style |= win16::WS_MAXIMIZEBOX;
    return style;
}
// An MDI form is always sizable, with all its boxes, and clips the documents in its client area;
// an MDI child lies in that area.
DWORD MdiFormStyle(const Control&) {
    return win16::WS_OVERLAPPED | win16::WS_CAPTION | win16::WS_THICKFRAME | win16::WS_SYSMENU | win16::WS_MINIMIZEBOX |
           win16::WS_MAXIMIZEBOX | win16::WS_CLIPCHILDREN;
}
// ScrollBars act on a text box of several lines only; a horizontal bar ends its word wrap.
DWORD TextBoxStyle(const Control& control) {
    constexpr int32_t kHorizontal = 1;
    constexpr int32_t kVertical = 2;
    const bool multiLine = StoredNumber(control, "MultiLine") != 0;
    const int32_t bars = multiLine ? StoredNumber(control, "ScrollBars") : 0;
    DWORD style = multiLine ? win16::ES_MULTILINE | win16::ES_AUTOVSCROLL : win16::ES_AUTOHSCROLL;
    if ((bars & kHorizontal) != 0) style |= win16::WS_HSCROLL | win16::ES_AUTOHSCROLL;
    if ((bars & kVertical) != 0) style |= win16::WS_VSCROLL;
    if (StoredNumber(control, "HideSelection") == 0) style |= win16::ES_NOHIDESEL;
    return VisibilityAndState(control) | Border(control) | win16::WS_TABSTOP | style;
}
// MultiSelect 1 Simple, 2 Extended.
DWORD ListBoxStyle(const Control& control) {
    constexpr DWORD kSelections[] = {0, win16::LBS_MULTIPLESEL, win16::LBS_EXTENDEDSEL};
    DWORD sorted = StoredNumber(control, "Sorted") != 0 ? win16::LBS_SORT : 0;
    return VisibilityAndState(control) | win16::WS_BORDER | win16::WS_VSCROLL | win16::WS_TABSTOP | win16::LBS_NOTIFY |
           sorted | kSelections[StoredNumber(control, "MultiSelect")];
}
DWORD ComboBoxStyle(const Control& control) {
    // Style 0, 1, 2: CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST.
    constexpr DWORD kComboStyles[] = {2, 1, 3};
    DWORD sorted = StoredNumber(control, "Sorted") != 0 ? win16::CBS_SORT : 0;
    return VisibilityAndState(control) | win16::WS_VSCROLL | win16::WS_TABSTOP | kComboAutoHScroll | sorted |
           kComboStyles[StoredNumber(control, "Style")];
}
DWORD PictureBoxStyle(const Control& control) { return VisibilityAndState(control) | Border(control); }
DWORD FrameStyle(const Control& control) { return VisibilityAndState(control); }
DWORD LabelStyle(const Control& control) {
    constexpr DWORD kAlignments[] = {0, win16::SS_RIGHT, win16::SS_CENTER};
    return VisibilityAndState(control) | Border(control) | kAlignments[StoredNumber(control, "Alignment")];
}
// The Default button has the heavier frame.
DWORD CommandButtonStyle(const Control& control) {
    const DWORD kind = StoredNumber(control, "Default") != 0 ? win16::BS_DEFPUSHBUTTON : win16::BS_PUSHBUTTON;
    return VisibilityAndState(control) | win16::WS_TABSTOP | kind;
}
// The host checks them itself as their Value changes, a check box with its greyed third state.
DWORD CheckBoxStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_TABSTOP | win16::BS_3STATE;
}
DWORD OptionButtonStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_TABSTOP | win16::BS_RADIOBUTTON;
}
DWORD HScrollBarStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_TABSTOP | win16::SBS_HORZ;
}
DWORD VScrollBarStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_TABSTOP | win16::SBS_VERT;
}
// The drive list is a drop-down list, the folder list a list box, both drawing their items
// with icons; the file list is a sorted list box.
DWORD DriveListStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_VSCROLL | win16::WS_TABSTOP | win16::CBS_DROPDOWNLIST |
           win16::CBS_OWNERDRAWFIXED | win16::CBS_HASSTRINGS;
}
DWORD FolderListStyle(const Control& control) {
    return VisibilityAndState(control) | win16::WS_BORDER | win16::WS_VSCROLL | win16::WS_TABSTOP | win16::LBS_NOTIFY |
           win16::LBS_OWNERDRAWFIXED | win16::LBS_HASSTRINGS;
}
DWORD FileListStyle(const Control& control) { return ListBoxStyle(control) | win16::LBS_SORT; }
// Never seen: a window only for its timer.
DWORD TimerStyle(const Control&) { return win16::WS_CHILD; }

std::vector<ControlClass> MakeClasses() {
    std::vector<ControlClass> classes;
    auto add = [&](std::string name, std::string_view windowClass, std::vector<PropertyEntry> properties,
                   std::vector<std::string> events, DWORD (*styleOf)(const Control&)) -> ControlClass& {
        ControlClass& added = classes.emplace_back();
        for (std::string_view candidate : {"Value", "Text", "Caption"})
            if (added.defaultProperty.empty() && std::ranges::any_of(properties, [&](const PropertyEntry& property) {
                    return property.Name() == candidate;
                }))
                added.defaultProperty = std::string(candidate);
        added.name = std::move(name);
        added.windowClass = std::string(windowClass);
        added.properties = std::move(properties);
        added.events = std::move(events);
        // A form, and every control that can be dragged, is a place to drop one.
        const bool dragged = std::ranges::any_of(
            added.properties, [](const PropertyEntry& property) { return property.Name() == "DragMode"; });
        if ((dragged || windowClass == kFormWindowClass || windowClass == kMdiFormWindowClass) &&
            std::ranges::find(added.events, "DragDrop") == added.events.end())
            added.events.insert(added.events.end(), {"DragDrop", "DragOver"});
        added.styleOf = styleOf;
        return added;
    };
    ControlClass& form = add(
        "Form", kFormWindowClass,
        Properties(
            {{"Name",           "BackColor",     "ForeColor", "Left",        "Top",        "Width",     "Height",
              "Enabled",        "Tag",           "Caption",   "Visible",     "FontName",   "FontBold",  "FontItalic",
              "FontStrikethru", "FontUnderline", "FontSize",  "BorderStyle", "ControlBox", "MinButton", "MaxButton"},
             kDrawing,
             kClientArea,
             kLink,
             {"Icon", "KeyPreview", "MDIChild", "WindowState", "HelpContextID", "MousePointer"}},
            {FormProperties(), LaterFormProperties()}),
        Events({"Click", "DblClick", "Load", "Unload", "QueryUnload", "Resize", "Paint", "Activate", "Deactivate"},
               {&kFocusAndKeys, &kMouse}),
        &FormStyle);
    form.isForm = form.holdsControls = true;
    form.defaultProperty.clear();  // a form's name alone is the form
    form.defaults = {{"Width", 6000},    {"Height", 4500},  {"BorderStyle", 2},
                     {"ControlBox", -1}, {"MinButton", -1}, {"MaxButton", -1}};
    form.defaults.insert(form.defaults.end(), kDrawingDefaults.begin(), kDrawingDefaults.end());

    ControlClass& mdiForm = add(
        "MDIForm", kMdiFormWindowClass,
        Properties(
            {{"Name", "BackColor", "Left", "Top", "Width", "Height", "Enabled", "Tag", "Caption", "Icon", "Visible"},
             kClientArea,
             kLink,
             {"WindowState", "HelpContextID", "MousePointer", "AutoShowChildren"}},
            {LaterFormProperties(), MdiFormProperties()}),
        Events({"Click", "DblClick", "Load", "Unload", "QueryUnload", "Resize", "Activate", "Deactivate"}, {&kMouse}),
        &MdiFormStyle);
    mdiForm.isForm = mdiForm.holdsControls = true;
    mdiForm.kind = IntrinsicKind::MdiFrame;
    mdiForm.defaultProperty.clear();
    mdiForm.defaults = {{"Width", 7500},
                        {"Height", 5700},
                        {"AutoShowChildren", -1},
                        {"BackColor", static_cast<int32_t>(win16::GetSysColor(win16::COLOR_APPWORKSPACE))}};

    ControlClass& textBox = add("TextBox", "edit",
                                Properties({Common(),
                                            kFocus,
                                            {"BorderStyle", "Text", "MultiLine"},
                                            kLink,
                                            kData,
                                            {"MaxLength", "PasswordChar", "Alignment", "ScrollBars", "HideSelection"}}),
                                Events({"Change"}, {&kFocusAndKeys}), &TextBoxStyle);
    textBox.notifications = {{win16::EN_CHANGE, "Change"}};
    textBox.defaults = {{"BorderStyle", 1}};

    ControlClass& listBox =
        add("ListBox", "listbox", Properties({Common(), kFocus, {"Sorted", "MultiSelect", "Columns"}}),
            Events({"Click", "DblClick"}, {&kFocusAndKeys, &kMouse}), &ListBoxStyle);
    listBox.defaultProperty = "Text";  // its selected item, which the window holds
    listBox.notifications = {{win16::LBN_SELCHANGE, "Click"}, {win16::LBN_DBLCLK, "DblClick"}};

    ControlClass& comboBox = add("ComboBox", "combobox", Properties({Common(), kFocus, {"Style", "Sorted", "Text"}}),
                                 Events({"Click", "Change", "DropDown"}, {&kFocusAndKeys}), &ComboBoxStyle);
    comboBox.notifications = {
        {win16::LBN_SELCHANGE, "Click"}, {win16::CBN_EDITCHANGE, "Change"}, {win16::CBN_DROPDOWN, "DropDown"}};

    ControlClass& drives =
        add("DriveListBox", "combobox", Properties({Common(), kFocus, {"Drive"}}, {FileListProperties()}),
            Events({"Change"}, {&kFocusAndKeys}), &DriveListStyle);
    drives.kind = IntrinsicKind::DriveList;
    drives.defaultProperty = "Drive";
    ControlClass& folders =
        add("DirListBox", "listbox", Properties({Common(), kFocus, {"Path"}}, {FileListProperties()}),
            Events({"Change", "Click"}, {&kFocusAndKeys, &kMouse}), &FolderListStyle);
    folders.kind = IntrinsicKind::FolderList;
    folders.defaultProperty = "Path";
    ControlClass& files =
        add("FileListBox", "listbox",
            Properties(
                {Common(),
                 kFocus,
                 {"Path", "Pattern", "FileName", "Archive", "Hidden", "Normal", "ReadOnly", "System", "MultiSelect"}},
                {FileListProperties()}),
            Events({"Click", "DblClick", "PathChange", "PatternChange"}, {&kFocusAndKeys, &kMouse}), &FileListStyle);
    files.kind = IntrinsicKind::FileList;
    files.defaultProperty = "FileName";
    files.defaults = {{"Archive", -1}, {"Normal", -1}, {"ReadOnly", -1}};

    ControlClass& pictureBox =
        add("PictureBox", kPictureWindowClass,
            Properties({Common(), kFocus, {"BorderStyle", "AutoSize", "Align"}, kDrawing, kLink}),
            Events({"Click", "DblClick", "Paint"}, {&kFocusAndKeys, &kMouse}), &PictureBoxStyle);
    pictureBox.defaultProperty = "Picture";
    pictureBox.holdsControls = true;
    pictureBox.defaultProperty = "Picture";
    pictureBox.defaults = {{"BorderStyle", 1}};
    pictureBox.defaults.insert(pictureBox.defaults.end(), kDrawingDefaults.begin(), kDrawingDefaults.end());

    ControlClass& frame = add("Frame", kFrameWindowClass, Properties({Common(), {"Caption"}}),
                              Events({"Click", "DblClick"}, {&kMouse}), &FrameStyle);
    frame.holdsControls = true;

    add("Label", "static",
        Properties(
            {Common(), {"Alignment", "BorderStyle", "Caption", "AutoSize", "WordWrap", "BackStyle"}, kLink, kData}),
        Events({"Click", "DblClick"}, {&kMouse}), &LabelStyle);

    ControlClass& button =
        add("CommandButton", "button",
            Properties({Common(), kFocus, {"Caption", "Default", "Cancel", "Value"}}, {OptionButtonProperties()}),
            Events({"Click"}, {&kFocusAndKeys}), &CommandButtonStyle);
    button.notifications = {{win16::BN_CLICKED, "Click"}};
    button.defaults = {{"BackColor", static_cast<int32_t>(kButtonFace)}};

    ControlClass& checkBox = add("CheckBox", "button",
                                 Properties({Common(), kFocus, {"Caption", "Value", "Alignment"}, kData},
                                            {CheckBoxProperties(), ChoiceProperties()}),
                                 Events({"Click"}, {&kFocusAndKeys}), &CheckBoxStyle);
    checkBox.kind = IntrinsicKind::CheckBox;

    ControlClass& optionButton = add("OptionButton", "button",
                                     Properties({Common(), kFocus, {"Caption", "Value", "Alignment"}},
                                                {OptionButtonProperties(), ChoiceProperties()}),
                                     Events({"Click", "DblClick"}, {&kFocusAndKeys}), &OptionButtonStyle);
    optionButton.kind = IntrinsicKind::OptionButton;

    for (auto [name, style] : {std::pair{"HScrollBar", &HScrollBarStyle}, std::pair{"VScrollBar", &VScrollBarStyle}}) {
        ControlClass& bar =
            add(name, "scrollbar",
                Properties({CommonWithoutFont(), kFocus, {"Value", "Min", "Max", "SmallChange", "LargeChange"}},
                           {ScrollBarProperties()}),
                Events({"Change"}, {&kFocusAndKeys}), style);
        bar.kind = IntrinsicKind::ScrollBar;
        bar.defaults = {{"Max", 32767}, {"SmallChange", 1}, {"LargeChange", 1}};
    }

    ControlClass& timer =
        add("Timer", kTimerWindowClass,
            Properties({{"Name", "Index", "Enabled", "Interval", "Left", "Top", "Tag"}}, {TimerProperties()}),
            {"Timer"}, &TimerStyle);
    timer.kind = IntrinsicKind::Timer;
    timer.defaultProperty = "Enabled";

    // Menus have no window of their own: the form's menu bar and its menus show them. Visible
    // is number 10 here too.
    ControlClass& menu = add("Menu", "",
                             Properties({{"Name", "Index", "Caption", "Checked", "Enabled", "Shortcut", "Tag",
                                          "HelpContextID", "WindowList", "Parent", "Visible"}},
                                        {MenuProperties()}),
                             {"Click"}, nullptr);
    menu.kind = IntrinsicKind::Menu;
    menu.holdsControls = true;
    menu.defaultProperty.clear();

    // The graphical controls have no window either: their containers draw them. Visible is
    // number 10 in them too.
    ControlClass& image =
        add("Image", "",
            Properties({{"Name", "Index", "Picture", "Left", "Top", "Width", "Height", "Enabled", "Tag", "Stretch",
                         "Visible", "BorderStyle", "MousePointer", "DragMode", "DragIcon", "Parent"},
                        kData},
                       {ImageProperties()}),
            Events({"Click", "DblClick", "DragDrop", "DragOver"}, {&kMouse}), nullptr);
    image.kind = IntrinsicKind::Image;
    image.defaultProperty = "Picture";
    ControlClass& shape = add("Shape", "",
                              Properties({{"Name", "Index", "BackColor", "BackStyle", "Left", "Top", "Width", "Height",
                                           "Shape", "Tag", "Visible", "BorderColor", "BorderStyle", "BorderWidth",
                                           "DrawMode", "FillColor", "FillStyle", "Parent"}},
                                         {ShapeAndLineProperties()}),
                              {}, nullptr);
    shape.kind = IntrinsicKind::Shape;
    shape.defaultProperty = "Shape";
    shape.defaults = {{"BackStyle", 0}, {"BorderStyle", 1}, {"BorderWidth", 1}, {"DrawMode", 13}, {"FillStyle", 1}};
    ControlClass& line = add("Line", "",
                             Properties({{"Name", "Index", "BorderColor", "X1", "Y1", "X2", "Y2", "BorderStyle",
                                          "BorderWidth", "Tag", "Visible", "DrawMode", "Parent"}},
                                        {ShapeAndLineProperties()}),
                             {}, nullptr);
    line.kind = IntrinsicKind::Line;
    line.defaultProperty = "Visible";
    line.defaults = {{"BorderStyle", 1}, {"BorderWidth", 1}, {"DrawMode", 13}};
    return classes;
}

}  // namespace

std::span<const ControlClass> IntrinsicClasses() {
    // The list is not changed after it is built, so pointers to its classes stay good until the
    // program ends. The first call must not come from another file's static initialiser, which
    // might run before the shared event lists above are constructed.
    static const std::vector<ControlClass> classes = MakeClasses();
    return classes;
}

}  // namespace vbhost

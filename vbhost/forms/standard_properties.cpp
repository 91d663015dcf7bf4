#include "vbhost/forms/standard_properties.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

using enum PropertyKind;
using enum PropertyAccess;
using Code = vbapi::StandardPropertyCode;

constexpr std::string_view kDragModes[] = {"0 - Manual", "1 - Automatic"};
constexpr std::string_view kBorderStyles[] = {"0 - None", "1 - Fixed Single"};
constexpr std::string_view kComboStyles[] = {"0 - Dropdown Combo", "1 - Simple Combo", "2 - Dropdown List"};
constexpr std::string_view kAlignments[] = {"0 - Left Justify", "1 - Right Justify", "2 - Center"};
constexpr std::string_view kMousePointers[] = {"0 - Default",    "1 - Arrow",    "2 - Cross",      "3 - I-Beam",
                                               "4 - Icon",       "5 - Size",     "6 - Size NE SW", "7 - Size N S",
                                               "8 - Size NW SE", "9 - Size W E", "10 - Up Arrow",  "11 - Hourglass",
                                               "12 - No Drop"};
constexpr std::string_view kAligns[] = {"0 - None", "1 - Align Top", "2 - Align Bottom"};
constexpr std::string_view kFormBorderStyles[] = {"0 - None", "1 - Fixed Single", "2 - Sizable", "3 - Fixed Double"};

// Positions and sizes are twips, 32 bits, from the top left corner of the container's client area
// (of the screen for a form). Name is the Begin line's; Parent is the form's ControlHandle;
// DragIcon is an icon handle, always 0 in this host, which has no icons. Text is the window's text,
// of an intrinsic text box as of a custom control.
constexpr std::array kStandardProperties{
    StandardProperty{Code::Name, "Name", Text, ReadOnly},
    StandardProperty{Code::Index, "Index", Integer, LoadOnly},
    StandardProperty{Code::BackColor, "BackColor", Colour, ReadWrite},
    StandardProperty{Code::ForeColor, "ForeColor", Colour, ReadWrite},
    StandardProperty{Code::Left, "Left", Twips, ReadWrite},
    StandardProperty{Code::Top, "Top", Twips, ReadWrite},
    StandardProperty{Code::Width, "Width", Twips, ReadWrite},
    StandardProperty{Code::Height, "Height", Twips, ReadWrite},
    StandardProperty{Code::Enabled, "Enabled", Boolean, ReadWrite},
    StandardProperty{Code::Visible, "Visible", Boolean, ReadWrite},
    StandardProperty{Code::FontName, "FontName", Text, ReadWrite},
    StandardProperty{Code::FontBold, "FontBold", Boolean, ReadWrite},
    StandardProperty{Code::FontItalic, "FontItalic", Boolean, ReadWrite},
    StandardProperty{Code::FontStrikethru, "FontStrikethru", Boolean, ReadWrite},
    StandardProperty{Code::FontUnderline, "FontUnderline", Boolean, ReadWrite},
    StandardProperty{Code::FontSize, "FontSize", Integer, ReadWrite},
    StandardProperty{Code::TabIndex, "TabIndex", Integer, ReadWrite},
    StandardProperty{Code::Parent, "Parent", Long, ReadOnly},
    StandardProperty{Code::DragMode, "DragMode", Enumerated, ReadWrite, kDragModes},
    StandardProperty{Code::DragIcon, "DragIcon", Integer, ReadOnly},
    StandardProperty{Code::Tag, "Tag", Text, ReadWrite},
    StandardProperty{Code::Text, "Text", Text, ReadWrite},
    StandardProperty{Code::Caption, "Caption", Text, ReadWrite},
    StandardProperty{Code::MousePointer, "MousePointer", Enumerated, ReadWrite, kMousePointers},
    StandardProperty{Code::TabStop, "TabStop", Boolean, ReadWrite},
    StandardProperty{Code::HelpContextID, "HelpContextID", Long, ReadWrite},
    StandardProperty{Code::Align, "Align", Enumerated, ReadWrite, kAligns},
    StandardProperty{kHostOnly, "BorderStyle", Enumerated, LoadOnly, kBorderStyles},
    StandardProperty{kHostOnly, "MultiLine", Boolean, LoadOnly},
    StandardProperty{kHostOnly, "Sorted", Boolean, LoadOnly},
    StandardProperty{kHostOnly, "Style", Enumerated, LoadOnly, kComboStyles},
    StandardProperty{kHostOnly, "Alignment", Enumerated, LoadOnly, kAlignments},
};

// A form's own: its frame and its caption's boxes, fixed when its window is made.
constexpr std::array kFormProperties{
    StandardProperty{kHostOnly, "BorderStyle", Enumerated, LoadOnly, kFormBorderStyles},
    StandardProperty{kHostOnly, "ControlBox", Boolean, LoadOnly},
    StandardProperty{kHostOnly, "MinButton", Boolean, LoadOnly},
    StandardProperty{kHostOnly, "MaxButton", Boolean, LoadOnly},
};

constexpr std::string_view kScaleModes[] = {"0 - User",      "1 - Twip", "2 - Point",      "3 - Pixel",
                                            "4 - Character", "5 - Inch", "6 - Millimeter", "7 - Centimeter"};
constexpr std::string_view kDrawStyles[] = {"0 - Solid",        "1 - Dash",        "2 - Dot",         "3 - Dash-Dot",
                                            "4 - Dash-Dot-Dot", "5 - Transparent", "6 - Inside Solid"};
constexpr std::string_view kFillStyles[] = {"0 - Solid",         "1 - Transparent",     "2 - Horizontal Line",
                                            "3 - Vertical Line", "4 - Upward Diagonal", "5 - Downward Diagonal",
                                            "6 - Cross",         "7 - Diagonal Cross"};

// What a form or picture box draws with: DrawMode is a binary raster operation, 1 (Blackness) to
// 16 (Whiteness); the scale is in ScaleMode's units, a user scale's own for ScaleMode 0.
constexpr std::array kDrawingProperties{
    StandardProperty{kHostOnly, "AutoRedraw", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "ClipControls", Boolean, LoadOnly},
    StandardProperty{kHostOnly, "DrawMode", Integer, ReadWrite, {}, 1, 16},
    StandardProperty{kHostOnly, "DrawStyle", Enumerated, ReadWrite, kDrawStyles},
    StandardProperty{kHostOnly, "DrawWidth", Integer, ReadWrite, {}, 1, 32767},
    StandardProperty{kHostOnly, "FillColor", Colour, ReadWrite},
    StandardProperty{kHostOnly, "FillStyle", Enumerated, ReadWrite, kFillStyles},
    StandardProperty{kHostOnly, "FontTransparent", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "Picture", Picture, ReadWrite},
    StandardProperty{kHostOnly, "ScaleMode", Enumerated, ReadWrite, kScaleModes},
    StandardProperty{kHostOnly, "ScaleLeft", Single, ReadWrite},
    StandardProperty{kHostOnly, "ScaleTop", Single, ReadWrite},
    StandardProperty{kHostOnly, "ScaleWidth", Single, ReadWrite},
    StandardProperty{kHostOnly, "ScaleHeight", Single, ReadWrite},
    // A form's picture when it is minimized; a picture box's size follows its picture.
    StandardProperty{kHostOnly, "Icon", Picture, ReadWrite},
    StandardProperty{kHostOnly, "AutoSize", Boolean, ReadWrite},
};

constexpr std::string_view kCheckValues[] = {"0 - Unchecked", "1 - Checked", "2 - Grayed"};

constexpr std::array kCheckBoxProperties{StandardProperty{kHostOnly, "Value", Enumerated, ReadWrite, kCheckValues}};
constexpr std::array kOptionButtonProperties{StandardProperty{kHostOnly, "Value", Boolean, ReadWrite}};
constexpr std::array kScrollBarProperties{
    StandardProperty{kHostOnly, "Value", Integer, ReadWrite},
    StandardProperty{kHostOnly, "Min", Integer, ReadWrite},
    StandardProperty{kHostOnly, "Max", Integer, ReadWrite},
    StandardProperty{kHostOnly, "SmallChange", Integer, ReadWrite, {}, 1, 32767},
    StandardProperty{kHostOnly, "LargeChange", Integer, ReadWrite, {}, 1, 32767},
};
constexpr std::array kTimerProperties{StandardProperty{kHostOnly, "Interval", Long, ReadWrite, {}, 0, 65535}};
constexpr std::array kFileListProperties{
    StandardProperty{kHostOnly, "Drive", Text, ReadWrite},
    StandardProperty{kHostOnly, "Path", Text, ReadWrite},
    StandardProperty{kHostOnly, "Pattern", Text, ReadWrite},
    StandardProperty{kHostOnly, "FileName", Text, ReadWrite},
    StandardProperty{kHostOnly, "Archive", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "Hidden", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "Normal", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "ReadOnly", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "System", Boolean, ReadWrite},
};
constexpr std::array kMdiFormProperties{StandardProperty{kHostOnly, "AutoShowChildren", Boolean, ReadWrite}};
constexpr std::array kMenuProperties{
    StandardProperty{kHostOnly, "Checked", Boolean, ReadWrite},
    StandardProperty{kHostOnly, "Shortcut", Text, LoadOnly, {}, INT32_MIN, INT32_MAX, true},
    StandardProperty{kHostOnly, "WindowList", Boolean, LoadOnly},
};

const StandardProperty* Named(std::span<const StandardProperty> properties, std::string_view name) {
    auto found = std::ranges::find_if(properties, [&](const StandardProperty& p) { return SameName(p.name, name); });
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace

win16::WORD ValueWidth(PropertyKind kind) {
    switch (kind) {
    case Integer:
    case Boolean:
    case Enumerated:
    case Picture: return 16;
    case Text:
    case Long:
    case Colour:
    case Twips:
    case Single: return 32;
    }
    return 32;
}

std::span<const StandardProperty> StandardProperties() { return kStandardProperties; }

const StandardProperty* StandardPropertyOfCode(vbapi::StandardPropertyCode code) {
    if (code == kHostOnly) return nullptr;
    auto found = std::ranges::find(kStandardProperties, code, &StandardProperty::code);
    return found == kStandardProperties.end() ? nullptr : &*found;
}

const StandardProperty* StandardPropertyNamed(std::string_view name, std::span<const StandardProperty> own) {
    for (std::span<const StandardProperty> table : {own, std::span<const StandardProperty>(kStandardProperties),
                                                    std::span<const StandardProperty>(kDrawingProperties)})
        if (const StandardProperty* found = Named(table, name)) return found;
    return nullptr;
}

std::span<const StandardProperty> FormProperties() { return kFormProperties; }
std::span<const StandardProperty> DrawingProperties() { return kDrawingProperties; }
std::span<const StandardProperty> CheckBoxProperties() { return kCheckBoxProperties; }
std::span<const StandardProperty> OptionButtonProperties() { return kOptionButtonProperties; }
std::span<const StandardProperty> ScrollBarProperties() { return kScrollBarProperties; }
std::span<const StandardProperty> TimerProperties() { return kTimerProperties; }
std::span<const StandardProperty> MenuProperties() { return kMenuProperties; }
std::span<const StandardProperty> FileListProperties() { return kFileListProperties; }
std::span<const StandardProperty> MdiFormProperties() { return kMdiFormProperties; }

std::string_view StandardEventName(win16::INT16 code) {
    constexpr std::string_view kNames[] = {"Click",    "DblClick", "DragDrop",  "DragOver",  "GotFocus",  "KeyDown",
                                           "KeyPress", "KeyUp",    "LostFocus", "MouseDown", "MouseMove", "MouseUp"};
    const int position = -1 - code;
    return position >= 0 && position < static_cast<int>(std::size(kNames)) ? kNames[position] : "";
}

}  // namespace vbhost

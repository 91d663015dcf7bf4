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
    StandardProperty{kHostOnly, "BorderStyle", Enumerated, LoadOnly, kBorderStyles},
    StandardProperty{kHostOnly, "Caption", Text, ReadWrite},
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
    const StandardProperty* found = Named(own, name);
    return found != nullptr ? found : Named(kStandardProperties, name);
}

std::span<const StandardProperty> FormProperties() { return kFormProperties; }
std::span<const StandardProperty> CheckBoxProperties() { return kCheckBoxProperties; }
std::span<const StandardProperty> OptionButtonProperties() { return kOptionButtonProperties; }
std::span<const StandardProperty> ScrollBarProperties() { return kScrollBarProperties; }
std::span<const StandardProperty> TimerProperties() { return kTimerProperties; }

std::string_view StandardEventName(win16::INT16 code) { return code == -1 ? "Click" : ""; }

}  // namespace vbhost

// The host's standard properties and events: what each code in a class record's lists stands for,
// with the kind of its value, and the properties that only the intrinsic controls have (no code).
//
// HostGetProperty writes a value in its kind's width: 16 bits for Integer, Boolean and enumerated
// values and pictures, 32 bits for Long, colour, twips and Single values (a Single kept as its
// bits), and for a text a 32-bit PropertyText.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "vbapi/host_interface.h"
#include "win16/types.h"

namespace vbhost {

// A Single keeps its bits in the value's 32. A Picture is the handle of a picture the host holds,
// 0 for none; one from the form's stash is given as its file's bytes, which it keeps.
enum class PropertyKind { Text, Integer, Long, Boolean, Enumerated, Colour, Twips, Single, Picture };

enum class PropertyAccess {
    ReadWrite,
    LoadOnly,  // only a form file sets it: it shapes the window when the window is made
    ReadOnly,  // the host keeps it up to date; nothing assigns it
    FileOnly,  // only a form file has it, to shape the window; the program sees no such property
};

// A property of the intrinsic controls only, which no class record can name.
constexpr vbapi::StandardPropertyCode kHostOnly{0};

struct StandardProperty {
    vbapi::StandardPropertyCode code;  // as in a class record's property list
    std::string_view name;
    PropertyKind kind;
    PropertyAccess access;
    std::span<const std::string_view> enumeration = {};  // the texts of values 0, 1, ...
    // A number's range, where it is narrower than its kind's.
    int32_t lowest = INT32_MIN;
    int32_t highest = INT32_MAX;
    // A text the form file writes without quotes, as a menu's Shortcut (^O, {F5}).
    bool bare = false;
};

// Bits that HostGetProperty writes for a value of the kind.
win16::WORD ValueWidth(PropertyKind kind);

std::span<const StandardProperty> StandardProperties();
// nullptr when the host has no such code.
const StandardProperty* StandardPropertyOfCode(vbapi::StandardPropertyCode code);
// By name, without regard to case: among a class's own properties first, then the standard ones
// and those of drawing; nullptr for none.
const StandardProperty* StandardPropertyNamed(std::string_view name, std::span<const StandardProperty> own = {});

// Properties whose values differ by class. A form's BorderStyle has values of its own, and it
// alone has ControlBox, MinButton and MaxButton.
std::span<const StandardProperty> FormProperties();
// What forms and picture boxes draw with: AutoRedraw, ClipControls, DrawMode, DrawStyle,
// DrawWidth, FillColor, FillStyle, FontTransparent, Picture, the ScaleMode and its ScaleLeft,
// ScaleTop, ScaleWidth and ScaleHeight; a form's Icon and a picture box's AutoSize.
std::span<const StandardProperty> DrawingProperties();
// Value: a check box's 0 Unchecked, 1 Checked, 2 Grayed; an option button's Boolean; a scroll
// bar's Integer, with its Min, Max, SmallChange and LargeChange.
std::span<const StandardProperty> CheckBoxProperties();
std::span<const StandardProperty> OptionButtonProperties();
std::span<const StandardProperty> ScrollBarProperties();
// A timer's Interval, milliseconds from 0 (no Timer events) to 65535.
std::span<const StandardProperty> TimerProperties();
// A menu's Checked, its Shortcut (the key as the form file writes it: ^O, {F5}, +^{F2}) and its
// WindowList (it lists an MDI form's children).
std::span<const StandardProperty> MenuProperties();
// The drive, folder and file lists': Drive, Path, Pattern (*.* by default, several joined by ;),
// FileName, and the attributes of the files a file list shows.
std::span<const StandardProperty> FileListProperties();
// An MDI form's AutoShowChildren: a child loaded shows at once.
std::span<const StandardProperty> MdiFormProperties();

// The standard events by code, -1 Click to -12 MouseUp; empty for a code the host lacks.
std::string_view StandardEventName(win16::INT16 code);

}  // namespace vbhost

// The numbers under which the control files of the time kept their controls' properties in binary
// forms, as the files saved with them show (docs/binary-formats.md gives the evidence for each).
// A number no study file establishes is left out, so that reading it fails rather than guesses.
#include <algorithm>
#include <array>

#include "vbhost/forms/binary_classes.h"
#include "vbhost/source_text.h"

namespace vbhost {

namespace {

using enum BinaryEncoding;

// The 3-D panel's list puts its own properties after a standard part unlike the others'.
constexpr BinaryProperty kPanel[] = {
    {0x01, "Index", Word},       {0x03, "BackColor", Colour}, {0x04, "Left", Position16},   {0x08, "Enabled", Boolean},
    {0x09, "Visible", Boolean},  {0x0D, "TabIndex", Word},    {0x0F, "Caption", Text},      {0x10, "FontName", Font},
    {0x16, "ForeColor", Colour}, {0x17, "BevelWidth", Word},  {0x18, "BorderWidth", Word},  {0x19, "BevelOuter", Byte},
    {0x1A, "BevelInner", Byte},  {0x1E, "FloodType", Byte},   {0x23, "Font3D", Byte, true}, {0x24, "Alignment", Byte},
};

// The 3-D frame, button, check box and option button share the numbers up to TabIndex.
constexpr BinaryProperty kFrame[] = {
    {0x01, "Index", Word},   {0x03, "ForeColor", Colour}, {0x04, "Left", Position16}, {0x08, "Enabled", Boolean},
    {0x0B, "Caption", Text}, {0x0C, "FontName", Font},    {0x14, "TabIndex", Word},   {0x19, "Font3D", Byte, true},
};

constexpr BinaryProperty kCommand[] = {
    {0x01, "Index", Word},    {0x03, "ForeColor", Colour},  {0x04, "Left", Position16}, {0x08, "Enabled", Boolean},
    {0x0B, "Caption", Text},  {0x0C, "FontName", Font},     {0x14, "TabIndex", Word},   {0x17, "Picture", Picture},
    {0x1B, "AutoSize", Byte}, {0x1D, "Font3D", Byte, true},
};

constexpr BinaryProperty kChoice[] = {
    {0x01, "Index", Word},     {0x03, "ForeColor", Colour}, {0x04, "Left", Position16},   {0x08, "Enabled", Boolean},
    {0x0B, "Caption", Text},   {0x0C, "FontName", Font},    {0x14, "TabIndex", Word},     {0x15, "TabStop", Boolean},
    {0x17, "Alignment", Byte}, {0x18, "Value", Boolean},    {0x1A, "Font3D", Byte, true},
};

constexpr BinaryProperty kSpin[] = {
    {0x01, "Index", Word},           {0x02, "Left", Position16}, {0x0C, "Tag", Text},
    {0x0F, "BorderThickness", Word}, {0x14, "Delay", Word},
};

constexpr BinaryProperty kCommonDialog[] = {
    {0x05, "DialogTitle", Text},    {0x06, "Filter", Text},   {0x08, "DefaultExt", Text},   {0x0B, "Flags", Long},
    {0x1A, "CancelError", Boolean}, {0x1F, "HelpFile", Text}, {0x25, "Left", IconPosition},
};

constexpr BinaryProperty kPictureClip[] = {
    {0x06, "Picture", Picture},
    {0x07, "Rows", Word},
    {0x08, "Cols", Word},
    {0x11, "Left", Position32},
};

// Each button's Visible, then its Enabled; the files tell only three of the nine buttons apart.
constexpr BinaryProperty kMmControl[] = {
    {0x07, "Left", Position16},     {0x0A, "TabIndex", Word},       {0x10, "AutoEnable", Boolean},
    {0x13, "PlayVisible", Boolean}, {0x14, "PlayEnabled", Boolean}, {0x17, "StopVisible", Boolean},
    {0x18, "StopEnabled", Boolean}, {0x1F, "PrevVisible", Boolean}, {0x20, "PrevEnabled", Boolean},
};

constexpr BinaryProperty kGrid[] = {
    {0x04, "Left", Position16},
    {0x10, "TabIndex", Word},
    {0x17, "Rows", Word},
    {0x18, "Cols", Word},
};

constexpr std::array kCustomClasses{
    BinaryClass{kCustomClassCode, "SSPanel", kPanel},
    BinaryClass{kCustomClassCode, "SSFrame", kFrame},
    BinaryClass{kCustomClassCode, "SSCommand", kCommand},
    BinaryClass{kCustomClassCode, "SSCheck", kChoice},
    BinaryClass{kCustomClassCode, "SSOption", kChoice},
    BinaryClass{kCustomClassCode, "SpinButton", kSpin},
    BinaryClass{kCustomClassCode, "CommonDialog", kCommonDialog},
    BinaryClass{kCustomClassCode, "PictureClip", kPictureClip},
    BinaryClass{kCustomClassCode, "MMControl", kMmControl},
    BinaryClass{kCustomClassCode, "Grid", kGrid},
};

}  // namespace

const BinaryClass* BinaryCustomClassNamed(std::string_view name) {
    auto found = std::ranges::find_if(kCustomClasses, [&](const BinaryClass& c) { return SameName(c.name, name); });
    return found == kCustomClasses.end() ? nullptr : &*found;
}

}  // namespace vbhost

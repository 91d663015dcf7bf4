#include "vbhost/forms/binary_classes.h"

#include <algorithm>
#include <array>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

using enum BinaryEncoding;

constexpr BinaryProperty kForm[] = {
    {0x00, "Caption", Text},
    {0x03, "BackColor", Colour},
    {0x04, "ForeColor", Colour},
    {0x05, "Left", Position32},
    {0x09, "Enabled", Boolean},
    {0x0A, "Visible", Boolean},
    {0x0B, "MousePointer", Byte},
    {0x0C, "FontName", Font},
    {0x19, "AutoRedraw", DrawingFlags},
    {0x1C, "DrawWidth", Word},
    {0x1D, "FillStyle", Byte},
    {0x21, "Picture", Picture},
    {0x22, "BorderStyle", Byte, true},
    {0x23, "Icon", Picture},
    {0x24, "LinkTopic", Text},
    {0x25, "LinkMode", Byte},
    {0x26, "MaxButton", Boolean, true},
    {0x27, "MinButton", Boolean, true},
    {0x28, "ControlBox", Boolean, true},
    {0x2E, "FontTransparent", Boolean},
    {0x30, "MDIChild", Boolean, true},
    {0x31, "KeyPreview", Boolean},
    {0x33, "HelpContextID", Long},
    {0x35, "Left", RestoreBounds},
    {0x36, "Top", RestoreBounds},
    {0x37, "Width", RestoreBounds},
    {0x38, "Height", RestoreBounds},
};

constexpr BinaryProperty kMdiForm[] = {
    {0x00, "Caption", Text},        {0x05, "Left", Position32},      {0x23, "Icon", Picture},
    {0x24, "LinkTopic", Text},      {0x35, "Left", RestoreBounds},   {0x36, "Top", RestoreBounds},
    {0x37, "Width", RestoreBounds}, {0x38, "Height", RestoreBounds},
};

constexpr BinaryProperty kPictureBox[] = {
    {0x01, "BackColor", Colour},
    {0x02, "Index", Word},
    {0x03, "Picture", Picture},
    {0x04, "ForeColor", Colour},
    {0x05, "Left", Position16},
    {0x09, "Enabled", Boolean},
    {0x0A, "Visible", Boolean},
    {0x0C, "FontName", Font},
    {0x12, "TabIndex", Word},
    {0x1A, "AutoRedraw", DrawingFlags},
    {0x1D, "DrawWidth", Word},
    {0x1E, "FillStyle", Byte},
    {0x1F, "FillColor", Colour},
    {0x20, "DrawMode", Byte},
    {0x23, "AutoSize", Boolean},
    {0x24, "BorderStyle", Byte},
    {0x2A, "DragMode", Byte},
    {0x2D, "TabStop", Boolean},
    {0x30, "ClipControls", Boolean, true},
};

constexpr BinaryProperty kLabel[] = {
    {0x00, "Caption", Text},     {0x02, "Index", Word},      {0x03, "BackColor", Colour}, {0x04, "ForeColor", Colour},
    {0x05, "Left", Position16},  {0x09, "Enabled", Boolean}, {0x0A, "Visible", Boolean},  {0x0B, "MousePointer", Byte},
    {0x0C, "FontName", Font},    {0x12, "TabIndex", Word},   {0x13, "BorderStyle", Byte}, {0x14, "Alignment", Byte},
    {0x1E, "WordWrap", Boolean},
};

constexpr BinaryProperty kTextBox[] = {
    {0x01, "Index", Word},
    {0x02, "BackColor", Colour},
    {0x03, "ForeColor", Colour},
    {0x04, "Left", Position16},
    {0x08, "Enabled", Boolean},
    {0x09, "Visible", Boolean},
    {0x0A, "MousePointer", Byte},
    {0x0B, "Text", Text},
    {0x0C, "FontName", Font},
    {0x12, "TabIndex", Word},
    {0x17, "MultiLine", Boolean, true},
    {0x18, "ScrollBars", Byte, true},
    {0x20, "TabStop", Boolean},
    {0x25, "MaxLength", Long},
};

constexpr BinaryProperty kFrame[] = {
    {0x00, "Caption", Text},     {0x02, "Index", Word},      {0x03, "BackColor", Colour},
    {0x04, "ForeColor", Colour}, {0x05, "Left", Position16}, {0x09, "Enabled", Boolean},
    {0x0A, "Visible", Boolean},  {0x0C, "FontName", Font},   {0x12, "TabIndex", Word},
};

constexpr BinaryProperty kCommandButton[] = {
    {0x00, "Caption", Text},    {0x02, "Index", Word},      {0x03, "BackColor", Colour},  {0x04, "Left", Position16},
    {0x08, "Enabled", Boolean}, {0x09, "Visible", Boolean}, {0x0A, "MousePointer", Byte}, {0x0B, "FontName", Font},
    {0x11, "TabIndex", Word},   {0x13, "Default", Boolean}, {0x14, "Cancel", Boolean},    {0x1B, "HelpContextID", Long},
};

constexpr BinaryProperty kCheckBox[] = {
    {0x00, "Caption", Text},    {0x02, "Index", Word},      {0x03, "BackColor", Colour}, {0x04, "ForeColor", Colour},
    {0x05, "Left", Position16}, {0x09, "Enabled", Boolean}, {0x0A, "Visible", Boolean},  {0x0C, "FontName", Font},
    {0x12, "TabIndex", Word},   {0x13, "Value", Byte},
};

constexpr BinaryProperty kComboBox[] = {
    {0x01, "Index", Word},  {0x04, "Left", Position16}, {0x08, "Enabled", Boolean},
    {0x0B, "Text", NoText}, {0x12, "TabIndex", Word},   {0x1F, "Style", Byte, true},
};

constexpr BinaryProperty kListBox[] = {
    {0x01, "Index", Word},       {0x04, "Left", Position16},    {0x08, "Enabled", Boolean},
    {0x0B, "FontName", Font},    {0x11, "TabIndex", Word},      {0x15, "Sorted", Boolean, true},
    {0x19, "DragIcon", Picture}, {0x1C, "Columns", Word, true}, {0x1D, "MultiSelect", Byte, true},
};

constexpr BinaryProperty kScrollBar[] = {
    {0x01, "Index", Word},       {0x02, "Left", Position16},  {0x06, "Enabled", Boolean},
    {0x09, "TabIndex", Word},    {0x0A, "Min", Word},         {0x0B, "Max", Word},
    {0x0C, "SmallChange", Word}, {0x0D, "LargeChange", Word}, {0x0E, "Value", Word},
};

constexpr BinaryProperty kTimer[] = {
    {0x01, "Index", Word}, {0x02, "Enabled", Boolean}, {0x03, "Interval", Long},
    {0x07, "Left", Long},  {0x08, "Top", Long},
};

constexpr BinaryProperty kDriveOrDirectoryList[] = {
    {0x01, "Index", Word},
    {0x04, "Left", Position16},
    {0x0B, "TabIndex", Word},
};

constexpr BinaryProperty kFileList[] = {
    {0x01, "Index", Word},    {0x04, "Left", Position16}, {0x08, "Enabled", Boolean},        {0x09, "Visible", Boolean},
    {0x0B, "TabIndex", Word}, {0x0D, "Pattern", Text},    {0x24, "MultiSelect", Byte, true},
};

constexpr BinaryProperty kShape[] = {
    {0x01, "Index", Word},
    {0x04, "Left", Position16},
    {0x0F, "FillColor", Colour},
    {0x11, "FillStyle", Byte},
};

constexpr BinaryProperty kLine[] = {
    {0x01, "Index", Word}, {0x02, "BorderColor", Colour}, {0x03, "X1", Long}, {0x04, "Y1", Long}, {0x05, "X2", Long},
    {0x06, "Y2", Long},
};

constexpr BinaryProperty kImage[] = {
    {0x01, "Index", Word},      {0x02, "Picture", Picture},   {0x03, "Left", Position16}, {0x07, "Enabled", Boolean},
    {0x08, "Visible", Boolean}, {0x09, "MousePointer", Byte}, {0x0A, "Stretch", Boolean}, {0x0D, "DragIcon", Picture},
    {0x0E, "Tag", Text},        {0x0F, "BorderStyle", Byte},
};

constexpr BinaryProperty kMenu[] = {
    {0x01, "Index", Word},         {0x02, "Visible", Boolean},    {0x03, "Caption", Text},
    {0x04, "Checked", Boolean},    {0x05, "Enabled", Boolean},    {0x08, "Shortcut", Word},
    {0x0B, "WindowList", Boolean}, {0x0C, "HelpContextID", Long},
};

constexpr std::array kClasses{
    BinaryClass{0x00, "PictureBox", kPictureBox},
    BinaryClass{0x01, "Label", kLabel},
    BinaryClass{0x02, "TextBox", kTextBox},
    BinaryClass{0x03, "Frame", kFrame},
    BinaryClass{0x04, "CommandButton", kCommandButton},
    BinaryClass{0x05, "CheckBox", kCheckBox},
    BinaryClass{0x07, "ComboBox", kComboBox},
    BinaryClass{0x08, "ListBox", kListBox},
    BinaryClass{0x09, "HScrollBar", kScrollBar},
    BinaryClass{0x0A, "VScrollBar", kScrollBar},
    BinaryClass{0x0B, "Timer", kTimer},
    BinaryClass{0x0D, "Form", kForm},
    BinaryClass{0x10, "DriveListBox", kDriveOrDirectoryList},
    BinaryClass{0x11, "DirListBox", kDriveOrDirectoryList},
    BinaryClass{0x12, "FileListBox", kFileList},
    BinaryClass{0x13, "Menu", kMenu},
    BinaryClass{0x14, "MDIForm", kMdiForm},
    BinaryClass{0x16, "Shape", kShape},
    BinaryClass{0x17, "Line", kLine},
    BinaryClass{0x18, "Image", kImage},
};

}  // namespace

const BinaryClass* BinaryClassOfCode(uint8_t code) {
    auto found = std::ranges::find(kClasses, code, &BinaryClass::code);
    return found == kClasses.end() ? nullptr : &*found;
}

const BinaryClass* BinaryClassNamed(std::string_view name) {
    auto found = std::ranges::find_if(kClasses, [&](const BinaryClass& c) { return SameName(c.name, name); });
    return found == kClasses.end() ? BinaryCustomClassNamed(name) : &*found;
}

const BinaryProperty* FindBinaryProperty(const BinaryClass& binaryClass, uint8_t number) {
    auto found = std::ranges::find(binaryClass.properties, number, &BinaryProperty::number);
    return found == binaryClass.properties.end() ? nullptr : &*found;
}

}  // namespace vbhost

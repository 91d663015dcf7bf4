#include "vbhost/forms/form_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

#include "vbhost/forms/binary_classes.h"
#include "vbhost/source_text.h"
#include "vbx/control_libraries.h"

namespace vbhost {

namespace {

constexpr size_t kNameWidth = 16;
// What Visual Basic's window frame took on a VGA screen with small fonts, in twips.
constexpr int32_t kFrameSide = 60;
constexpr int32_t kFrameAbove = 345;
constexpr int32_t kFrameBelow = 60;
constexpr int32_t kMenuBar = 285;
constexpr int32_t kPictureBorder = 30;

struct Enumeration {
    std::string_view property;
    std::string_view classes;  // empty: any class; else the classes it is for, between spaces
    std::array<std::string_view, 17> names;
};

constexpr Enumeration kEnumerations[] = {
    {"BorderStyle", " Form MDIForm ", {"None", "Fixed Single", "Sizable", "Fixed Double"}},
    {"BorderStyle", "", {"None", "Fixed Single"}},
    {"Alignment", "", {"Left Justify", "Right Justify", "Center"}},
    {"ScrollBars", "", {"None", "Horizontal", "Vertical", "Both"}},
    {"MultiSelect", "", {"None", "Simple", "Extended"}},
    {"Style", " ComboBox ", {"Dropdown Combo", "Simple Combo", "Dropdown List"}},
    {"Value", " CheckBox ", {"Unchecked", "Checked", "Grayed"}},
    {"LinkMode", " Form ", {"None", "Source"}},
    {"LinkMode", "", {"None", "Automatic", "Manual", "Notify"}},
    {"MousePointer",
     "",
     {"Default", "Arrow", "Cross", "I-Beam", "Icon", "Size", "Size NE SW", "Size N S", "Size NW SE", "Size W E",
      "Up Arrow", "Hourglass", "No Drop"}},
    {"FillStyle",
     "",
     {"Solid", "Transparent", "Horizontal Line", "Vertical Line", "Upward Diagonal", "Downward Diagonal", "Cross",
      "Diagonal Cross"}},
    {"DrawMode",
     "",
     {"", "Blackness", "Not Merge Pen", "Mask Not Pen", "Not Copy Pen", "Mask Pen Not", "Invert", "Xor Pen",
      "Not Mask Pen", "Mask Pen", "Not Xor Pen", "Nop", "Merge Not Pen", "Copy Pen", "Merge Pen Not", "Merge Pen",
      "Whiteness"}},
    {"DrawStyle", "", {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot", "Invisible", "Inside Solid"}},
    {"DragMode", "", {"Manual", "Automatic"}},
    {"WindowState", "", {"Normal", "Minimized", "Maximized"}},
    {"ScaleMode", "", {"User", "Twip", "Point", "Pixel", "Character", "Inch", "Millimeter", "Centimeter"}},
    {"Align", "", {"None", "Align Top", "Align Bottom"}},
    {"BackStyle", "", {"Transparent", "Opaque"}},
    {"Shape", "", {"Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square"}},
};

constexpr std::string_view kBooleans[] = {
    "AutoRedraw",    "AutoSize",   "Cancel",    "Checked",    "ClipControls",   "ControlBox",
    "Default",       "Enabled",    "FontBold",  "FontItalic", "FontStrikethru", "FontTransparent",
    "FontUnderline", "KeyPreview", "MaxButton", "MDIChild",   "MinButton",      "MultiLine",
    "Sorted",        "Stretch",    "TabStop",   "Visible",    "WindowList",     "WordWrap",
};

bool IsForm(const ControlBlock& block) {
    return SameName(block.className, "Form") || SameName(block.className, "MDIForm");
}

std::optional<int32_t> Number(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A custom control's own property as its control file lists it.
const vbapi::PropertyDescription* CustomProperty(std::string_view className, std::string_view property) {
    for (const vbapi::ControlLibrary& library : vbx::ControlLibraries())
        for (const vbapi::ClassDescription* description : library.classes) {
            if (!SameName(description->windowClassName, className)) continue;
            for (const vbapi::PropertyDescription& own : description->members->properties)
                if (SameName(own.name, property)) return &own;
        }
    return nullptr;
}

bool IsIntrinsic(const ControlBlock& block) {
    const BinaryClass* binaryClass = BinaryClassNamed(block.className);
    return binaryClass != nullptr && binaryClass->code != kCustomClassCode;
}

std::optional<std::string_view> BooleanName(int32_t value) {
    if (value == -1) return "True";
    if (value == 0) return "False";
    return std::nullopt;
}

// What a custom control's own list names a value: True or False, or the text after "N - ".
std::optional<std::optional<std::string_view>> CustomValueName(const ControlBlock& block, const PropertyLine& line,
                                                               int32_t value) {
    if (IsIntrinsic(block)) return std::nullopt;
    const vbapi::PropertyDescription* property = CustomProperty(block.className, line.name);
    if (property == nullptr) return std::nullopt;
    const auto type = static_cast<vbapi::PropertyType>(property->flags & vbapi::kPropertyTypeMask);
    if (type == vbapi::PropertyType::Boolean) return BooleanName(value);
    if (type != vbapi::PropertyType::Enumerated || value < 0 ||
        static_cast<size_t>(value) >= property->enumerationTexts.size())
        return std::optional<std::string_view>();
    const std::string_view text = property->enumerationTexts[static_cast<size_t>(value)];
    const size_t dash = text.find(" - ");
    return dash == std::string_view::npos ? std::optional<std::string_view>() : text.substr(dash + 3);
}

std::optional<std::string_view> ValueName(const ControlBlock& block, const PropertyLine& line) {
    const std::optional<int32_t> value = Number(line.value);
    if (!value) return std::nullopt;
    if (std::optional<std::optional<std::string_view>> custom = CustomValueName(block, line, *value)) return *custom;
    if (std::ranges::any_of(kBooleans, [&](std::string_view name) { return SameName(name, line.name); }))
        return BooleanName(*value);
    const std::string classTag = " " + block.className + " ";
    for (const Enumeration& enumeration : kEnumerations) {
        if (!SameName(enumeration.property, line.name)) continue;
        if (!enumeration.classes.empty() && enumeration.classes.find(classTag) == std::string_view::npos) continue;
        if (*value < 0 || static_cast<size_t>(*value) >= enumeration.names.size()) return std::nullopt;
        const std::string_view name = enumeration.names[*value];
        return name.empty() ? std::nullopt : std::optional(name);
    }
    return std::nullopt;
}

std::optional<int32_t> NumberOf(const ControlBlock& block, std::string_view name) {
    auto found = std::ranges::find_if(block.properties, [&](const PropertyLine& p) { return SameName(p.name, name); });
    if (found == block.properties.end()) return std::nullopt;
    return Number(found->value);
}

bool HasMenu(const ControlBlock& block) {
    return std::ranges::any_of(block.children,
                               [](const ControlBlock& child) { return SameName(child.className, "Menu"); });
}

// A size in twips in the units of a ScaleMode (1 twips, 2 points, 3 VGA pixels, 4 characters of
// 120 by 240 twips, 5 inches, 6 millimetres, 7 centimetres), as a Single is written.
std::string ScaleText(int32_t twips, int32_t scaleMode, bool across) {
    constexpr double kTwipsPerUnit[] = {1, 1, 20, 15, 0, 1440, 1440 / 25.4, 1440 / 2.54};
    if (scaleMode < 1 || scaleMode > 7) scaleMode = 1;
    const double unit = scaleMode == 4 ? (across ? 120 : 240) : kTwipsPerUnit[scaleMode];
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(static_cast<float>(twips / unit)));
    return text;
}

// The sizes Visual Basic worked out from the window and wrote with the rest.
std::vector<PropertyLine> WorkedOut(const ControlBlock& block) {
    std::vector<PropertyLine> lines;
    const int32_t left = NumberOf(block, "Left").value_or(0), top = NumberOf(block, "Top").value_or(0);
    const int32_t width = NumberOf(block, "Width").value_or(0), height = NumberOf(block, "Height").value_or(0);
    const int32_t scaleMode = NumberOf(block, "ScaleMode").value_or(1);
    if (IsForm(block)) {
        const int32_t above = kFrameAbove + (HasMenu(block) ? kMenuBar : 0);
        const int32_t clientWidth = width - 2 * kFrameSide, clientHeight = height - above - kFrameBelow;
        lines.push_back({"ClientHeight", std::to_string(clientHeight), 0});
        lines.push_back({"ClientLeft", std::to_string(left + kFrameSide), 0});
        lines.push_back({"ClientTop", std::to_string(top + above), 0});
        lines.push_back({"ClientWidth", std::to_string(clientWidth), 0});
        if (SameName(block.className, "Form")) {
            lines.push_back({"ScaleHeight", ScaleText(clientHeight, scaleMode, false), 0});
            lines.push_back({"ScaleWidth", ScaleText(clientWidth, scaleMode, true), 0});
        }
    } else if (SameName(block.className, "PictureBox")) {
        const int32_t border = NumberOf(block, "BorderStyle").value_or(1) == 0 ? 0 : kPictureBorder;
        lines.push_back({"ScaleHeight", ScaleText(height - border, scaleMode, false), 0});
        lines.push_back({"ScaleWidth", ScaleText(width - border, scaleMode, true), 0});
    }
    return lines;
}

void WriteBlock(const ControlBlock& block, size_t depth, std::string& out) {
    const std::string indent(3 * depth, ' ');
    out += indent + "Begin " + block.className + " " + block.name + " \r\n";
    std::vector<PropertyLine> lines;
    for (const PropertyLine& line : block.properties)
        if (!IsWorkedOutProperty(block, line.name, IsForm(block))) lines.push_back(line);
    for (PropertyLine& line : WorkedOut(block)) lines.push_back(std::move(line));
    std::ranges::stable_sort(
        lines, [](const PropertyLine& a, const PropertyLine& b) { return UpperCase(a.name) < UpperCase(b.name); });
    for (const PropertyLine& line : lines) {
        std::string text = indent + "   " + line.name;
        text += std::string(line.name.size() < kNameWidth ? kNameWidth - line.name.size() : 1, ' ');
        text += "=   " + line.value;
        if (std::optional<std::string_view> name = ValueName(block, line)) {
            // True and False stand in a field of four, other names two spaces after the value.
            const size_t field = *name == "True" || *name == "False" ? 4 : line.value.size() + 2;
            text +=
                std::string(field > line.value.size() ? field - line.value.size() : 1, ' ') + "'" + std::string(*name);
        }
        out += text + "\r\n";
    }
    for (const ControlBlock& child : block.children) WriteBlock(child, depth + 1, out);
    out += indent + "End\r\n";
}

}  // namespace

bool IsWorkedOutProperty(const ControlBlock& block, std::string_view property, bool isForm) {
    static constexpr std::string_view kForm[] = {"ClientHeight", "ClientLeft",  "ClientTop",
                                                 "ClientWidth",  "ScaleHeight", "ScaleWidth"};
    if (isForm) return std::ranges::any_of(kForm, [&](std::string_view name) { return SameName(name, property); });
    return SameName(block.className, "PictureBox") &&
           (SameName(property, "ScaleHeight") || SameName(property, "ScaleWidth"));
}

std::string FormText(const FormFile& form) {
    std::string out = "VERSION " + form.version + "\r\n";
    WriteBlock(form.form, 0, out);
    out += form.code;
    return out;
}

}  // namespace vbhost

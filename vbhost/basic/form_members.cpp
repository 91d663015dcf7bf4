#include "vbhost/basic/form_members.h"

#include <algorithm>

#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr std::string_view kFormMembers[] = {
    // Properties
    "ActiveControl", "ActiveForm", "AutoRedraw", "AutoShowChildren", "BackColor", "BorderStyle", "Caption",
    "ClipControls", "ControlBox", "Controls", "CurrentX", "CurrentY", "DrawMode", "DrawStyle", "DrawWidth", "Enabled",
    "FillColor", "FillStyle", "FontBold", "FontItalic", "FontName", "FontSize", "FontStrikethru", "FontTransparent",
    "FontUnderline", "ForeColor", "hDC", "Height", "HelpContextID", "hWnd", "Icon", "Image", "KeyPreview", "Left",
    "LinkMode", "LinkTopic", "MaxButton", "MDIChild", "MinButton", "MousePointer", "Picture", "ScaleHeight",
    "ScaleLeft", "ScaleMode", "ScaleTop", "ScaleWidth", "Tag", "Top", "Visible", "Width", "WindowState",
    // Methods
    "Arrange", "Circle", "Cls", "Hide", "Line", "LinkExecute", "LinkPoke", "LinkRequest", "LinkSend", "Move", "Point",
    "PopupMenu", "PrintForm", "PSet", "Refresh", "Scale", "SetFocus", "Show", "TextHeight", "TextWidth", "ZOrder"};

}  // namespace

bool IsVisualBasicFormMember(std::string_view name) {
    return std::ranges::any_of(kFormMembers, [&](std::string_view member) { return SameName(member, name); });
}

}  // namespace vbhost::basic

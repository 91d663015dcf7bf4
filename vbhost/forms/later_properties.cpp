#include "vbhost/forms/later_properties.h"

#include <algorithm>
#include <array>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

using enum PropertyKind;
using enum PropertyAccess;

constexpr std::string_view kLinkModes[] = {"0 - None", "1 - Automatic", "2 - Manual", "3 - Notify"};
constexpr std::string_view kFormLinkModes[] = {"0 - None", "1 - Source"};
constexpr std::string_view kWindowStates[] = {"0 - Normal", "1 - Minimized", "2 - Maximized"};
constexpr std::string_view kScrollBars[] = {"0 - None", "1 - Horizontal", "2 - Vertical", "3 - Both"};
constexpr std::string_view kBackStyles[] = {"0 - Transparent", "1 - Opaque"};
constexpr std::string_view kMultiSelects[] = {"0 - None", "1 - Simple", "2 - Extended"};
constexpr std::string_view kChoiceAlignments[] = {"0 - Left Justify", "1 - Right Justify"};

constexpr StandardProperty Later(std::string_view name, PropertyKind kind, PropertyAccess access,
                                 std::span<const std::string_view> enumeration = {}, int32_t lowest = INT32_MIN,
                                 int32_t highest = INT32_MAX) {
    return StandardProperty{kHostOnly, name, kind, access, enumeration, lowest, highest};
}

constexpr std::array kLaterProperties{
    Later("FontSize", Single, ReadWrite),
    Later("DragIcon", Picture, ReadWrite),
    // The client area in twips, from the screen's corner, as the development environment left it:
    // the window is made around it.
    Later("ClientLeft", Twips, FileOnly),
    Later("ClientTop", Twips, FileOnly),
    Later("ClientWidth", Twips, FileOnly),
    Later("ClientHeight", Twips, FileOnly),
    Later("KeyPreview", Boolean, ReadWrite),
    Later("MDIChild", Boolean, LoadOnly),
    Later("WindowState", Enumerated, ReadWrite, kWindowStates),
    Later("LinkTopic", Text, ReadWrite),
    Later("LinkItem", Text, ReadWrite),
    Later("LinkMode", Enumerated, ReadWrite, kLinkModes),
    Later("LinkTimeout", Integer, ReadWrite),
    Later("MaxLength", Long, ReadWrite, {}, 0, 65535),
    Later("PasswordChar", Text, ReadWrite),
    Later("ScrollBars", Enumerated, LoadOnly, kScrollBars),
    Later("HideSelection", Boolean, LoadOnly),
    Later("WordWrap", Boolean, ReadWrite),
    Later("BackStyle", Enumerated, ReadWrite, kBackStyles),
    Later("Default", Boolean, ReadWrite),
    Later("Cancel", Boolean, ReadWrite),
    Later("MultiSelect", Enumerated, LoadOnly, kMultiSelects),
    Later("Columns", Integer, ReadWrite, {}, 0, 32767),
    Later("DataField", Text, ReadWrite),
    Later("DataSource", Text, LoadOnly),
};

constexpr std::array kLaterFormProperties{Later("LinkMode", Enumerated, ReadWrite, kFormLinkModes)};
constexpr std::array kChoiceProperties{Later("Alignment", Enumerated, LoadOnly, kChoiceAlignments)};

}  // namespace

const StandardProperty* LaterPropertyNamed(std::string_view name) {
    auto found =
        std::ranges::find_if(kLaterProperties, [&](const StandardProperty& p) { return SameName(p.name, name); });
    return found == kLaterProperties.end() ? nullptr : &*found;
}

std::span<const StandardProperty> LaterFormProperties() { return kLaterFormProperties; }
std::span<const StandardProperty> ChoiceProperties() { return kChoiceProperties; }

}  // namespace vbhost

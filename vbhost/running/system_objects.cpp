#include "vbhost/running/system_objects.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/running/twips.h"
#include "vbhost/source_text.h"
#include "win16/user/controls/controls.h"
#include "win16/user/system_facts.h"

namespace vbhost {

bool IsSystemObject(std::string_view name) {
    return SameName(name, "Screen") || SameName(name, "Clipboard") || SameName(name, "Printer") ||
           SameName(name, "App");
}

bool IsScreenMousePointer(const basic::ObjectName& object, std::string_view name) {
    return SameName(object.form, "Screen") && object.control.empty() && SameName(name, "MousePointer");
}

int16_t ScreenMousePointer(const basic::Scalar& value) {
    const int16_t pointer = basic::VariantToInteger(value);
    if (pointer < 0 || pointer > 12) basic::Raise(static_cast<int16_t>(kInvalidPropertyValue));
    return pointer;
}

basic::Scalar SystemObjectProperty(std::string_view object, std::string_view name) {
    if (SameName(object, "Screen") && SameName(name, "Width"))
        return static_cast<float>(TwipsOf(win16::GetSystemMetrics(win16::SM_CXSCREEN)));
    if (SameName(object, "Screen") && SameName(name, "Height"))
        return static_cast<float>(TwipsOf(win16::GetSystemMetrics(win16::SM_CYSCREEN)));
    if (SameName(object, "Clipboard") && SameName(name, "GetText"))
        return win16::ControlsOfMachine().clipboard().value_or(std::string());
    basic::Raise(basic::ErrorNumber::kPropertyNotFound);
}

void CallSystemObjectMethod(std::string_view object, std::string_view name, std::span<const basic::Scalar> arguments) {
    if (!SameName(object, "Clipboard")) basic::Raise(basic::ErrorNumber::kMethodNotApplicable);
    if (SameName(name, "SetText")) {
        if (arguments.empty()) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        win16::ControlsOfMachine().SetClipboard(basic::ToText(arguments[0]));
    } else if (SameName(name, "Clear")) {
        win16::ControlsOfMachine().SetClipboard("");
    } else {
        basic::Raise(basic::ErrorNumber::kMethodNotApplicable);
    }
}

}  // namespace vbhost

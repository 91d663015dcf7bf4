// The methods that a custom control's own procedure answers, as Visual Basic hands them over:
// the arguments as LONGs on the caller's stack, a text as a string of the host's.
#include <vector>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/service_dispatcher.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"

namespace vbhost {

using win16::DWORD;
using win16::WORD;

void Forms::CallCustomMethod(Control& control, vbapi::ControlMethod method, std::span<const PropertyValue> arguments) {
    if (control.window == 0) throw PropertyError(kMethodNotApplicable, control.name + " has no window");
    StringSpace& strings = services_.strings();
    const auto count = static_cast<WORD>(arguments.size());
    win16::StackLocal block(static_cast<WORD>(4 * (count + 1)));
    win16::FarWriteDword(block.address(), count);
    std::vector<HostString> made;
    for (WORD i = 0; i < count; ++i) {
        DWORD value;
        if (const std::string* text = std::get_if<std::string>(&arguments[i])) {
            const HostString string = strings.Create(*text);
            if (string == HostString{}) {
                for (HostString earlier : made) strings.Release(earlier);
                throw PropertyError(kOutOfStringSpace, "no room for " + control.name + "'s argument");
            }
            made.push_back(string);
            value = static_cast<DWORD>(string);
        } else {
            value = static_cast<DWORD>(std::get<int32_t>(arguments[i]));
        }
        win16::FarWriteDword(win16::FarAdvance(block.address(), static_cast<WORD>(4 * (i + 1))), value);
    }
    win16::LRESULT error;
    try {
        error = win16::SendMessage(control.window, vbapi::kControlMethodMessage, static_cast<win16::WPARAM>(method),
                                   static_cast<win16::LPARAM>(block.address()));
    } catch (...) {
        for (HostString string : made) strings.Release(string);
        throw;
    }
    for (HostString string : made) strings.Release(string);
    if (error != 0)
        throw PropertyError(static_cast<WORD>(error),
                            control.name + " answered its method with error " + std::to_string(error));
}

}  // namespace vbhost

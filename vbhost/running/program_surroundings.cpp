#include "vbhost/running/program_surroundings.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/forms/drawing_scale.h"
#include "vbhost/forms/picture_files.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/running/control_methods.h"
#include "vbhost/running/form_printing.h"
#include "vbhost/running/graphics_methods.h"
#include "vbhost/running/property_access.h"
#include "vbhost/running/send_keys.h"
#include "vbhost/running/system_objects.h"
#include "vbhost/source_text.h"
#include "win16/user/message_queue.h"
#include "win16/user/system_facts.h"

namespace vbhost {

namespace {

using basic::ObjectName;
using basic::Scalar;

// A refusal of the forms, as the program's error of the same number.
template <typename Body>
auto Trapped(Body body) {
    try {
        return body();
    } catch (const PropertyError& error) {
        basic::Raise(static_cast<int16_t>(error.number()));
    }
}

}  // namespace

ProgramSurroundings::ProgramSurroundings(Forms& forms, ProgramForms& programForms, const ProgramText& program,
                                         ProgramDialogs& dialogs, Output debugOutput)
    : forms_(forms),
      programForms_(programForms),
      app_(program),
      dialogs_(dialogs),
      debugOutput_(std::move(debugOutput)) {}

std::string_view ProgramSurroundings::TitleOr(std::string_view title) const {
    return title.empty() ? std::string_view(app_.title()) : title;
}

int16_t ProgramSurroundings::MessageBox(std::string_view text, int16_t buttons, std::string_view title) {
    return dialogs_.MessageBox(text, buttons, TitleOr(title));
}

std::optional<std::string> ProgramSurroundings::InputBox(std::string_view prompt, std::string_view title,
                                                         std::string_view initial) {
    return dialogs_.InputBox(prompt, TitleOr(title), initial);
}

int16_t ProgramSurroundings::DoEvents() {
    lookOutside_();
    win16::DispatchWaitingMessages();
    return static_cast<int16_t>(forms_.forms().size());
}

void ProgramSurroundings::Busy() { lookOutside_(); }

void ProgramSurroundings::Beep() { win16::MessageBeep(0); }

void ProgramSurroundings::SendKeys(std::string_view keys, bool wait) {
    PressKeyStrokes(ParseSendKeys(keys));
    if (wait) win16::DispatchWaitingMessages();
}

Control& ProgramSurroundings::ControlOf(const ObjectName& object) {
    Form& form = programForms_.Loaded(object.form, object.instance);
    if (object.control.empty()) return form.self();
    Control* control = form.Find(object.control, object.index);
    if (control == nullptr)
        basic::Raise(object.index ? basic::ErrorNumber::kControlArrayElementMissing
                                  : basic::ErrorNumber::kObjectRequired);
    return *control;
}

Scalar ProgramSurroundings::GetProperty(const ObjectName& object, std::string_view name,
                                        std::span<const Scalar> indexes) {
    if (SameName(object.form, "App")) return app_.Get(name);
    if (IsPrinter(object)) return PrinterProperty(name, indexes);
    if (IsScreenMousePointer(object, name)) return forms_.screenMousePointer();
    if (IsSystemObject(object.form)) return SystemObjectProperty(object.form, name);
    Control& control = ControlOf(object);
    return Trapped([&] { return ReadProperty(forms_, control, name, indexes); });
}

void ProgramSurroundings::SetProperty(const ObjectName& object, std::string_view name, std::span<const Scalar> indexes,
                                      const Scalar& value, basic::Conversion conversion) {
    if (SameName(object.form, "App")) {
        app_.Set(name, value);
        return;
    }
    if (IsPrinter(object)) {
        if (!indexes.empty()) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        printer_.SetProperty(name, value);
        return;
    }
    if (IsScreenMousePointer(object, name)) {
        forms_.SetScreenMousePointer(ScreenMousePointer(value));
        return;
    }
    if (IsSystemObject(object.form)) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    Control& control = ControlOf(object);
    // A form shown by its Visible is shown as Show shows it.
    if (control.IsForm() && SameName(name, "Visible") && indexes.empty()) {
        if (basic::VariantToInteger(value) != 0) programForms_.Show(*control.form, false, over_);
        else programForms_.Hide(*control.form);
        return;
    }
    Trapped([&] { AssignProperty(forms_, control, name, indexes, value, conversion); });
}

void ProgramSurroundings::CallMethod(const ObjectName& object, std::string_view name,
                                     std::span<const Scalar> arguments) {
    if (IsPrinter(object)) {
        printer_.Call(name, arguments);
        return;
    }
    if (IsSystemObject(object.form)) {
        CallSystemObjectMethod(object.form, name, arguments);
        return;
    }
    Control& control = ControlOf(object);
    if (control.IsForm() && SameName(name, "PrintForm")) {
        printer_.PrintWindow(control.window);
    } else if (control.IsForm() && SameName(name, "Show")) {
        const bool modal = !arguments.empty() && basic::ToInteger(arguments[0]) != 0;
        programForms_.Show(*control.form, modal, over_);
    } else if (control.IsForm() && SameName(name, "Hide")) {
        programForms_.Hide(*control.form);
    } else if (control.IsForm() && SameName(name, "PopupMenu")) {
        PopupMenu(control, arguments);
    } else if (control.IsForm() && IsMdiFrame(*control.form) && SameName(name, "Arrange")) {
        if (arguments.size() != 1) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        forms_.Arrange(*control.form, basic::ToInteger(arguments[0]));
    } else {
        Trapped([&] { CallControlMethod(forms_, control, name, arguments); });
    }
}

bool ProgramSurroundings::IsPrinter(const ObjectName& object) { return SameName(object.form, "Printer"); }

// TextWidth and TextHeight are the printer's methods that give a value.
Scalar ProgramSurroundings::PrinterProperty(std::string_view name, std::span<const Scalar> indexes) {
    if (SameName(name, "TextWidth") || SameName(name, "TextHeight")) {
        if (indexes.size() != 1) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        const std::string text = basic::ToText(indexes[0]);
        return static_cast<float>(SameName(name, "TextWidth") ? TextWidthOn(printer_, text)
                                                              : TextHeightOn(printer_, text));
    }
    if (!indexes.empty()) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
    return printer_.Property(name);
}

DrawingSurface& ProgramSurroundings::SurfaceFor(const ObjectName& object) {
    if (IsPrinter(object)) return printer_;
    if (IsSystemObject(object.form)) basic::Raise(basic::ErrorNumber::kMethodNotApplicable);
    surface_ = SurfaceOf(forms_, ControlOf(object));
    if (!surface_) basic::Raise(basic::ErrorNumber::kMethodNotApplicable);
    return *surface_;
}

void ProgramSurroundings::Print(const ObjectName& object, const basic::PrintList& list) {
    PrintOn(SurfaceFor(object), list);
}

void ProgramSurroundings::Draw(const ObjectName& object, const basic::GraphicsCall& call) {
    DrawGraphics(SurfaceFor(object), call);
}

int16_t ProgramSurroundings::LoadPicture(std::string_view bytes) {
    std::optional<Picture> picture =
        ReadPicture(std::span<const win16::BYTE>(reinterpret_cast<const win16::BYTE*>(bytes.data()), bytes.size()));
    if (!picture) basic::Raise(static_cast<int16_t>(kInvalidPicture));
    return forms_.pictures().Add(std::move(*picture));
}

// A picture saves as the file it came from; a persistent bitmap (Image), or a picture the host
// made, as a bitmap file.
std::string ProgramSurroundings::PictureFile(int16_t handle) {
    const Picture* picture = forms_.pictures().Find(handle);
    std::vector<win16::BYTE> bytes =
        picture != nullptr && !picture->file.empty() ? picture->file : BitmapFile(static_cast<win16::HBITMAP>(handle));
    if (bytes.empty()) basic::Raise(static_cast<int16_t>(kInvalidPicture));
    return {bytes.begin(), bytes.end()};
}

// Forms load and unload, and the elements of control arrays: no other control.
void ProgramSurroundings::Load(const ObjectName& object) {
    if (IsSystemObject(object.form)) basic::Raise(basic::ErrorNumber::kCannotLoadOrUnload);
    Form& form = programForms_.Loaded(object.form, object.instance);
    if (object.control.empty()) return;
    Control* lowest = forms_.LowestElement(form, object.control);
    if (!object.index || lowest == nullptr) basic::Raise(basic::ErrorNumber::kCannotLoadOrUnload);
    if (*object.index < 0) basic::Raise(basic::ErrorNumber::kInvalidPropertyArrayIndex);
    if (form.Find(object.control, object.index) != nullptr) basic::Raise(basic::ErrorNumber::kObjectAlreadyLoaded);
    forms_.LoadElement(*lowest, *object.index);
}

void ProgramSurroundings::Unload(const ObjectName& object) {
    if (IsSystemObject(object.form)) basic::Raise(basic::ErrorNumber::kCannotLoadOrUnload);
    if (object.control.empty()) {
        if (Form* form = programForms_.Find(object.form, object.instance)) programForms_.Unload(*form);
        return;
    }
    Control& control = ControlOf(object);
    if (!control.index) basic::Raise(basic::ErrorNumber::kCannotLoadOrUnload);
    Trapped([&] { forms_.UnloadElement(control); });
}

// PopupMenu menu[, flags[, x, y]]: x and y in the form's scale; without them, at the mouse.
void ProgramSurroundings::PopupMenu(Control& form, std::span<const Scalar> arguments) {
    if (arguments.empty() || arguments.size() > 4) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
    Control* menu = forms_.FromHandle(vbapi::ControlHandle{static_cast<win16::DWORD>(basic::ToLong(arguments[0]))});
    if (menu == nullptr || menu->form != form.form) basic::Raise(basic::ErrorNumber::kTypeMismatch);
    const auto flags = arguments.size() > 1 ? static_cast<win16::UINT>(basic::ToInteger(arguments[1])) : win16::UINT{0};
    std::optional<win16::POINT> at;
    if (arguments.size() == 4) {
        const ScalePlacement placement = PlacementOf(form);
        at = win16::POINT{static_cast<win16::INT16>(placement.XPixels(basic::ToDouble(arguments[2]))),
                          static_cast<win16::INT16>(placement.YPixels(basic::ToDouble(arguments[3])))};
    }
    Trapped([&] { forms_.PopupMenu(*menu, at, flags); });
}

vbapi::ControlHandle ProgramSurroundings::HandleOf(const ObjectName& object) {
    if (IsSystemObject(object.form)) basic::Raise(basic::ErrorNumber::kObjectRequired);
    return ControlOf(object).handle;
}

}  // namespace vbhost

// The host services that act on controls. An unknown ControlHandle or property number gets the
// null answer; a refused assignment leaves the property as it was. Results are 0 or Visual
// Basic's error number for the property error.
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/property_error.h"
#include "win16/gdi/bitmaps.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"

namespace vbhost {

using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

namespace {

constexpr WORD kUnknown = 1;

// A value handed to HostSetProperty: a number in the property's width, or for a text the far
// address of its zero-terminated characters.
PropertyValue ServiceValue(const PropertyEntry& property, DWORD value) {
    switch (property.Kind()) {
    case PropertyKind::Text: {
        auto characters = win16::TerminatedText(value);
        return std::string(characters.begin(), characters.end());
    }
    case PropertyKind::Integer:
    case PropertyKind::Boolean:
    case PropertyKind::Enumerated: return static_cast<int32_t>(static_cast<win16::INT16>(win16::LOWORD(value)));
    case PropertyKind::Picture: return static_cast<int32_t>(win16::LOWORD(value));
    default: return static_cast<int32_t>(value);
    }
}

}  // namespace

SEGPTR Forms::DerefControl(ControlHandle handle) {
    Control* control = FromHandle(handle);
    return control == nullptr || control->dataSelector == 0 ? 0 : win16::MAKESEGPTR(control->dataSelector, 0);
}

win16::LRESULT Forms::DefControlProc(ControlHandle handle, win16::HWND window, win16::UINT message,
                                     win16::WPARAM wParam, win16::LPARAM lParam) {
    Control* control = FromHandle(handle);
    if (control == nullptr) return win16::DefWindowProc(window, message, wParam, lParam);
    // A class with the standard Click event gets it from the host when the button is let go.
    if (message == win16::WM_LBUTTONUP && HasStandardEvent(*control->controlClass, vbapi::StandardEventCode::Click))
        RaiseEvent(*control, "Click");
    if (control->controlClass->custom && control->controlClass->custom->parentProcedure != 0)
        return win16::CallWindowProc(control->controlClass->custom->parentProcedure, window, message, wParam, lParam);
    return win16::DefWindowProc(window, message, wParam, lParam);
}

WORD Forms::FireEvent(ControlHandle handle, WORD event, SEGPTR parameters) {
    Control* control = FromHandle(handle);
    if (control == nullptr || event >= control->controlClass->events.size()) return kUnknown;
    const CustomEvent& record = control->controlClass->custom->events[event];
    // The block holds a far pointer to each value, the last parameter's first; the program's
    // procedure may change them, as ByRef arguments.
    const size_t count = record.parameterTypes.size();
    std::vector<SEGPTR> places(count);
    std::vector<int32_t> arguments(count);
    for (size_t i = 0; i < count; ++i) {
        places[i] = win16::FarReadDword(win16::FarAdvance(parameters, static_cast<WORD>(4 * (count - 1 - i))));
        // A String is its HostString, whose characters the program's procedure reads and changes.
        arguments[i] = record.parameterTypes[i] == vbapi::EventParameterType::Integer
                           ? static_cast<win16::INT16>(win16::FarReadWord(places[i]))
                           : static_cast<int32_t>(win16::FarReadDword(places[i]));
    }
    RaiseEvent(*control, control->controlClass->events[event], arguments);
    for (size_t i = 0; i < count; ++i) {
        if (record.parameterTypes[i] == vbapi::EventParameterType::Long)
            win16::FarWriteDword(places[i], static_cast<DWORD>(arguments[i]));
        else if (record.parameterTypes[i] == vbapi::EventParameterType::Integer)
            win16::FarWriteWord(places[i], static_cast<WORD>(arguments[i]));
    }
    return 0;
}

WORD Forms::SetPropertyService(ControlHandle handle, WORD number, DWORD value) {
    Control* control = FromHandle(handle);
    if (control == nullptr || number >= control->controlClass->properties.size()) return kUnknown;
    const PropertyEntry& property = control->controlClass->properties[number];
    // Refused before a text's characters are read from the value.
    if (property.Access() != PropertyAccess::ReadWrite) return kPropertyCannotBeSet;
    try {
        SetProperty(*control, number, ServiceValue(property, value));
    } catch (const PropertyError& error) {
        return error.number();
    }
    return 0;
}

WORD Forms::GetPropertyService(ControlHandle handle, WORD number, SEGPTR result) {
    Control* control = FromHandle(handle);
    if (control == nullptr || number >= control->controlClass->properties.size()) return kUnknown;
    const PropertyEntry& property = control->controlClass->properties[number];
    DWORD value = RawValue(*control, number);
    if (ValueWidth(property.Kind()) == 16) win16::FarWriteWord(result, win16::LOWORD(value));
    else win16::FarWriteDword(result, value);
    return 0;
}

win16::WORD Forms::CreatePicture(win16::HBITMAP bitmap) {
    const win16::Framebuffer* pixels = win16::BitmapPixels(bitmap);
    if (pixels == nullptr) return 0;
    Picture picture;
    picture.image = bitmap;
    picture.width = pixels->width();
    picture.height = pixels->height();
    return static_cast<WORD>(pictures_.Add(std::move(picture)));
}

WORD Forms::DescribePicture(win16::WORD handle, SEGPTR info) {
    const Picture* picture = pictures_.Find(static_cast<int16_t>(handle));
    if (picture == nullptr) return kUnknown;
    vbapi::PictureInfo described{};
    described.type = picture->kind == PictureKind::Icon       ? vbapi::PictureType::Icon
                     : picture->kind == PictureKind::Metafile ? vbapi::PictureType::Metafile
                                                              : vbapi::PictureType::Bitmap;
    described.image = picture->image;
    described.mask = picture->mask;
    described.metafile = picture->metafile;
    described.width = static_cast<win16::INT16>(picture->width);
    described.height = static_cast<win16::INT16>(picture->height);
    win16::FarWriteRecord(info, described);
    return 0;
}

win16::HWND Forms::ControlWindow(ControlHandle handle) {
    Control* control = FromHandle(handle);
    return control == nullptr ? 0 : control->window;
}

}  // namespace vbhost

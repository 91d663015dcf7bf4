#include "vbhost/service_dispatcher.h"

#include <array>
#include <string_view>

#include "vbhost/forms/forms.h"
#include "win16/kernel/pascal_binder.h"
#include "win16/memory/far_memory.h"

namespace vbhost {

using win16::DWORD;
using win16::INT16;
using win16::LONG;
using win16::SEGPTR;
using win16::WORD;

namespace {

// Before the forms are attached: 96 pixels per inch, and an inch is 1440 twips.
constexpr int32_t kTwipsPerPixel = 15;

// The characters where they lie: the string space copies them once, into the string.
std::string_view CharactersAt(SEGPTR characters, WORD length) {
    if (length == 0) return {};
    auto bytes = win16::FarBytes(characters, length);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct ServiceEntry {
    win16::NativeRoutine routine = nullptr;  // none: a number of the stubs' table this host does not offer
    WORD argumentBytes = 0;
};

// The handler answers the service with the signature the interface gives it.
template <typename Service, auto Handler>
constexpr std::pair<vbapi::HostService, ServiceEntry> Bind() {
    using Binder = win16::PascalBinder<Handler>;
    static_assert(std::is_same_v<typename Binder::Signature, typename Service::Type>,
                  "the handler's signature is not the service's");
    return {Service::kNumber, {&Binder::Invoke, Binder::kArgumentBytes}};
}

using Dispatcher = ServiceDispatcher;
constexpr std::pair<vbapi::HostService, ServiceEntry> kBindings[] = {
    Bind<vbapi::RegisterModelService, &Dispatcher::RegisterModel>(),
    Bind<vbapi::DerefControlService, &Dispatcher::DerefControl>(),
    Bind<vbapi::DefControlProcService, &Dispatcher::DefControlProc>(),
    Bind<vbapi::FireEventService, &Dispatcher::FireEvent>(),
    Bind<vbapi::SetPropertyService, &Dispatcher::SetProperty>(),
    Bind<vbapi::GetPropertyService, &Dispatcher::GetProperty>(),
    Bind<vbapi::DerefPropertyTextService, &Dispatcher::DerefPropertyText>(),
    Bind<vbapi::GetControlWindowService, &Dispatcher::GetControlWindow>(),
    Bind<vbapi::GetModeService, &Dispatcher::GetMode>(),
    Bind<vbapi::GetInstanceService, &Dispatcher::GetInstance>(),
    Bind<vbapi::CreateStringService, &Dispatcher::CreateString>(),
    Bind<vbapi::SetStringService, &Dispatcher::SetString>(),
    Bind<vbapi::FreeStringService, &Dispatcher::FreeString>(),
    Bind<vbapi::DerefStringService, &Dispatcher::DerefString>(),
    Bind<vbapi::StringLengthService, &Dispatcher::StringLength>(),
    Bind<vbapi::TwipsToPixelsXService, &Dispatcher::TwipsToPixels>(),
    Bind<vbapi::TwipsToPixelsYService, &Dispatcher::TwipsToPixels>(),
    Bind<vbapi::CreatePictureService, &Dispatcher::CreatePicture>(),
    Bind<vbapi::GetPictureService, &Dispatcher::GetPicture>(),
};

// By number.
constexpr auto kServices = [] {
    std::array<ServiceEntry, vbapi::kLastHostService + 1> table{};
    for (const auto& [number, entry] : kBindings) table[static_cast<WORD>(number)] = entry;
    return table;
}();

}  // namespace

DWORD ServiceDispatcher::Entry(void* dispatcher, const win16::CallFrame& frame) {
    const auto number = static_cast<WORD>(frame.ax / 4);
    if (number >= kServices.size() || kServices[number].routine == nullptr) return 0;
    win16::RequireArgumentBytes(frame, kServices[number].argumentBytes);
    return kServices[number].routine(dispatcher, frame);
}

INT16 ServiceDispatcher::RegisterModel(win16::HINSTANCE instance, SEGPTR model) {
    models_.push_back({instance, model});
    return 0;
}

SEGPTR ServiceDispatcher::DerefControl(ControlHandle control) {
    return forms_ == nullptr ? 0 : forms_->DerefControl(control);
}

LONG ServiceDispatcher::DefControlProc(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return forms_ == nullptr ? 0 : forms_->DefControlProc(control, window, message, wParam, lParam);
}

// The parameter block is always null: the library's events have no parameters.
INT16 ServiceDispatcher::FireEvent(ControlHandle control, INT16 event, SEGPTR parameters) {
    return forms_ == nullptr ? 0 : static_cast<INT16>(forms_->FireEvent(control, static_cast<WORD>(event), parameters));
}

INT16 ServiceDispatcher::SetProperty(ControlHandle control, INT16 property, LONG value) {
    if (forms_ == nullptr) return 0;
    return static_cast<INT16>(
        forms_->SetPropertyService(control, static_cast<WORD>(property), static_cast<DWORD>(value)));
}

INT16 ServiceDispatcher::GetProperty(ControlHandle control, INT16 property, SEGPTR result) {
    if (forms_ == nullptr) return 0;
    return static_cast<INT16>(forms_->GetPropertyService(control, static_cast<WORD>(property), result));
}

SEGPTR ServiceDispatcher::DerefPropertyText(PropertyText text) {
    return forms_ == nullptr ? 0 : forms_->DerefPropertyText(text);
}

WORD ServiceDispatcher::GetControlWindow(ControlHandle control) {
    return forms_ == nullptr ? 0 : forms_->ControlWindow(control);
}

HostString ServiceDispatcher::CreateString(SEGPTR characters, WORD length) {
    const HostString made = strings_.Create(CharactersAt(characters, length));
    if (made != HostString{}) madeByLibraries_.insert(made);
    return made;
}

INT16 ServiceDispatcher::SetString(SEGPTR variable, SEGPTR characters, WORD length) {
    const auto string = win16::FarReadRecord<HostString>(variable);
    return strings_.Set(string, CharactersAt(characters, length)) ? 0 : 1;
}

// Only a string that a library made is released; any other number is left alone.
INT16 ServiceDispatcher::FreeString(HostString string) {
    if (madeByLibraries_.erase(string) == 0) return 1;
    strings_.Release(string);
    return 0;
}

std::string ServiceDispatcher::TakeString(HostString string) {
    if (madeByLibraries_.count(string) == 0) return {};
    std::string text = strings_.Read(string);
    FreeString(string);
    return text;
}

SEGPTR ServiceDispatcher::DerefString(HostString string) { return strings_.Characters(string); }

WORD ServiceDispatcher::StringLength(HostString string) { return strings_.Length(string); }

WORD ServiceDispatcher::CreatePicture(WORD bitmap) { return forms_ == nullptr ? 0 : forms_->CreatePicture(bitmap); }

INT16 ServiceDispatcher::GetPicture(WORD picture, SEGPTR info) {
    return forms_ == nullptr ? 1 : static_cast<INT16>(forms_->DescribePicture(picture, info));
}

INT16 ServiceDispatcher::TwipsToPixels(LONG twips) {
    if (forms_ != nullptr) return forms_->Pixels(twips);
    return static_cast<INT16>(twips / kTwipsPerPixel);
}

}  // namespace vbhost

#include "vbapi/host_services.h"

#include <type_traits>

#include "win16/kernel/far_call.h"
#include "win16/kernel/pascal_binder.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace vbapi {

namespace {

// Calls the service with the words its definition's signature pushes, and reads its result in
// that signature's type.
template <typename Service, typename... Args>
auto CallService(Args... args) {
    using Signature = win16::PascalSignature<typename Service::Type>;
    static_assert(std::is_same_v<typename Service::Type, typename Signature::ResultType(Args...)>,
                  "called with the arguments of another signature");
    auto words = win16::PascalArgumentWords(args...);
    return Signature::FromDxAx(ServiceStub(static_cast<WORD>(Service::kNumber), words));
}

}  // namespace

DWORD ServiceStub(WORD number, std::span<const WORD> words) {
    WORD stackSegment = win16::Machine::Current().registers().ss;
    SEGPTR dispatcher = win16::FarReadDword(win16::MAKESEGPTR(stackSegment, kDispatcherSlot));
    return win16::CallFarProcedure(dispatcher, words, static_cast<WORD>(number * 4));
}

INT16 HostRegisterModel(HINSTANCE instance, SEGPTR model) { return CallService<RegisterModelService>(instance, model); }
SEGPTR HostDerefControl(ControlHandle control) { return CallService<DerefControlService>(control); }
LONG HostDefControlProc(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return CallService<DefControlProcService>(control, window, message, wParam, lParam);
}
INT16 HostFireEvent(ControlHandle control, INT16 event, SEGPTR parameters) {
    return CallService<FireEventService>(control, event, parameters);
}
INT16 HostSetProperty(ControlHandle control, INT16 property, LONG value) {
    return CallService<SetPropertyService>(control, property, value);
}
INT16 HostGetProperty(ControlHandle control, INT16 property, SEGPTR result) {
    return CallService<GetPropertyService>(control, property, result);
}
SEGPTR HostDerefPropertyText(PropertyText text) { return CallService<DerefPropertyTextService>(text); }
WORD HostGetControlWindow(ControlHandle control) { return CallService<GetControlWindowService>(control); }
INT16 HostGetMode() { return CallService<GetModeService>(); }
HINSTANCE HostGetInstance() { return CallService<GetInstanceService>(); }
HostString HostCreateString(SEGPTR characters, WORD length) {
    return CallService<CreateStringService>(characters, length);
}
INT16 HostSetString(SEGPTR variable, SEGPTR characters, WORD length) {
    return CallService<SetStringService>(variable, characters, length);
}
INT16 HostFreeString(HostString string) { return CallService<FreeStringService>(string); }
SEGPTR HostDerefString(HostString string) { return CallService<DerefStringService>(string); }
WORD HostStringLength(HostString string) { return CallService<StringLengthService>(string); }
INT16 HostTwipsToPixelsX(LONG twips) { return CallService<TwipsToPixelsXService>(twips); }
INT16 HostTwipsToPixelsY(LONG twips) { return CallService<TwipsToPixelsYService>(twips); }
WORD HostCreatePicture(WORD bitmap) { return CallService<CreatePictureService>(bitmap); }
INT16 HostGetPicture(WORD picture, SEGPTR info) { return CallService<GetPictureService>(picture, info); }

}  // namespace vbapi

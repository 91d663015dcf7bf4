#include "win16/user/window_procedures.h"

#include "win16/kernel/far_call.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

// hwnd, message, wParam: a word each; lParam: two.
constexpr WORD kWindowProcedureArgumentBytes = 10;

DWORD CallNative(void* context, const CallFrame& frame) {
    PascalArgumentReader arguments(frame.words);
    HWND window = arguments.Next<HWND>();
    UINT message = arguments.Next<UINT>();
    WPARAM wParam = arguments.Next<WPARAM>();
    LPARAM lParam = arguments.Next<LPARAM>();
    const auto& procedure = *static_cast<const NativeWindowProcedure*>(context);
    return static_cast<DWORD>(procedure(window, message, wParam, lParam));
}

}  // namespace

NativeWindowProcedures::~NativeWindowProcedures() {
    for (FARPROC address : addresses_) thunks_.Destroy(address);
}

FARPROC NativeWindowProcedures::Create(NativeWindowProcedure procedure) {
    procedures_.push_back(std::move(procedure));
    FARPROC address = thunks_.Create(Thunk{CallNative, &procedures_.back(), kWindowProcedureArgumentBytes, 0});
    addresses_.push_back(address);
    return address;
}

FARPROC MakeWindowProcedure(NativeWindowProcedure procedure) {
    return Machine::Current().user().procedures().Create(std::move(procedure));
}

}  // namespace win16

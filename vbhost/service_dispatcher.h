// The host's side of the numbered services: one dispatcher that takes four times the service
// number and the caller's argument words, and one handler per service with the signature that
// the interface gives it, bound as the library's exports are.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "vbapi/host_interface.h"
#include "vbhost/string_space.h"
#include "win16/kernel/far_call.h"

namespace vbhost {

class Forms;

using vbapi::ControlHandle;
using vbapi::PropertyText;

struct RegisteredModel {
    win16::HINSTANCE instance;
    win16::SEGPTR model;
};

class ServiceDispatcher {
public:
    explicit ServiceDispatcher(StringSpace& strings) : strings_(strings) {}

    // The far routine behind the dispatcher's thunk. A service called with other argument bytes
    // than it takes is refused before its handler runs.
    static win16::DWORD Entry(void* dispatcher, const win16::CallFrame& frame);

    // The forms that answer the services acting on controls; until they are attached every
    // ControlHandle is unknown.
    void AttachForms(Forms* forms) { forms_ = forms; }

    // 2 while the program runs, as the library expects of a running program; 1 at design time.
    win16::INT16 mode = vbapi::kHostModeRunning;
    win16::HINSTANCE programInstance = 0;
    const std::vector<RegisteredModel>& models() const { return models_; }
    // A string a control made to answer with: its characters, the string released. Empty for
    // one that no control made.
    std::string TakeString(HostString string);

    // The handlers.
    win16::INT16 RegisterModel(win16::HINSTANCE instance, win16::SEGPTR model);
    win16::SEGPTR DerefControl(ControlHandle control);
    win16::LONG DefControlProc(ControlHandle control, win16::WORD window, win16::WORD message, win16::WORD wParam,
                               win16::LONG lParam);
    win16::INT16 FireEvent(ControlHandle control, win16::INT16 event, win16::SEGPTR parameters);
    win16::INT16 SetProperty(ControlHandle control, win16::INT16 property, win16::LONG value);
    win16::INT16 GetProperty(ControlHandle control, win16::INT16 property, win16::SEGPTR result);
    win16::SEGPTR DerefPropertyText(PropertyText text);
    win16::WORD GetControlWindow(ControlHandle control);
    win16::INT16 GetMode() { return mode; }
    win16::HINSTANCE GetInstance() { return programInstance; }
    HostString CreateString(win16::SEGPTR characters, win16::WORD length);
    win16::INT16 SetString(win16::SEGPTR variable, win16::SEGPTR characters, win16::WORD length);
    win16::INT16 FreeString(HostString string);
    win16::SEGPTR DerefString(HostString string);
    win16::WORD StringLength(HostString string);
    win16::INT16 TwipsToPixels(win16::LONG twips);
    win16::WORD CreatePicture(win16::WORD bitmap);
    win16::INT16 GetPicture(win16::WORD picture, win16::SEGPTR info);

private:
    StringSpace& strings_;
    // Those a library made and may free; none of the program's.
    std::set<HostString> madeByLibraries_;
    std::vector<RegisteredModel> models_;
    Forms* forms_ = nullptr;
};

}  // namespace vbhost

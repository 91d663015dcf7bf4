// What the form and control utility tests share. A stand-in answers the host service that the
// host's forms answer (a control's window) for control handles made here over windows made here,
// forwards the rest to the host, and records every service number. The exports' control arguments
// are declared ByVal As Long, so that a test
// passes such a handle as a number. A "box" window records every message it gets and answers the
// list and combo box messages from its own items. Numbers of different classes' messages overlap
// (0x040A is LB_GETTEXT and EM_GETLINECOUNT), so a test gives other answers through boxAnswers.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "vbapi/host_interface.h"
#include "vbapi/types.h"
#include "vbhost/host.h"
#include "vudazo/frame/export_table.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/pascal_call.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace forms_test {

using win16::CB_ADDSTRING;
using win16::CB_GETCOUNT;
using win16::CB_GETLBTEXT;
using win16::CB_GETLBTEXTLEN;
using win16::EM_REPLACESEL;
using win16::LB_ADDSTRING;
using win16::LB_ERRSPACE;
using win16::LB_FINDSTRING;
using win16::LB_GETCOUNT;
using win16::LB_GETTEXT;
using win16::LB_GETTEXTLEN;

struct BoxMessage {
    win16::UINT message = 0;
    win16::WPARAM wParam = 0;
    win16::LPARAM lParam = 0;
    std::string text;         // what lParam pointed at, for the messages that pass a text
    size_t flashesSoFar = 0;  // FlashWindow calls made when the message arrived
    win16::DWORD style = 0;   // the box's style then
};

// The declaration with every As Control and As Form parameter made ByVal As Long.
std::string ControlsPassedByValue(std::string declaration);

class FormsFixture : public DriveFixture {
protected:
    FormsFixture() {
        slot_ = win16::MAKESEGPTR(host.stackSegment(), vbapi::kDispatcherSlot);
        original_ = win16::FarReadDword(slot_);
        win16::FarWriteDword(slot_,
                             machine.thunks().Create(win16::Thunk{&Answer, this, win16::kVariableArgumentBytes, 0}));
        for (const vudazo::ExportEntry& entry : vudazo::ExportTable()) {
            std::string declaration = entry.declaration;
            if (declaration.find(" As Control") == std::string::npos &&
                declaration.find(" As Form") == std::string::npos)
                continue;
            host.Declare(ControlsPassedByValue(declaration));
        }
        EnsureClass("FormsTestSurface", win16::MakeWindowProcedure(&win16::DefWindowProc));
        EnsureClass("ThunderPicture", win16::MakeWindowProcedure(&win16::DefWindowProc));
        EnsureClass("ThunderFrame", win16::MakeWindowProcedure(&win16::DefWindowProc));
        EnsureClass("FormsTestBox", win16::MakeWindowProcedure(
                                        [this](win16::HWND window, win16::UINT message, win16::WPARAM wParam,
                                               win16::LPARAM lParam) { return Box(window, message, wParam, lParam); }));
    }

    // A handle of the host's kind for the window, as a call argument.
    std::string Control(win16::HWND window) {
        auto handle = static_cast<vbapi::ControlHandle>(0x00C00001 + controls_.size());
        controls_[handle] = window;
        return std::to_string(static_cast<win16::DWORD>(handle));
    }

    // A top-level window without a frame, so that its client area is `screen`.
    win16::HWND MakeForm(win16::RECT screen) {
        return MakeWindow("FormsTestSurface", win16::WS_POPUP | win16::WS_VISIBLE, screen, 0);
    }
    win16::HWND MakeWindow(const std::string& className, win16::DWORD style, win16::RECT rect, win16::HWND parent) {
        return win16::CreateWindow(className, "", style, rect.left, rect.top,
                                   static_cast<win16::INT16>(rect.right - rect.left),
                                   static_cast<win16::INT16>(rect.bottom - rect.top), parent, 0);
    }
    win16::HWND MakeBox(win16::HWND form, std::vector<std::string> items = {}) {
        win16::HWND box = MakeWindow("FormsTestBox", win16::WS_CHILD | win16::WS_VISIBLE, {10, 10, 110, 110}, form);
        boxItems[box] = std::move(items);
        return box;
    }

    // The messages the box got of one number, or all of them.
    std::vector<BoxMessage> Messages(win16::HWND box, win16::UINT message) const {
        std::vector<BoxMessage> found;
        for (const BoxMessage& each : boxLog.at(box))
            if (each.message == message) found.push_back(each);
        return found;
    }
    std::vector<win16::UINT> MessageNumbers(win16::HWND box) const {
        std::vector<win16::UINT> numbers;
        if (auto log = boxLog.find(box); log != boxLog.end())
            for (const BoxMessage& each : log->second) numbers.push_back(each.message);
        return numbers;
    }

    // Runs the message loop until nothing waits.
    void Pump() {
        win16::MSG message;
        for (int turn = 0; win16::PeekMessage(message, 0, 0, 0, win16::PM_REMOVE) != 0; ++turn) {
            if (turn > 100000) throw std::runtime_error("the message loop does not settle");
            win16::TranslateMessage(message);
            win16::DispatchMessage(message);
        }
    }

    std::vector<vbapi::HostService> services;
    std::map<win16::HWND, std::vector<std::string>> boxItems;
    std::map<win16::HWND, size_t> boxCapacity;  // adds beyond it fail with LB_ERRSPACE
    std::map<win16::HWND, std::map<win16::UINT, win16::LRESULT>> boxAnswers;
    std::map<win16::HWND, std::vector<BoxMessage>> boxLog;

private:
    static void EnsureClass(const std::string& name, win16::FARPROC procedure) {
        if (win16::GetClassInfo(name)) return;
        win16::WindowClass surface;
        surface.name = name;
        surface.procedure = procedure;
        win16::RegisterClass(surface);
    }

    static win16::DWORD Answer(void* context, const win16::CallFrame& frame) {
        auto& self = *static_cast<FormsFixture*>(context);
        auto service = static_cast<vbapi::HostService>(frame.ax / 4);
        self.services.push_back(service);
        win16::PascalArgumentReader arguments(frame.words);
        if (service == vbapi::HostService::GetControlWindow)
            return self.controls_.at(arguments.Next<vbapi::ControlHandle>());
        return win16::CallFarProcedure(self.original_, frame);
    }

    win16::LRESULT Box(win16::HWND box, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam) {
        BoxMessage record{message,
                          wParam,
                          lParam,
                          {},
                          machine.user().facts().flashes().size(),
                          static_cast<win16::DWORD>(win16::GetWindowLong(box, win16::GWL_STYLE))};
        bool passesText = message == LB_ADDSTRING || message == CB_ADDSTRING || message == LB_FINDSTRING ||
                          message == win16::WM_SETTEXT || message == EM_REPLACESEL;
        if (passesText) {
            auto text = win16::TerminatedText(static_cast<win16::SEGPTR>(lParam));
            record.text.assign(text.begin(), text.end());
        }
        boxLog[box].push_back(record);
        if (auto answers = boxAnswers.find(box); answers != boxAnswers.end())
            if (auto answer = answers->second.find(message); answer != answers->second.end()) return answer->second;
        std::vector<std::string>& items = boxItems[box];
        switch (message) {
        case LB_GETCOUNT:
        case CB_GETCOUNT: return static_cast<win16::LRESULT>(items.size());
        case LB_GETTEXTLEN:
        case CB_GETLBTEXTLEN: return static_cast<win16::LRESULT>(items.at(wParam).size());
        case LB_GETTEXT:
        case CB_GETLBTEXT: return CopyItem(items.at(wParam), static_cast<win16::SEGPTR>(lParam));
        case LB_ADDSTRING:
        case CB_ADDSTRING:
            if (boxCapacity.contains(box) && items.size() >= boxCapacity[box]) return LB_ERRSPACE;
            items.push_back(record.text);
            return static_cast<win16::LRESULT>(items.size() - 1);
        default: return win16::DefWindowProc(box, message, wParam, lParam);
        }
    }

    static win16::LRESULT CopyItem(const std::string& item, win16::SEGPTR buffer) {
        auto bytes = win16::FarBytes(buffer, static_cast<win16::DWORD>(item.size() + 1));
        std::copy(item.begin(), item.end(), bytes.begin());
        bytes[item.size()] = 0;
        return static_cast<win16::LRESULT>(item.size());
    }

    win16::SEGPTR slot_ = 0;
    win16::SEGPTR original_ = 0;
    std::map<vbapi::ControlHandle, win16::HWND> controls_;
};

}  // namespace forms_test

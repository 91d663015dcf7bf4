// A machine for USER's tests: a virtual clock, a stack for the creation messages, and a window
// class whose procedure records every message it gets before handing it to DefWindowProc (or to
// a test's own handler for that message).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win16/machine.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

struct RecordedMessage {
    win16::HWND window = 0;
    win16::UINT message = 0;
    win16::WPARAM wParam = 0;
    win16::LPARAM lParam = 0;
};

class UserMachine : public ::testing::Test {
protected:
    using Handler = std::function<win16::LRESULT(win16::HWND, win16::WPARAM, win16::LPARAM)>;

    UserMachine() {
        machine.registers().ss = machine.selectors().Allocate(0x4000, "stack");
        machine.registers().sp = 0x4000;
        win16::WindowClass recording;
        recording.name = "Recorder";
        recording.procedure = recorder;
        recording.style = win16::CS_DBLCLKS;
        win16::RegisterClass(recording);
    }

    // A window of the recording class.
    win16::HWND Make(win16::DWORD style, win16::RECT rect, win16::HWND parent = 0, win16::WORD id = 0,
                     const std::string& text = "") {
        return win16::CreateWindow("Recorder", text, style, rect.left, rect.top,
                                   static_cast<win16::INT16>(rect.right - rect.left),
                                   static_cast<win16::INT16>(rect.bottom - rect.top), parent, id);
    }

    // The messages one window got, in order.
    std::vector<win16::UINT> MessagesOf(win16::HWND window) const {
        std::vector<win16::UINT> messages;
        for (const auto& record : log)
            if (record.window == window) messages.push_back(record.message);
        return messages;
    }

    int Pump() { return win16::DispatchWaitingMessages(); }

    void Advance(int milliseconds) { clock->Advance(std::chrono::milliseconds(milliseconds)); }

    std::unique_ptr<win16::VirtualClock> ownedClock = std::make_unique<win16::VirtualClock>();
    win16::VirtualClock* clock = ownedClock.get();
    win16::Machine machine{{}, std::move(ownedClock)};
    std::vector<RecordedMessage> log;
    std::map<win16::UINT, Handler> handlers;
    win16::FARPROC recorder = win16::MakeWindowProcedure(
        [this](win16::HWND window, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam) {
            log.push_back({window, message, wParam, lParam});
            auto handler = handlers.find(message);
            if (handler != handlers.end()) return handler->second(window, wParam, lParam);
            return win16::DefWindowProc(window, message, wParam, lParam);
        });
};

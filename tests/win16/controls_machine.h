// A machine for the built-in controls' tests: a visible white parent window at the screen's
// corner (client area at 0, 0) whose messages are recorded, texts in far memory, and the mouse
// and keyboard as a person uses them. Every test must leave as many GDI objects alive as it found.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/far_texts.h"
#include "tests/win16/user_machine.h"
#include "win16/gdi/gdi_system.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/controls.h"
#include "win16/user/keyboard.h"
#include "win16/user/mouse.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

class ControlsMachine : public UserMachine, protected FarTexts {
protected:
    ControlsMachine() : FarTexts(machine, 0x8000) {
        win16::WindowClass formClass;
        formClass.name = "Form";
        formClass.procedure = recorder;
        formClass.background = static_cast<win16::HBRUSH>(win16::COLOR_WINDOW + 1);
        win16::RegisterClass(formClass);
        form = win16::CreateWindow("Form", "", win16::WS_VISIBLE, 0, 0, 400, 300, 0, 0);
        Pump();
        log.clear();
        startingObjects = machine.gdi().LiveObjects();
    }
    ~ControlsMachine() override {
        win16::DestroyWindow(form);
        EXPECT_EQ(machine.gdi().LiveObjects(), startingObjects) << "a GDI object was left behind";
    }

    win16::HWND Control(const std::string& className, win16::DWORD style, win16::RECT rect,
                        const std::string& text = "", win16::WORD id = 7) {
        return win16::CreateWindow(className, text, win16::WS_CHILD | win16::WS_VISIBLE | style, rect.left, rect.top,
                                   static_cast<win16::INT16>(rect.right - rect.left),
                                   static_cast<win16::INT16>(rect.bottom - rect.top), form, id);
    }

    win16::LRESULT Send(win16::HWND window, win16::UINT message, win16::WPARAM wParam = 0, win16::LPARAM lParam = 0) {
        return win16::SendMessage(window, message, wParam, lParam);
    }
    win16::LRESULT SendText(win16::HWND window, win16::UINT message, win16::WPARAM wParam, std::string_view text) {
        return Send(window, message, wParam, static_cast<win16::LPARAM>(Text(text)));
    }

    // Characters as TranslateMessage makes them from key presses.
    void Type(win16::HWND window, std::string_view characters) {
        for (char c : characters) Send(window, win16::WM_CHAR, static_cast<win16::BYTE>(c));
    }
    void Key(win16::HWND window, win16::BYTE key) { Send(window, win16::WM_KEYDOWN, key); }
    void Hold(win16::BYTE key, bool down) { machine.user().keyboard().table()[key] = down ? win16::kKeyDown : 0; }

    // A press and release of the left button at a point of the window's client area.
    void Click(win16::HWND window, win16::INT16 x, win16::INT16 y) {
        win16::POINT at = win16::ClientToScreen(window, win16::POINT{x, y});
        win16::PressMouseButton(at);
        win16::ReleaseMouseButton(at);
        Pump();
    }
    void Drag(win16::HWND window, win16::POINT from, win16::POINT to) {
        win16::PressMouseButton(win16::ClientToScreen(window, from));
        Pump();
        win16::MoveMouse(win16::ClientToScreen(window, to));
        Pump();
        win16::ReleaseMouseButton(win16::ClientToScreen(window, to));
        Pump();
    }

    // What the parent was told with one message, in order.
    std::vector<RecordedMessage> Told(win16::UINT message) const {
        std::vector<RecordedMessage> told;
        for (const auto& record : log)
            if (record.window == form && record.message == message) told.push_back(record);
        return told;
    }

    win16::COLORREF Pixel(win16::HWND window, int x, int y) {
        win16::POINT client{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)};
        win16::POINT at = win16::ClientToScreen(window, client);
        return machine.gdi().Pixel(at.x, at.y);
    }
    // How many pixels of a client rectangle have the colour.
    int Count(win16::HWND window, win16::RECT area, win16::COLORREF colour) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += Pixel(window, x, y) == colour ? 1 : 0;
        return count;
    }

    win16::HWND form = 0;
    int startingObjects = 0;
};

constexpr win16::COLORREF kWhite = win16::RGB(255, 255, 255);
constexpr win16::COLORREF kBlack = win16::RGB(0, 0, 0);
constexpr win16::COLORREF kNavy = win16::RGB(0, 0, 128);
constexpr win16::COLORREF kGrey = win16::RGB(192, 192, 192);
constexpr win16::COLORREF kShadow = win16::RGB(128, 128, 128);

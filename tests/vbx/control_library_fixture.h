// A form of a control file's controls: the file loaded as a project's line loads it, the
// program's events recorded as "Name_Event args" (those of keys, the mouse and the focus left
// out), and a person's clicks and keys, and the pixels the controls drew.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/vbhost/forms_fixture.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"

class ControlLibraryFixture : public FormsFixture {
protected:
    explicit ControlLibraryFixture(const char* file) {
        EXPECT_TRUE(host.forms().LoadControlLibrary(file));
        host.forms().SetEventHandler(
            [this](vbhost::Control&, const std::string& procedure, std::span<int32_t> arguments) {
                if (vbhost::IsInputOrRepaintEvent(procedure.substr(procedure.find('_') + 1))) return;
                std::string text = procedure;
                for (int32_t argument : arguments) text += " " + std::to_string(argument);
                events.push_back(text);
            });
    }
    ~ControlLibraryFixture() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    // A form holding `controls` (Begin ... End blocks), shown and painted.
    void LoadForm(const std::string& controls) {
        Load("VERSION 2.00\nBegin Form Form1\n Left = 0\n Top = 0\n Width = 7500\n Height = 6000\n Visible = -1\n" +
             controls + "End\n");
        win16::DispatchWaitingMessages();
        events.clear();
    }

    // The same, from a file beside its stash (FORM1.FRX), as a form with pictures is.
    void LoadFormWithStash(const std::string& controls, const std::string& stash) {
        std::ofstream(stashFolder.path() / "FORM1.FRX", std::ios::binary) << stash;
        std::ofstream(stashFolder.path() / "FORM1.FRM", std::ios::binary)
            << "VERSION 2.00\nBegin Form Form1\n Left = 0\n Top = 0\n Width = 7500\n Height = 6000\n Visible = -1\n" +
                   controls + "End\n";
        host.forms().LoadFile(stashFolder.path() / "FORM1.FRM");
        win16::DispatchWaitingMessages();
        events.clear();
    }

    win16::POINT Screen(const std::string& control, int x, int y) {
        return win16::ClientToScreen(Get(control).window,
                                     win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
    }
    void Press(const std::string& control, int x = 5, int y = 5) {
        win16::POINT at = Screen(control, x, y);
        win16::MoveMouse(at);
        win16::PressMouseButton(at);
        win16::DispatchWaitingMessages();
    }
    void Release(const std::string& control, int x = 5, int y = 5) {
        win16::POINT at = Screen(control, x, y);
        win16::MoveMouse(at);
        win16::ReleaseMouseButton(at);
        win16::DispatchWaitingMessages();
        clock->Advance(std::chrono::milliseconds(1000));  // no double click with the next
    }
    void Click(const std::string& control, int x = 5, int y = 5) {
        Press(control, x, y);
        Release(control, x, y);
    }
    void Key(win16::BYTE key) {
        win16::PressKey(key);
        win16::ReleaseKey(key);
        win16::DispatchWaitingMessages();
    }
    int32_t Number(const std::string& control, const std::string& property) {
        return std::get<int32_t>(Property(control, property));
    }
    void Set(const std::string& control, const std::string& property, int32_t value) {
        SetProperty(control, property, vbhost::PropertyValue(value));
        win16::DispatchWaitingMessages();
    }
    // In the control's client coordinates.
    win16::COLORREF Pixel(const std::string& control, int x, int y) {
        win16::POINT at = Screen(control, x, y);
        return machine.gdi().Pixel(at.x, at.y);
    }
    // Where pixels of that colour lie in the control's client area: left, top, right, bottom
    // (exclusive); empty for none.
    win16::RECT Extent(const std::string& control, win16::COLORREF colour) {
        const win16::RECT client = win16::GetClientRect(Get(control).window);
        win16::RECT found{client.right, client.bottom, 0, 0};
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if (Pixel(control, x, y) == colour) {
                    found.left = std::min<win16::INT16>(found.left, static_cast<win16::INT16>(x));
                    found.top = std::min<win16::INT16>(found.top, static_cast<win16::INT16>(y));
                    found.right = std::max<win16::INT16>(found.right, static_cast<win16::INT16>(x + 1));
                    found.bottom = std::max<win16::INT16>(found.bottom, static_cast<win16::INT16>(y + 1));
                }
        return found.right == 0 ? win16::RECT{} : found;
    }

    std::vector<std::string> events;
    TemporaryFolder stashFolder;
};

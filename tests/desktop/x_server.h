// An X server of the test's own (Xvfb, on a display number it picks itself), with xdotool for a
// person's input and Xlib for reading back what the server shows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "win16/types.h"

class XServer {
public:
    // Null, with the reason in `why`, when no server can be started here.
    static std::unique_ptr<XServer> Start(int width, int height, std::string& why);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Runs xdotool with the words and returns what it printed; fails the test when it fails.
    std::string Xdotool(const std::vector<std::string>& words) const;
    // The window with exactly that title, waiting until it is there.
    std::string WindowNamed(const std::string& title) const;
    // The window's pixels as COLORREFs, row by row.
    std::vector<win16::COLORREF> Grab(const std::string& window, int left, int top, int width, int height) const;
    // The same on a connection of its own, safe from a forked process; empty when it cannot.
    std::vector<win16::COLORREF> GrabApart(const std::string& window, int left, int top, int width, int height) const;
    // Gives a key that the keyboard lacks to spare key codes, as a layout that has them would.
    void AddKeys(const std::vector<std::string>& keysyms) const;
    // What a window manager sends when a person closes the window; safe from a forked process.
    void AskToClose(const std::string& window) const;

private:
    XServer(int pid, std::string display);
    static std::vector<win16::COLORREF> GrabOn(struct _XDisplay* connection, const std::string& window, int left,
                                               int top, int width, int height);
    int pid_;
    std::string display_;
    struct _XDisplay* connection_;
};

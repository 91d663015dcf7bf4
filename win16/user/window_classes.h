// Window classes: a name, class styles, the window procedure every window of the class starts
// with, and the background brush the default procedure erases with.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace win16 {

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_GLOBALCLASS = 0x4000;

struct WindowClass {
    std::string name;
    UINT style = 0;
    FARPROC procedure = 0;
    INT16 classExtra = 0;
    INT16 windowExtra = 0;
    HINSTANCE instance = 0;
    HANDLE icon = 0;
    HANDLE cursor = 0;
    // A brush handle, or a system colour index plus one, as in Windows.
    HBRUSH background = 0;
    SEGPTR menuName = 0;
};

// The WNDCLASS record of far memory: style, lpfnWndProc, cbClsExtra, cbWndExtra, hInstance,
// hIcon, hCursor, hbrBackground, lpszMenuName, lpszClassName.
constexpr WORD kWndClassSize = 26;

class WindowClassTable {
public:
    // 0 when the name is empty or already taken.
    ATOM Register(const WindowClass& windowClass);
    // Names compare without regard to case.
    const WindowClass* Find(std::string_view name) const;
    const WindowClass* Find(ATOM atom) const;
    ATOM AtomOf(std::string_view name) const;
    size_t count() const { return classes_.size(); }

private:
    static constexpr ATOM kFirstAtom = 0xC000;
    std::map<ATOM, WindowClass> classes_;
    ATOM nextAtom_ = kFirstAtom;
};

// The Windows API. A class name given as a far pointer whose selector is 0 is an atom.
ATOM RegisterClass(SEGPTR wndClass);
ATOM RegisterClass(const WindowClass& windowClass);
BOOL GetClassInfo(HINSTANCE instance, SEGPTR className, SEGPTR wndClass);
std::optional<WindowClass> GetClassInfo(std::string_view className);

// The class a far-pointer name or atom stands for; nullptr when there is none.
const WindowClass* FindClass(SEGPTR className);

}  // namespace win16

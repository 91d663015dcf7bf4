// The scalar types of the 16-bit Windows programming interface.
#pragma once
#include <cstdint>

namespace win16 {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using BOOL = int16_t;
using UINT = uint16_t;
using INT16 = int16_t;
using LONG = int32_t;
using HANDLE = uint16_t;
using HGLOBAL = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
// A far pointer: offset word low, selector word high.
using SEGPTR = uint32_t;
using FARPROC = SEGPTR;

// Windowing and drawing.
using HWND = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HICON = HANDLE;
using HMETAFILE = HANDLE;
using ATOM = WORD;
using WPARAM = WORD;
using LPARAM = LONG;
using LRESULT = LONG;
using COLORREF = DWORD;

struct RECT {
    INT16 left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RECT&) const = default;
};
struct POINT {
    INT16 x = 0, y = 0;
    bool operator==(const POINT&) const = default;
};

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

constexpr WORD OFFSETOF(SEGPTR pointer) { return static_cast<WORD>(pointer & 0xFFFF); }
constexpr WORD SELECTOROF(SEGPTR pointer) { return static_cast<WORD>(pointer >> 16); }
constexpr SEGPTR MAKESEGPTR(WORD selector, WORD offset) { return (static_cast<SEGPTR>(selector) << 16) | offset; }
constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>(value >> 16); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return (static_cast<DWORD>(high) << 16) | low; }
constexpr BYTE LOBYTE(WORD value) { return static_cast<BYTE>(value & 0xFF); }
constexpr BYTE HIBYTE(WORD value) { return static_cast<BYTE>(value >> 8); }

}  // namespace win16

// What the control procedures of these libraries do alike: the block through HostDerefControl,
// painting in the font, remembering the font given, and repainting when a property changes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "vbapi/class_description.h"
#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbapi/types.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/painting.h"

namespace vbx {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

using vbapi::ReadBlock;
using vbapi::WriteBlock;

// The error a control answers for a value it refuses: "Invalid property value".
constexpr WORD kInvalidPropertyValue = 380;

// BeginPaint with the control's font selected; EndPaint when it goes.
class ControlPainting {
public:
    ControlPainting(win16::HWND window, WORD font);
    ~ControlPainting();
    ControlPainting(const ControlPainting&) = delete;
    ControlPainting& operator=(const ControlPainting&) = delete;

    win16::HDC dc() const { return paint_.hdc; }
    win16::RECT client() const { return client_; }

private:
    win16::HWND window_;
    win16::PAINTSTRUCT paint_;
    win16::RECT client_;
    win16::HGDIOBJ previousFont_ = 0;
};

// The font (offset 0 of every block), and a repaint for any property assigned: true when the
// message was one of those, with its result.
bool HandleCommonMessage(ControlHandle control, win16::HWND window, WORD message, WORD wParam, LONG& result);

// Light grey with black text, as every 3-D control starts (a ribbon button has no ForeColor).
void SetStartingColours(ControlHandle control, const vbapi::MemberLists& members);

// Click (Value As Integer), with the Value the control now has.
void RaiseValueClick(ControlHandle control, WORD event, vbapi::INT16 value);

// To every other window of that class in the window's container.
void SendToSiblings(win16::HWND window, std::string_view className, WORD message, WORD wParam);

// A Picture property's picture in the middle of the area, moved by `shift` pixels down and right;
// the place it took (empty for none).
win16::RECT DrawPictureCentred(win16::HDC dc, WORD picture, const win16::RECT& area, int shift = 0);

// A text property's characters, as the host keeps them.
std::string TextOf(vbapi::PropertyText text);
// A string the host makes of the text, for a property read; one too long for a segment is cut
// short.
vbapi::HostString HostStringOf(std::string_view text);
// The characters of a string the control holds; none for the null string.
std::string TextOfString(vbapi::HostString string);
// Assigns a text property through the host, so that the program reads it.
void SetTextProperty(ControlHandle control, vbapi::INT16 property, std::string_view text);
// Zero-terminated characters on the caller's stack, for a message that takes a text's far address.
class StackText {
public:
    explicit StackText(std::string_view text);
    vbapi::SEGPTR address() const { return characters_.address(); }

private:
    win16::StackLocal characters_;
};

// A standard colour property, by its code.
win16::COLORREF ColourProperty(ControlHandle control, const vbapi::MemberLists& members,
                               vbapi::StandardPropertyCode code);

}  // namespace vbx

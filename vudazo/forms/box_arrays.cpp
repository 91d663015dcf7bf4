#include <algorithm>
#include <memory>

#include "vbapi/host_services.h"
#include "vudazo/forms/forms.h"
#include "vudazo/strings/string_support.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"

namespace vudazo {

namespace {

constexpr WORD kTextBufferSize = 256;
constexpr DWORD kLargestBuffer = 0xFFFF;
constexpr INT16 kNothingToAdd = -1;
constexpr INT16 kNoBuffer = -1;

struct BoxMessages {
    win16::UINT count;
    win16::UINT textLength;
    win16::UINT text;
};
constexpr BoxMessages kListMessages{win16::LB_GETCOUNT, win16::LB_GETTEXTLEN, win16::LB_GETTEXT};
constexpr BoxMessages kComboMessages{win16::CB_GETCOUNT, win16::CB_GETLBTEXTLEN, win16::CB_GETLBTEXT};

// One text buffer for all items of a call, 256 bytes unless an item needs more.
class TextBuffer {
public:
    TextBuffer() : block_(std::make_unique<WorkingBlock>(kTextBufferSize)), size_(kTextBufferSize) {}

    // Room for `length` characters and their zero; false when no such block could be had.
    bool Fit(DWORD length) {
        if (length < size_) return allocated();
        if (length + 1 > kLargestBuffer) return false;
        size_ = static_cast<WORD>(length + 1);
        block_.reset();
        block_ = std::make_unique<WorkingBlock>(size_);
        return allocated();
    }
    bool allocated() const { return block_->allocated(); }
    SEGPTR address() const { return block_->address(); }

private:
    std::unique_ptr<WorkingBlock> block_;
    WORD size_;
};

// Element k of a String array: the slots lie side by side, two bytes apart.
HostString Element(HostString first, INT16 k) {
    return StringAtSlot(win16::FarAdvance(SlotAddress(first), static_cast<WORD>(2 * k)));
}

// Copies items 0 to m - 1 into the elements; false when the buffer could not be had. An item
// longer than the buffer gets a larger one rather than being written past its end.
bool CopyItems(win16::HWND box, HostString first, INT16 m, const BoxMessages& messages) {
    TextBuffer buffer;
    if (!buffer.allocated()) return false;
    for (INT16 k = 0; k < m; ++k) {
        auto index = static_cast<win16::WPARAM>(k);
        LONG length = win16::SendMessage(box, messages.textLength, index, 0);
        if (length < 0) continue;  // an item the box cannot give leaves its element as it is
        if (!buffer.Fit(static_cast<DWORD>(length))) return false;
        LONG copied = win16::SendMessage(box, messages.text, index, static_cast<win16::LPARAM>(buffer.address()));
        if (copied < 0) continue;
        SetStringVariable(Element(first, k), buffer.address(), static_cast<WORD>(copied));
    }
    return true;
}

INT16 CopyBoxToArray(ControlHandle control, HostString first, INT16 n, const BoxMessages& messages) {
    win16::HWND box = HostGetControlWindow(control);
    auto items = static_cast<INT16>(win16::LOWORD(win16::SendMessage(box, messages.count, 0, 0)));
    if (n <= 0) return items;
    INT16 m = std::min(n, items);
    if (m <= 0) return 0;
    return CopyItems(box, first, m, messages) ? INT16{0} : kNoBuffer;
}

// The characters of an element as the slot's body holds them: a length word, then the text.
std::span<BYTE> ElementCharacters(HostString element) {
    WORD body = win16::FarReadWord(SlotAddress(element));
    SEGPTR bodyAddress = win16::MAKESEGPTR(win16::SELECTOROF(SlotAddress(element)), body);
    return win16::FarBytes(win16::FarAdvance(bodyAddress, 2), win16::FarReadWord(bodyAddress));
}

// Adds the elements in order until the box refuses one; the items added so far stay.
void AddElements(win16::HWND box, HostString first, INT16 n, win16::UINT addMessage) {
    TextBuffer buffer;
    for (INT16 k = 0; k < n; ++k) {
        auto characters = ElementCharacters(Element(first, k));
        auto length = static_cast<DWORD>(characters.size());
        if (!buffer.Fit(length)) return;
        auto copy = win16::FarBytes(buffer.address(), length + 1);
        std::ranges::copy(characters, copy.begin());
        copy[length] = 0;
        if (win16::SendMessage(box, addMessage, 0, static_cast<win16::LPARAM>(buffer.address())) < 0) return;
    }
}

// Redrawing is off while the items go in, so the box is repainted once, not once per item.
INT16 AddArrayToBox(ControlHandle control, HostString first, INT16 n, win16::UINT addMessage) {
    if (n <= 0) return kNothingToAdd;
    win16::HWND box = HostGetControlWindow(control);
    win16::SendMessage(box, win16::WM_SETREDRAW, 0, 0);
    AddElements(box, first, n, addMessage);
    win16::SendMessage(box, win16::WM_SETREDRAW, 1, 0);
    win16::InvalidateRect(box, SEGPTR{0}, 0);
    return 0;
}

}  // namespace

INT16 LISTTOARRAY(ControlHandle control, HostString first, INT16 count) {
    return CopyBoxToArray(control, first, count, kListMessages);
}
INT16 COMBOTOARRAY(ControlHandle control, HostString first, INT16 count) {
    return CopyBoxToArray(control, first, count, kComboMessages);
}
INT16 ARRAYTOLIST(ControlHandle control, HostString first, INT16 count) {
    return AddArrayToBox(control, first, count, win16::LB_ADDSTRING);
}
INT16 ARRAYTOCOMBO(ControlHandle control, HostString first, INT16 count) {
    return AddArrayToBox(control, first, count, win16::CB_ADDSTRING);
}

}  // namespace vudazo

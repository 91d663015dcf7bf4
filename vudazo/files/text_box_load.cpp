#include "vudazo/files/text_box_load.h"

#include <algorithm>

#include "vbapi/host_services.h"
#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "vudazo/forms/constant_text.h"
#include "vudazo/strings/string_support.h"
#include "win16/kernel/open_file.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/edit.h"
#include "win16/user/messages.h"

namespace vudazo {

namespace {

// Room behind the text for its terminating zeros.
constexpr WORD kSlack = 8;
constexpr WORD kZeroedSlack = 4;
// The block, text and slack, must fit one segment.
constexpr LONG kLongestText = 0xFFFF - kSlack;

// The file's text, then the two spaces that WM_SETTEXT left: the selection is empty at the start.
void PutText(win16::HWND textBox, SEGPTR text) {
    ConstantText spaces("  ");
    win16::SendMessage(textBox, win16::WM_SETTEXT, 0, static_cast<win16::LPARAM>(spaces.address()));
    win16::SendMessage(textBox, win16::EM_REPLACESEL, 0, static_cast<win16::LPARAM>(text));
    win16::SendMessage(textBox, win16::WM_SETREDRAW, 1, 0);
}

// Reads the whole file into a zero-terminated block and closes the file whatever happens.
INT16 LoadIntoBox(win16::HWND textBox, WORD handle) {
    LONG size = FSIZEH(static_cast<INT16>(handle));
    // A longer file is refused rather than cut short, as FILELOAD refuses it.
    if (size < 0 || size > kLongestText) {
        DosClose(handle);
        return -1;
    }
    auto length = static_cast<WORD>(size);
    WorkingBlock block(static_cast<WORD>(length + kSlack));
    if (!block.allocated()) {
        DosClose(handle);
        return -1;
    }
    auto zeroed = block.bytes().first(length + kZeroedSlack);
    std::ranges::fill(zeroed, BYTE{0});
    WORD read = 0;
    INT16 error = DosRead(handle, block.address(), length, read);
    DosClose(handle);
    if (error != 0) return -1;
    PutText(textBox, block.address());
    return 0;
}

}  // namespace

INT16 TEXTBOXFLOAD(ControlHandle textBox, SEGPTR name) {
    win16::HWND window = HostGetControlWindow(textBox);
    WORD handle = 0;
    if (OpenByName(name, win16::OF_READ | win16::OF_SHARE_DENY_WRITE, handle) != 0) return -1;
    return LoadIntoBox(window, handle);
}

}  // namespace vudazo

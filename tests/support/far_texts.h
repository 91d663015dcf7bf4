// Texts and buffers in one segment of far memory, for tests that hand functions far pointers.
// A fixture derives from it after whatever holds its machine. A full segment starts again at its
// beginning, over the oldest texts.
#pragma once
#include <string>
#include <string_view>

#include "win16/machine.h"
#include "win16/types.h"

class FarTexts {
protected:
    FarTexts(win16::Machine& machine, win16::WORD size);

    // A zero-terminated copy of `text`.
    win16::SEGPTR Text(std::string_view text);
    // Room for `size` bytes, filled with 0xEE so that a missing zero shows.
    win16::SEGPTR Buffer(win16::WORD size);
    // The zero-terminated text at `text`.
    static std::string Read(win16::SEGPTR text);

    const win16::WORD texts;  // the segment's selector
    win16::WORD next = 0;     // where the next text goes

private:
    const win16::DWORD size_;
};

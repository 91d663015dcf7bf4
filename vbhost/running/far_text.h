// A text laid in a segment of its own for the length of a message that takes its far address,
// and the buffer a message fills with one.
#pragma once
#include <string>
#include <string_view>

#include "win16/types.h"

namespace vbhost {

class FarText {
public:
    // `room`: bytes beyond the text's and its zero, for a message to write into.
    explicit FarText(std::string_view text, win16::DWORD room = 0);
    ~FarText();
    FarText(const FarText&) = delete;
    FarText& operator=(const FarText&) = delete;

    win16::SEGPTR address() const { return win16::MAKESEGPTR(selector_, 0); }
    // The zero-terminated characters it holds now.
    std::string Read() const;

private:
    win16::WORD selector_;
};

}  // namespace vbhost

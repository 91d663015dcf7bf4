#include "vbhost/running/far_text.h"

#include <algorithm>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace vbhost {

FarText::FarText(std::string_view text, win16::DWORD room)
    : selector_(win16::Machine::Current().selectors().Allocate(static_cast<win16::DWORD>(text.size()) + 1 + room,
                                                               "text for a message")) {
    auto bytes = win16::FarBytes(address(), static_cast<win16::DWORD>(text.size()) + 1);
    std::copy(text.begin(), text.end(), bytes.begin());
    bytes.back() = 0;
}

FarText::~FarText() { win16::Machine::Current().selectors().Free(selector_); }

std::string FarText::Read() const {
    auto characters = win16::TerminatedText(address());
    return std::string(characters.begin(), characters.end());
}

}  // namespace vbhost

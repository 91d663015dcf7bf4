#include "tests/support/far_texts.h"

#include <algorithm>

#include "win16/memory/far_memory.h"

FarTexts::FarTexts(win16::Machine& machine, win16::WORD size)
    : texts(machine.selectors().Allocate(size, "texts")), size_(size) {}

win16::SEGPTR FarTexts::Text(std::string_view text) {
    win16::SEGPTR at = Buffer(static_cast<win16::WORD>(text.size() + 1));
    auto bytes = win16::FarBytes(at, static_cast<win16::DWORD>(text.size() + 1));
    std::copy(text.begin(), text.end(), bytes.begin());
    bytes[text.size()] = 0;
    return at;
}

win16::SEGPTR FarTexts::Buffer(win16::WORD size) {
    if (static_cast<win16::DWORD>(next) + size > size_) next = 0;
    win16::SEGPTR at = win16::MAKESEGPTR(texts, next);
    auto bytes = win16::FarBytes(at, size);
    std::fill(bytes.begin(), bytes.end(), win16::BYTE{0xEE});
    next = static_cast<win16::WORD>(next + size);
    return at;
}

std::string FarTexts::Read(win16::SEGPTR text) {
    auto rest = win16::FarBytesToLimit(text);
    return std::string(rest.begin(), std::find(rest.begin(), rest.end(), win16::BYTE{0}));
}

// A bare machine with a stack for StackLocal and one segment to hold texts, for the text
// functions' tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

class TextMachine : public ::testing::Test {
protected:
    TextMachine() {
        machine.registers().ss = machine.selectors().Allocate(4096, "stack");
        machine.registers().sp = 4096;
    }

    // A zero-terminated copy of `text` in the texts segment.
    win16::SEGPTR Text(std::string_view text) {
        win16::SEGPTR at = win16::MAKESEGPTR(texts, next);
        auto bytes = win16::FarBytes(at, static_cast<win16::DWORD>(text.size() + 1));
        std::copy(text.begin(), text.end(), bytes.begin());
        bytes[text.size()] = 0;
        next = static_cast<win16::WORD>(next + text.size() + 1);
        return at;
    }

    // Room for `size` bytes in the texts segment, filled with 0xEE so that a missing zero shows.
    win16::SEGPTR Buffer(win16::WORD size) {
        win16::SEGPTR at = win16::MAKESEGPTR(texts, next);
        auto bytes = win16::FarBytes(at, size);
        std::fill(bytes.begin(), bytes.end(), win16::BYTE{0xEE});
        next = static_cast<win16::WORD>(next + size);
        return at;
    }

    static std::string Read(win16::SEGPTR text) {
        auto rest = win16::FarBytesToLimit(text);
        return std::string(rest.begin(), std::find(rest.begin(), rest.end(), win16::BYTE{0}));
    }

    win16::Machine machine{{}, std::make_unique<win16::VirtualClock>()};
    win16::WORD texts = machine.selectors().Allocate(4096, "test");
    win16::WORD next = 0;
};

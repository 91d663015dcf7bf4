// The Pascal far-call convention: arguments pushed from the first to the last, so the first lies
// at the highest address; a 32-bit value pushed high word first, so its low word lies lower.
// Argument words travel in stack order, lowest address first.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "win16/faults.h"
#include "win16/types.h"

namespace win16 {

// A byte (a char argument) is pushed as a word, as every argument of less.
template <typename T>
constexpr size_t PascalWords() {
    static_assert(sizeof(T) <= 2 || sizeof(T) == 4, "arguments are words or double words");
    return sizeof(T) <= 2 ? 1 : 2;
}

// Reads the arguments in declaration order, never past the words that were pushed: a read beyond
// them is a bad calling convention.
class PascalArgumentReader {
public:
    explicit PascalArgumentReader(std::span<const WORD> words) : words_(words), top_(words.size()) {}
    WORD Word() {
        Take(1);
        return words_[top_];
    }
    DWORD Dword() {
        Take(2);
        return MAKELONG(words_[top_], words_[top_ + 1]);
    }
    template <typename T>
    T Next() {
        if constexpr (PascalWords<T>() == 1) return static_cast<T>(Word());
        else return static_cast<T>(Dword());
    }

private:
    void Take(size_t count) {
        if (count > top_) [[unlikely]]
            ThrowReadPastArguments(words_.size(), words_.size() - top_ + count);
        top_ -= count;
    }
    [[noreturn]] static void ThrowReadPastArguments(size_t pushedWords, size_t wantedWords);

    std::span<const WORD> words_;
    size_t top_;
};

// Lays the arguments out as a caller pushes them.
template <typename... Args>
auto PascalArgumentWords(Args... args) {
    constexpr size_t count = (PascalWords<Args>() + ... + 0);
    std::array<WORD, count> words{};
    size_t top = count;
    [[maybe_unused]] auto push = [&](auto value) {
        if constexpr (sizeof(value) <= 2) {
            words[--top] = static_cast<WORD>(value);
        } else {
            DWORD wide = static_cast<DWORD>(value);
            words[--top] = HIWORD(wide);
            words[--top] = LOWORD(wide);
        }
    };
    (push(args), ...);
    return words;
}

}  // namespace win16

// The program's variables: numbers, fixed-length strings, records and arrays in its data
// segments (so each has a far address), variable-length strings in the string space.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "vbhost/string_space.h"
#include "vbhost/types.h"
#include "vbhost/value.h"
#include "win16/memory/selector_table.h"

namespace vbhost {

struct Variable {
    TypeRef type;
    win16::WORD count = 1;  // elements; an array's first element lies at `address`
    bool isArray = false;
    // The first element: for variable-length strings its HostString (slot address).
    win16::SEGPTR address = 0;

    win16::SEGPTR ElementAddress(win16::WORD index) const;
};

class ProgramMemory {
public:
    ProgramMemory(win16::SelectorTable& selectors, StringSpace& strings) : selectors_(selectors), strings_(strings) {}
    ~ProgramMemory();
    ProgramMemory(const ProgramMemory&) = delete;
    ProgramMemory& operator=(const ProgramMemory&) = delete;

    // Zero-filled; variable-length strings empty. Throws std::length_error when it cannot fit.
    Variable Allocate(const TypeRef& type, win16::WORD count, bool isArray);
    // `size` zero-filled bytes, and where they lie in the host. Throws std::length_error when they
    // cannot fit.
    std::pair<win16::SEGPTR, win16::BYTE*> AllocateBytes(win16::DWORD size);

    // Temporaries of one call are given back together: everything allocated after the mark.
    struct Mark {
        size_t segments;
        win16::DWORD used;
    };
    Mark Top() const { return {segments_.size(), used_}; }
    void ReleaseTo(Mark mark);
    // A variable-length string variable's strings go back to the string space.
    void ReleaseStrings(const Variable& variable);

    Value Read(const Variable& variable) const;
    Value ReadElement(const Variable& variable, win16::WORD index) const;
    // Throws std::invalid_argument when the value does not fit the element's type.
    void WriteElement(const Variable& variable, win16::WORD index, const Value& value);

private:
    Value ReadAt(const TypeRef& type, win16::SEGPTR address) const;
    void WriteAt(const TypeRef& type, win16::SEGPTR address, const Value& value);

    win16::SelectorTable& selectors_;
    StringSpace& strings_;
    std::vector<win16::WORD> segments_;
    win16::BYTE* segmentBytes_ = nullptr;  // the last segment's, which never moves
    win16::DWORD used_ = 0;                // bytes taken in the last segment: up to all 0x10000 of them
};

// Owns what is allocated through it: when it ends, the variables' strings and the memory go back,
// unless Keep() was called. For the temporaries of one call, or a new variable until its initial
// values are in.
class AllocationScope {
public:
    explicit AllocationScope(ProgramMemory& memory) : memory_(memory), mark_(memory.Top()) {}
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    Variable Allocate(const TypeRef& type, win16::WORD count, bool isArray);
    void Keep() { kept_ = true; }

private:
    ProgramMemory& memory_;
    ProgramMemory::Mark mark_;
    std::vector<Variable> variables_;
    bool kept_ = false;
};

}  // namespace vbhost

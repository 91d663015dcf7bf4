// A procedure's statements as the interpreter runs them: a flat list, block statements turned
// into jumps, so that GoTo, Resume and Resume Next land on any statement.
#pragma once
#include <cstddef>
#include <memory>

namespace vbhost::basic {

class Frame;

class Instruction {
public:
    virtual ~Instruction() = default;
    // Runs the statement at index `here`; gives the index of the next one to run.
    virtual size_t Execute(Frame& frame, size_t here) const = 0;
};

using InstructionPointer = std::unique_ptr<Instruction>;

}  // namespace vbhost::basic

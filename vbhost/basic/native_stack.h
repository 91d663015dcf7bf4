// How much of the host's own (native) stack is left, so that a program's deep recursion ends as
// Visual Basic's error 28 and never as a crash of the host.
#pragma once
#include <cstdint>

namespace vbhost::basic {

class NativeStack {
public:
    NativeStack();
    // True when less than a safe margin is left below the caller's frame.
    bool NearlyFull() const;

private:
    uintptr_t lowest_ = 0;   // the stack's end: it grows down towards it
    uintptr_t highest_ = 0;  // its start
};

}  // namespace vbhost::basic

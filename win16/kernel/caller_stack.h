// Locals that need a far address are taken from the calling program's stack segment (SS:SP) for
// the length of a call, as a routine that runs on its caller's stack takes them.
#pragma once
#include "win16/types.h"

namespace win16 {

class StackLocal {
public:
    explicit StackLocal(WORD size);
    ~StackLocal();
    StackLocal(const StackLocal&) = delete;
    StackLocal& operator=(const StackLocal&) = delete;

    SEGPTR address() const { return address_; }

private:
    WORD reserved_;
    SEGPTR address_;
};

}  // namespace win16

// A constant text with a far address, laid on the caller's stack for the length of a call, for
// the Windows calls that take their texts as far pointers.
#pragma once
#include <string_view>

#include "vudazo/frame/types.h"
#include "win16/kernel/caller_stack.h"

namespace vudazo {

class ConstantText {
public:
    explicit ConstantText(std::string_view text);

    SEGPTR address() const { return local_.address(); }

private:
    win16::StackLocal local_;
};

}  // namespace vudazo

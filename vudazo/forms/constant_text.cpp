#include "vudazo/forms/constant_text.h"

#include <algorithm>

#include "win16/memory/far_memory.h"

namespace vudazo {

// The local comes zero-filled, so the text is terminated.
ConstantText::ConstantText(std::string_view text) : local_(static_cast<WORD>(text.size() + 1)) {
    std::ranges::copy(text, win16::FarBytes(local_.address(), static_cast<DWORD>(text.size())).begin());
}

}  // namespace vudazo

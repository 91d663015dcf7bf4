#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

// The number of characters before the first zero byte of a text.
INT16 TextLength(SEGPTR text);

}  // namespace vudazo

#include "vudazo/frame/text_length.h"

#include "win16/kernel/lstr.h"

namespace vudazo {

// A text without its zero byte runs off the end of its segment, a fault of the call.
INT16 TextLength(SEGPTR text) { return static_cast<INT16>(win16::TerminatedText(text).size()); }

}  // namespace vudazo

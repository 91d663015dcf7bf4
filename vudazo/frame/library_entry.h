#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

WORD LibraryInit(HINSTANCE instance, WORD dataSegment, WORD heapSize);
INT16 WEP(INT16 exitCode);
INT16 GETVUDAZOVER(SEGPTR second, SEGPTR third);

}  // namespace vudazo

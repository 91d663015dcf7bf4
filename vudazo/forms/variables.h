// Exchanging variables, their far addresses, and the code of a first character.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

void SwapBytes(SEGPTR first, SEGPTR second, WORD count);
void SWAPI(SEGPTR first, SEGPTR second);
void SWAPL(SEGPTR first, SEGPTR second);
void SWAPS(SEGPTR first, SEGPTR second);
void SWAPD(SEGPTR first, SEGPTR second);
void SWAPC(SEGPTR first, SEGPTR second);
INT16 VARSEG(SEGPTR variable);
INT16 VARPTR(SEGPTR variable);
INT16 ASCII(SEGPTR text);

}  // namespace vudazo

// A library's globals, read and written through DS as its code reaches them: the loader sets DS
// to the library's own data segment for every call of its exports.
#pragma once
#include "vbapi/types.h"

namespace vbapi {

SEGPTR GlobalAddress(WORD offset);
WORD ReadGlobalWord(WORD offset);
void WriteGlobalWord(WORD offset, WORD value);
DWORD ReadGlobalDword(WORD offset);
void WriteGlobalDword(WORD offset, DWORD value);

}  // namespace vbapi

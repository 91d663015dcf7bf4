// Character and string tests, searches, rearrangements, scrambling and file specifications.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 ISCHARALPH(SEGPTR text);
INT16 ISCHARALNM(SEGPTR text);
INT16 ISCHARUPPR(SEGPTR text);
INT16 ISCHARLOWR(SEGPTR text);
INT16 ISSTRALPH(SEGPTR text);
INT16 ISSTRTEXT(SEGPTR text);
INT16 ISSTRALNUM(SEGPTR text);
INT16 STRCMPI(SEGPTR first, SEGPTR second);
HostString PCASE(SEGPTR text);

INT16 INSTRI(INT16 start, SEGPTR text, SEGPTR pattern);
INT16 RINSTR(SEGPTR text, SEGPTR character);
HostString REVERSESTR(SEGPTR text);
void SWAPSTR(HostString first, HostString second);
INT16 XLATE(HostString text, SEGPTR table);
HostString LASTNFIRST(SEGPTR name);
HostString DECIBIN(INT16 value);

HostString ENCRYPTSTR(HostString text, SEGPTR key);

INT16 PARSEFILESPEC(SEGPTR fileSpecification, SEGPTR record);

}  // namespace vudazo

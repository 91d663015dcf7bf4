// Form and control utilities: messages to list, combo and text boxes, a form's flashing caption,
// box contents to and from String arrays, and three-dimensional borders.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 GETCTRLHND(ControlHandle control);
INT16 LBGETFIRST(ControlHandle control);
INT16 LBSETFIRST(ControlHandle control, INT16 position);
INT16 LBFINDPREFIX(ControlHandle control, SEGPTR text);
INT16 TBLINECOUNT(ControlHandle control);
INT16 CBSHOWLIST(ControlHandle control);
INT16 CBCLEARLIST(ControlHandle control);
INT16 LBCLEARLIST(ControlHandle control);
INT16 TBPASSWORD(ControlHandle control, INT16 character);
INT16 TBSIZELIMIT(ControlHandle control, INT16 limit);
INT16 FRMFLASH(INT16 window);

INT16 LISTTOARRAY(ControlHandle control, HostString first, INT16 count);
INT16 COMBOTOARRAY(ControlHandle control, HostString first, INT16 count);
INT16 ARRAYTOLIST(ControlHandle control, HostString first, INT16 count);
INT16 ARRAYTOCOMBO(ControlHandle control, HostString first, INT16 count);

void EMBOSSFRM(ControlHandle form, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings);
void EMPRESSFRM(ControlHandle form, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings);
void CONVEXCTL(ControlHandle control, INT16 rings);
void CONCAVECTL(ControlHandle control, INT16 rings);
void CONVEXFRM(ControlHandle form, INT16 rings);
void CONCAVEFRM(ControlHandle form, INT16 rings);

}  // namespace vudazo

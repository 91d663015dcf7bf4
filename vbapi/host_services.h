// The host's numbered services, as the library calls them. Each goes through the service stub of
// its number to the host's dispatcher, whose far address the host keeps in its stack segment.
#pragma once
#include <span>

#include "vbapi/host_interface.h"
#include "vbapi/types.h"

namespace vbapi {

// Hands four times the service number to the dispatcher with the caller's argument words.
DWORD ServiceStub(WORD number, std::span<const WORD> words);

INT16 HostRegisterModel(HINSTANCE instance, SEGPTR model);
SEGPTR HostDerefControl(ControlHandle control);
LONG HostDefControlProc(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
INT16 HostFireEvent(ControlHandle control, INT16 event, SEGPTR parameters);
INT16 HostSetProperty(ControlHandle control, INT16 property, LONG value);
INT16 HostGetProperty(ControlHandle control, INT16 property, SEGPTR result);
SEGPTR HostDerefPropertyText(PropertyText text);
WORD HostGetControlWindow(ControlHandle control);
INT16 HostGetMode();
HINSTANCE HostGetInstance();
HostString HostCreateString(SEGPTR characters, WORD length);
INT16 HostSetString(SEGPTR variable, SEGPTR characters, WORD length);
INT16 HostFreeString(HostString string);
SEGPTR HostDerefString(HostString string);
WORD HostStringLength(HostString string);
INT16 HostTwipsToPixelsX(LONG twips);
INT16 HostTwipsToPixelsY(LONG twips);
WORD HostCreatePicture(WORD bitmap);
INT16 HostGetPicture(WORD picture, SEGPTR info);

}  // namespace vbapi

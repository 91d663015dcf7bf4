#include "win16/gdi/device_caps.h"

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/printer.h"
#include "win16/machine.h"

namespace win16 {

namespace {

// Millimetres across `pixels` at the configured resolution.
INT16 Millimetres(int pixels, int pixelsPerInch) { return static_cast<INT16>(pixels * 254 / (pixelsPerInch * 10)); }

}  // namespace

namespace {

INT16 PrinterCaps(INT16 index) {
    switch (index) {
    case TECHNOLOGY: return DT_RASPRINTER;
    case HORZSIZE: return Millimetres(Printer::Width(), kPrinterPixelsPerInch);
    case VERTSIZE: return Millimetres(Printer::Height(), kPrinterPixelsPerInch);
    case HORZRES: return static_cast<INT16>(Printer::Width());
    case VERTRES: return static_cast<INT16>(Printer::Height());
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case ASPECTX:
    case ASPECTY: return 10;
    case ASPECTXY: return 14;
    case LOGPIXELSX:
    case LOGPIXELSY: return kPrinterPixelsPerInch;
    default: return 0;
    }
}

}  // namespace

INT16 GetDeviceCaps(HDC dc, INT16 index) {
    const DeviceContext* context = FindContext(dc);
    if (context == nullptr) return 0;
    if (context->kind == DeviceKind::Printer) return PrinterCaps(index);
    const GdiConfiguration& display = Machine::Current().gdi().configuration();
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return Millimetres(display.width, display.pixelsPerInch);
    case VERTSIZE: return Millimetres(display.height, display.pixelsPerInch);
    case HORZRES: return display.width;
    case VERTRES: return display.height;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;  // more than a 16-bit count holds: a true-colour display
    case ASPECTX:
    case ASPECTY: return 10;   // square pixels
    case ASPECTXY: return 14;  // the diagonal of a 10 by 10 square
    case LOGPIXELSX:
    case LOGPIXELSY: return display.pixelsPerInch;
    case COLORRES: return 24;
    default: return 0;  // no palette, no reserved entries, and indexes the display does not know
    }
}

COLORREF GetNearestColor(HDC dc, COLORREF colour) {
    if (FindContext(dc) == nullptr) return kInvalidColour;
    return colour & 0x00FFFFFF;  // a palette index or PALETTERGB flag in the high byte names no other colour
}

}  // namespace win16

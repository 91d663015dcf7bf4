#include "win16/gdi/gdi_module.h"

#include "win16/gdi/bitmaps.h"
#include "win16/gdi/clipping.h"
#include "win16/gdi/device_caps.h"
#include "win16/gdi/flood_fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/spool_file.h"
#include "win16/gdi/text.h"
#include "win16/kernel/module_exports.h"

namespace win16 {

ModuleDefinition GdiModuleDefinition() {
    ModuleDefinition module;
    module.name = "GDI";
    module.fileName = "GDI.EXE";
    module.exports = {
        Export<&SetBkColor>("SetBkColor", 1),
        Export<&SetBkMode>("SetBkMode", 2),
        Export<&SetROP2>("SetROP2", 4),
        Export<&SetPolyFillMode>("SetPolyFillMode", 6),
        Export<&SetTextColor>("SetTextColor", 9),
        Export<&LineTo>("LineTo", 19),
        Export<&IntersectClipRect>("IntersectClipRect", 22),
        Export<&MoveTo>("MoveTo", 20),
        Export<&Arc>("Arc", 23),
        Export<&Ellipse>("Ellipse", 24),
        Export<&FloodFill>("FloodFill", 25),
        Export<&Pie>("Pie", 26),
        Export<&Rectangle>("Rectangle", 27),
        Export<&RoundRect>("RoundRect", 28),
        Export<&PatBlt>("PatBlt", 29),
        Export<&SetPixel>("SetPixel", 31),
        Export<static_cast<BOOL (*)(HDC, INT16, INT16, SEGPTR, INT16)>(&TextOut)>("TextOut", 33),
        Export<&BitBlt>("BitBlt", 34),
        Export<&StretchBlt>("StretchBlt", 35),
        Export<static_cast<BOOL (*)(HDC, SEGPTR, INT16)>(&Polygon)>("Polygon", 36),
        Export<static_cast<BOOL (*)(HDC, SEGPTR, INT16)>(&Polyline)>("Polyline", 37),
        Export<&SelectObject>("SelectObject", 45),
        Export<&CreateBitmap>("CreateBitmap", 48),
        Export<&CreateCompatibleBitmap>("CreateCompatibleBitmap", 51),
        Export<&CreateCompatibleDC>("CreateCompatibleDC", 52),
        Export<&CreateFont>("CreateFont", 56),
        Export<static_cast<HFONT (*)(SEGPTR)>(&CreateFontIndirect)>("CreateFontIndirect", 57),
        Export<&CreateHatchBrush>("CreateHatchBrush", 58),
        Export<&CreatePatternBrush>("CreatePatternBrush", 60),
        Export<&CreatePen>("CreatePen", 61),
        Export<&CreateSolidBrush>("CreateSolidBrush", 66),
        Export<&DeleteDC>("DeleteDC", 68),
        Export<&DeleteObject>("DeleteObject", 69),
        Export<&GetBkColor>("GetBkColor", 75),
        Export<&GetBkMode>("GetBkMode", 76),
        Export<&GetDeviceCaps>("GetDeviceCaps", 80),
        Export<&GetPixel>("GetPixel", 83),
        Export<&GetROP2>("GetROP2", 85),
        Export<&GetStockObject>("GetStockObject", 87),
        Export<&GetTextColor>("GetTextColor", 90),
        Export<static_cast<DWORD (*)(HDC, SEGPTR, INT16)>(&GetTextExtent)>("GetTextExtent", 91),
        Export<static_cast<BOOL (*)(HDC, SEGPTR)>(&GetTextMetrics)>("GetTextMetrics", 93),
        Export<&GetNearestColor>("GetNearestColor", 154),
        Export<&SpoolFile>("SpoolFile", 254),
        Export<&Chord>("Chord", 348),
        Export<static_cast<BOOL (*)(HDC, INT16, INT16, WORD, SEGPTR, SEGPTR, WORD, SEGPTR)>(&ExtTextOut)>("ExtTextOut",
                                                                                                          351),
        Export<&ExtFloodFill>("ExtFloodFill", 372),
    };
    return module;
}

}  // namespace win16

#include "win16/gdi/gdi_module.h"

#include "win16/gdi/device_caps.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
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
        Export<&SetTextColor>("SetTextColor", 9),
        Export<&LineTo>("LineTo", 19),
        Export<&MoveTo>("MoveTo", 20),
        Export<&Rectangle>("Rectangle", 27),
        Export<static_cast<BOOL (*)(HDC, INT16, INT16, SEGPTR, INT16)>(&TextOut)>("TextOut", 33),
        Export<&SelectObject>("SelectObject", 45),
        Export<&CreateFont>("CreateFont", 56),
        Export<static_cast<HFONT (*)(SEGPTR)>(&CreateFontIndirect)>("CreateFontIndirect", 57),
        Export<&CreatePen>("CreatePen", 61),
        Export<&CreateSolidBrush>("CreateSolidBrush", 66),
        Export<&DeleteObject>("DeleteObject", 69),
        Export<&GetBkColor>("GetBkColor", 75),
        Export<&GetBkMode>("GetBkMode", 76),
        Export<&GetDeviceCaps>("GetDeviceCaps", 80),
        Export<&GetStockObject>("GetStockObject", 87),
        Export<&GetTextColor>("GetTextColor", 90),
        Export<static_cast<DWORD (*)(HDC, SEGPTR, INT16)>(&GetTextExtent)>("GetTextExtent", 91),
        Export<static_cast<BOOL (*)(HDC, SEGPTR)>(&GetTextMetrics)>("GetTextMetrics", 93),
        Export<static_cast<BOOL (*)(HDC, INT16, INT16, WORD, SEGPTR, SEGPTR, WORD, SEGPTR)>(&ExtTextOut)>("ExtTextOut",
                                                                                                          351),
    };
    return module;
}

}  // namespace win16

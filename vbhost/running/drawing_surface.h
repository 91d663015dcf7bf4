// What the graphics methods, Print and Cls draw on: a form or picture box (drawing_surface.cpp)
// or the printer's page (printer_object.cpp). Each method takes the settings as they are when it
// runs, and a device context for its own drawing.
#pragma once
#include <memory>

#include "vbhost/forms/drawing_scale.h"
#include "vbhost/forms/forms.h"
#include "win16/gdi/objects.h"

namespace vbhost {

struct DrawingSettings {
    win16::COLORREF foreColor = 0;
    win16::COLORREF backColor = 0xFFFFFF;
    win16::COLORREF fillColor = 0;
    int16_t drawWidth = 1;
    int16_t drawStyle = 0;
    int16_t drawMode = 13;
    int16_t fillStyle = 1;
    bool fontTransparent = true;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual DrawingSettings Settings() const = 0;
    virtual ScalePlacement Placement() const = 0;
    // The Scale method: the program's own scale, or without one the device's twips.
    virtual void SetScale(const Scale* scale) = 0;
    virtual float& CurrentX() = 0;
    virtual float& CurrentY() = 0;
    virtual win16::LOGFONT Font() const = 0;

    // A device context for one method's drawing, with the surface's font selected; End shows
    // what was drawn and gives it back.
    virtual win16::HDC Begin() = 0;
    virtual void End(win16::HDC dc) = 0;
    // All of it its background again, as Cls leaves it.
    virtual void Clear() = 0;
};

// A form or picture box as a surface; none for a control that draws no graphics.
std::unique_ptr<DrawingSurface> SurfaceOf(Forms& forms, Control& control);

}  // namespace vbhost

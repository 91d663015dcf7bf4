#include "vbhost/forms/graphical_drawing.h"

#include <algorithm>

#include "vbhost/forms/drawing_objects.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"

namespace vbhost {

namespace {

using win16::INT16;

enum ShapeKind : int32_t { kRectangle, kSquare, kOval, kCircle, kRoundedRectangle, kRoundedSquare };

constexpr int32_t kTransparentBorder = 0;
constexpr int32_t kInsideSolid = 6;
constexpr int32_t kOpaque = 1;

win16::COLORREF Colour(const Control& control, std::string_view name) {
    return static_cast<win16::COLORREF>(StoredNumber(control, name)) & 0x00FFFFFF;
}

// The pen and brush selected for one drawing, with the raster operation, and given back after.
class Selected {
public:
    Selected(win16::HDC dc, win16::HPEN pen, win16::HBRUSH brush, INT16 drawMode)
        : dc_(dc),
          pen_(pen),
          brush_(brush),
          oldPen_(win16::SelectObject(dc, pen != 0 ? pen : win16::GetStockObject(win16::NULL_PEN))),
          oldBrush_(win16::SelectObject(dc, brush != 0 ? brush : win16::GetStockObject(win16::NULL_BRUSH))),
          oldMode_(win16::SetROP2(dc, drawMode)),
          oldBackground_(win16::GetBkMode(dc)),
          oldBackColour_(win16::GetBkColor(dc)) {}
    ~Selected() {
        win16::SelectObject(dc_, oldPen_);
        win16::SelectObject(dc_, oldBrush_);
        win16::SetROP2(dc_, oldMode_);
        win16::SetBkMode(dc_, oldBackground_);
        win16::SetBkColor(dc_, oldBackColour_);
        if (pen_ != 0) win16::DeleteObject(pen_);
        if (brush_ != 0) win16::DeleteObject(brush_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    win16::HDC dc_;
    win16::HPEN pen_;
    win16::HBRUSH brush_;
    win16::HGDIOBJ oldPen_;
    win16::HGDIOBJ oldBrush_;
    INT16 oldMode_;
    INT16 oldBackground_;
    win16::COLORREF oldBackColour_;
};

// BorderStyle 0 Transparent draws none; a border wider than a pixel is solid whatever its dashes.
win16::HPEN BorderPen(const Control& control) {
    const int32_t style = StoredNumber(control, "BorderStyle");
    if (style == kTransparentBorder) return 0;
    const auto width = static_cast<int16_t>(StoredNumber(control, "BorderWidth"));
    const int16_t drawStyle = style == kInsideSolid ? int16_t{6}
                              : width > 1           ? int16_t{0}
                                                    : static_cast<int16_t>(style - 1);
    return CreateDrawStylePen(drawStyle, width, Colour(control, "BorderColor"));
}

INT16 DrawMode(const Control& control) { return static_cast<INT16>(StoredNumber(control, "DrawMode")); }

}  // namespace

win16::RECT ShapeFigure(const Control& shape, const win16::RECT& place) {
    const int32_t kind = StoredNumber(shape, "Shape");
    if (kind != kSquare && kind != kCircle && kind != kRoundedSquare) return place;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const int side = std::min(width, height);
    const auto left = static_cast<INT16>(place.left + (width - side) / 2);
    const auto top = static_cast<INT16>(place.top + (height - side) / 2);
    return {left, top, static_cast<INT16>(left + side), static_cast<INT16>(top + side)};
}

// The FillStyle's fill over the BackColor where BackStyle is opaque: a hatch's gaps show it.
void DrawShape(const Control& shape, win16::HDC dc, const win16::RECT& place) {
    const win16::RECT figure = ShapeFigure(shape, place);
    const auto fillStyle = static_cast<int16_t>(StoredNumber(shape, "FillStyle"));
    const bool opaque = StoredNumber(shape, "BackStyle") == kOpaque;
    win16::HBRUSH brush = fillStyle == kTransparentFill && opaque
                              ? win16::CreateSolidBrush(Colour(shape, "BackColor"))
                              : CreateFillBrush(fillStyle, Colour(shape, "FillColor"));
    Selected selected(dc, BorderPen(shape), brush, DrawMode(shape));
    win16::SetBkMode(dc, opaque ? win16::OPAQUE : win16::TRANSPARENT);
    win16::SetBkColor(dc, Colour(shape, "BackColor"));
    switch (StoredNumber(shape, "Shape")) {
    case kOval:
    case kCircle: win16::Ellipse(dc, figure.left, figure.top, figure.right, figure.bottom); break;
    case kRoundedRectangle:
    case kRoundedSquare: {
        // Corners a quarter of the shorter side across.
        const auto corner = static_cast<INT16>(std::min(figure.right - figure.left, figure.bottom - figure.top) / 4);
        win16::RoundRect(dc, figure.left, figure.top, figure.right, figure.bottom, corner, corner);
        break;
    }
    default: win16::Rectangle(dc, figure.left, figure.top, figure.right, figure.bottom); break;
    }
}

void DrawLine(const Control& line, win16::HDC dc, win16::POINT from, win16::POINT to) {
    win16::HPEN pen = BorderPen(line);
    if (pen == 0) return;
    Selected selected(dc, pen, 0, DrawMode(line));
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::MoveTo(dc, from.x, from.y);
    win16::LineTo(dc, to.x, to.y);
}

// A fixed single border is one black pixel around the picture.
void DrawImage(const Control& image, win16::HDC dc, const win16::RECT& place, const Pictures& pictures) {
    win16::RECT inside = place;
    if (StoredNumber(image, "BorderStyle") != 0) {
        Selected selected(dc, win16::CreatePen(win16::PS_SOLID, 1, 0x000000), 0, win16::R2_COPYPEN);
        win16::Rectangle(dc, place.left, place.top, place.right, place.bottom);
        inside = {static_cast<INT16>(place.left + 1), static_cast<INT16>(place.top + 1),
                  static_cast<INT16>(place.right - 1), static_cast<INT16>(place.bottom - 1)};
    }
    pictures.DrawInto(static_cast<int16_t>(StoredNumber(image, "Picture")), dc, inside,
                      StoredNumber(image, "Stretch") != 0);
}

}  // namespace vbhost

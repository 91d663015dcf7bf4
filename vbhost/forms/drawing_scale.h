// The scale a form, picture box or the printer draws in: ScaleMode 1 to 7 are units of the device
// (twips, points, pixels, characters of 120 by 240 twips, inches, millimetres, centimetres) from
// the top left corner; ScaleMode 0 is the program's own, ScaleLeft and ScaleTop at the top left
// corner and ScaleWidth and ScaleHeight across the inside, negative for axes that run left or up.
#pragma once
#include <cstdint>

#include "vbhost/forms/control.h"

namespace vbhost {

struct Scale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

// How a scale lies over the pixels of a drawing area.
struct ScalePlacement {
    Scale scale;
    int pixelsWide = 1;
    int pixelsHigh = 1;

    double XPixels(double x) const { return (x - scale.left) * pixelsWide / Across(); }
    double YPixels(double y) const { return (y - scale.top) * pixelsHigh / Down(); }
    // Lengths, not places.
    double WidthInPixels(double width) const { return width * pixelsWide / Across(); }
    double HeightInPixels(double height) const { return height * pixelsHigh / Down(); }
    double WidthInUnits(double pixels) const { return pixels * Across() / pixelsWide; }
    double HeightInUnits(double pixels) const { return pixels * Down() / pixelsHigh; }

private:
    // A scale of no width draws as if it were one unit wide.
    double Across() const { return scale.width != 0 ? scale.width : 1; }
    double Down() const { return scale.height != 0 ? scale.height : 1; }
};

constexpr int16_t kUserScale = 0;
constexpr int16_t kTwipScale = 1;

// The units of a ScaleMode across and down one pixel of a device of that resolution.
double UnitsPerPixelAcross(int16_t scaleMode, int pixelsPerInch);
double UnitsPerPixelDown(int16_t scaleMode, int pixelsPerInch);
// The scale of a device's ScaleMode over so many pixels; none for the user scale.
Scale DeviceScale(int16_t scaleMode, int pixelsWide, int pixelsHigh, int pixelsPerInch);

// A form's or picture box's: its Scale properties over its client area.
ScalePlacement PlacementOf(const Control& control);
// After its size or ScaleMode changed: a device ScaleMode's ScaleLeft, ScaleTop, ScaleWidth and
// ScaleHeight follow the client area.
void FollowScaleMode(Control& control, int pixelsPerInch);
// After one of the Scale properties was assigned: the scale is the program's own (ScaleMode 0).
void MakeUserScale(Control& control);
// The Scale method: the program's own scale from two corners, or the twips back without them.
void SetScale(Control& control, const Scale* scale, int pixelsPerInch);

}  // namespace vbhost

#include "vbhost/forms/drawing_scale.h"

#include "vbhost/forms/property_value.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

constexpr double kTwipsPerInch = 1440;

double UnitsPerInch(int16_t scaleMode, bool across) {
    switch (scaleMode) {
    case 2: return 72;                                    // points
    case 3: return 0;                                     // pixels: see below
    case 4: return kTwipsPerInch / (across ? 120 : 240);  // characters
    case 5: return 1;
    case 6: return 25.4;
    case 7: return 2.54;
    default: return kTwipsPerInch;
    }
}

double UnitsPerPixel(int16_t scaleMode, int pixelsPerInch, bool across) {
    if (scaleMode == 3) return 1;
    return UnitsPerInch(scaleMode, across) / pixelsPerInch;
}

void Put(Control& control, std::string_view name, double value) {
    if (std::optional<win16::WORD> number = control.controlClass->FindProperty(name))
        control.values[*number].number = SingleBits(static_cast<float>(value));
}

double Get(const Control& control, std::string_view name) { return SingleOf(StoredNumber(control, name)); }

win16::RECT ClientOf(const Control& control) {
    return control.window != 0 ? win16::GetClientRect(control.window) : win16::RECT{};
}

}  // namespace

double UnitsPerPixelAcross(int16_t scaleMode, int pixelsPerInch) {
    return UnitsPerPixel(scaleMode, pixelsPerInch, true);
}
double UnitsPerPixelDown(int16_t scaleMode, int pixelsPerInch) {
    return UnitsPerPixel(scaleMode, pixelsPerInch, false);
}

Scale DeviceScale(int16_t scaleMode, int pixelsWide, int pixelsHigh, int pixelsPerInch) {
    return {0, 0, pixelsWide * UnitsPerPixelAcross(scaleMode, pixelsPerInch),
            pixelsHigh * UnitsPerPixelDown(scaleMode, pixelsPerInch)};
}

ScalePlacement PlacementOf(const Control& control) {
    const win16::RECT client = ClientOf(control);
    return {
        {Get(control, "ScaleLeft"), Get(control, "ScaleTop"), Get(control, "ScaleWidth"), Get(control, "ScaleHeight")},
        std::max<int>(client.right, 1),
        std::max<int>(client.bottom, 1)};
}

void FollowScaleMode(Control& control, int pixelsPerInch) {
    const auto mode = static_cast<int16_t>(StoredNumber(control, "ScaleMode"));
    if (mode == kUserScale || control.window == 0) return;
    const win16::RECT client = ClientOf(control);
    const Scale scale = DeviceScale(mode, client.right, client.bottom, pixelsPerInch);
    Put(control, "ScaleLeft", scale.left);
    Put(control, "ScaleTop", scale.top);
    Put(control, "ScaleWidth", scale.width);
    Put(control, "ScaleHeight", scale.height);
}

void MakeUserScale(Control& control) {
    if (std::optional<win16::WORD> number = control.controlClass->FindProperty("ScaleMode"))
        control.values[*number].number = kUserScale;
}

void SetScale(Control& control, const Scale* scale, int pixelsPerInch) {
    if (scale == nullptr) {
        if (std::optional<win16::WORD> number = control.controlClass->FindProperty("ScaleMode"))
            control.values[*number].number = kTwipScale;
        FollowScaleMode(control, pixelsPerInch);
        return;
    }
    MakeUserScale(control);
    Put(control, "ScaleLeft", scale->left);
    Put(control, "ScaleTop", scale->top);
    Put(control, "ScaleWidth", scale->width);
    Put(control, "ScaleHeight", scale->height);
}

}  // namespace vbhost

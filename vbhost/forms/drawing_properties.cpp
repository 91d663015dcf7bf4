// What assigning a drawing property does to a form or picture box beyond keeping its value.
#include "vbhost/forms/drawing_scale.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/persistent_image.h"
#include "vbhost/forms/property_error.h"
#include "win16/gdi/bitmaps.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

bool IsUserScale(std::string_view name) {
    return name == "ScaleLeft" || name == "ScaleTop" || name == "ScaleWidth" || name == "ScaleHeight";
}

}  // namespace

bool IsDrawingProperty(const Control& control, const PropertyEntry& property) {
    if (property.standard == nullptr || !(control.IsForm() || control.controlClass->name == "PictureBox")) return false;
    const std::string_view name = property.Name();
    return name == "ScaleMode" || IsUserScale(name) || name == "AutoRedraw" || name == "Picture" ||
           name == "BackColor" || name == "AutoSize";
}

// A new BackColor or Picture is a new background, which takes what was drawn away, as Cls does; a
// picture box that sizes itself to its picture takes the picture's size.
void Forms::ApplyDrawing(Control& control, const PropertyEntry& property) {
    const std::string_view name = property.Name();
    if (name == "ScaleMode") {
        FollowScaleMode(control, PixelsPerInch());
    } else if (IsUserScale(name)) {
        MakeUserScale(control);
    } else if (name == "AutoRedraw") {
        if (DrawsWithAutoRedraw(control)) PersistentImage(control, pictures_);
        win16::InvalidateRect(control.window, 0, 0);
    } else {
        if (name == "Picture") TakePicture(control);
        if (name == "Picture" || name == "AutoSize") FitPicture(control);
        ClearPersistentImage(control, pictures_);
        win16::InvalidateRect(control.window, 0, 1);
        win16::UpdateWindow(control.window);
    }
}

// A Picture holds a picture of its own: a persistent bitmap (another's Image) is copied as it is
// now. Anything else is refused.
void Forms::TakePicture(Control& control) {
    const win16::WORD number = *control.controlClass->FindProperty("Picture");
    const auto handle = static_cast<int16_t>(control.values[number].number);
    if (handle == 0 || pictures_.Find(handle) != nullptr) return;
    const win16::Framebuffer* pixels = win16::BitmapPixels(static_cast<win16::HBITMAP>(handle));
    if (pixels == nullptr) {
        control.values[number].number = 0;
        throw PropertyError(kInvalidPicture, "no picture has the handle " + std::to_string(handle));
    }
    std::vector<win16::COLORREF> copy;
    for (int y = 0; y < pixels->height(); ++y)
        for (int x = 0; x < pixels->width(); ++x) copy.push_back(pixels->Pixel(x, y));
    Picture picture;
    picture.image = win16::CreateBitmapOf(pixels->width(), pixels->height(), copy);
    picture.width = pixels->width();
    picture.height = pixels->height();
    control.values[number].number = pictures_.Add(std::move(picture));
}

// A picture box with AutoSize takes its picture's size inside its border.
void Forms::FitPicture(Control& control) {
    const Picture* picture = pictures_.Find(static_cast<int16_t>(StoredNumber(control, "Picture")));
    if (control.IsForm() || StoredNumber(control, "AutoSize") == 0 || picture == nullptr) return;
    const win16::RECT outside = win16::GetWindowRect(control.window);
    const win16::RECT inside = win16::GetClientRect(control.window);
    const int32_t twipsPerPixel = 1440 / PixelsPerInch();
    const int32_t border = (outside.right - outside.left) - inside.right;
    const int32_t borderDown = (outside.bottom - outside.top) - inside.bottom;
    const int32_t place[] = {StoredNumber(control, "Left"), StoredNumber(control, "Top"),
                             (picture->width + border) * twipsPerPixel, (picture->height + borderDown) * twipsPerPixel};
    Move(control, place);
    ReleasePersistentImage(control);
    if (DrawsWithAutoRedraw(control)) PersistentImage(control, pictures_);
}

}  // namespace vbhost

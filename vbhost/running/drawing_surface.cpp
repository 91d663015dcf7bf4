// Forms and picture boxes as drawing surfaces: on the screen, or with AutoRedraw on the
// persistent bitmap's own device context, which the window shows when it next paints.
#include "vbhost/running/drawing_surface.h"

#include "vbhost/forms/persistent_image.h"
#include "vbhost/forms/property_value.h"
#include "win16/gdi/bitmaps.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

class ControlSurface : public DrawingSurface {
public:
    ControlSurface(Forms& forms, Control& control) : forms_(forms), control_(control) {}

    DrawingSettings Settings() const override {
        auto number = [&](std::string_view name) { return StoredNumber(control_, name); };
        return {static_cast<win16::COLORREF>(number("ForeColor")), static_cast<win16::COLORREF>(number("BackColor")),
                static_cast<win16::COLORREF>(number("FillColor")), static_cast<int16_t>(number("DrawWidth")),
                static_cast<int16_t>(number("DrawStyle")),         static_cast<int16_t>(number("DrawMode")),
                static_cast<int16_t>(number("FillStyle")),         number("FontTransparent") != 0};
    }
    ScalePlacement Placement() const override { return PlacementOf(control_); }
    void SetScale(const Scale* scale) override { vbhost::SetScale(control_, scale, forms_.PixelsPerInch()); }
    float& CurrentX() override { return control_.currentX; }
    float& CurrentY() override { return control_.currentY; }
    win16::LOGFONT Font() const override { return forms_.FontOf(control_); }

    win16::HDC Begin() override {
        onImage_ = DrawsWithAutoRedraw(control_);
        dc_ = onImage_ ? ImageContext(control_, forms_.pictures()) : win16::GetDC(control_.window);
        font_ = win16::CreateFontIndirect(Font());
        previousFont_ = win16::SelectObject(dc_, font_);
        return dc_;
    }

    void End(win16::HDC dc) override {
        win16::SelectObject(dc, previousFont_);
        win16::DeleteObject(font_);
        if (onImage_) win16::InvalidateRect(control_.window, 0, 0);
        else win16::ReleaseDC(control_.window, dc);
    }

    void Clear() override {
        if (DrawsWithAutoRedraw(control_)) {
            ClearPersistentImage(control_, forms_.pictures());
            win16::InvalidateRect(control_.window, 0, 0);
            return;
        }
        const win16::RECT client = win16::GetClientRect(control_.window);
        win16::HDC dc = win16::GetDC(control_.window);
        PaintBackground(control_, dc, client, forms_.pictures());
        win16::ReleaseDC(control_.window, dc);
        // The graphical controls stay, above the background.
        forms_.PaintGraphicalControls(control_, client);
    }

private:
    Forms& forms_;
    Control& control_;
    win16::HDC dc_ = 0;
    win16::HFONT font_ = 0;
    win16::HGDIOBJ previousFont_ = 0;
    bool onImage_ = false;
};

}  // namespace

std::unique_ptr<DrawingSurface> SurfaceOf(Forms& forms, Control& control) {
    if (!control.IsForm() && control.controlClass->name != "PictureBox") return nullptr;
    return std::make_unique<ControlSurface>(forms, control);
}

}  // namespace vbhost

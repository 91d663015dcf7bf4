// The machine's GDI state: the screen, the device contexts, the drawing objects and the fonts.
#pragma once
#include <filesystem>
#include <vector>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/framebuffer.h"
#include "win16/gdi/gdi_configuration.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/printer.h"
#include "win16/types.h"

namespace win16 {

class Machine;
class FontLibrary;
class RealisedFont;

class Gdi {
public:
    explicit Gdi(Machine& machine);
    ~Gdi();
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // For USER: a device context drawing at `origin` within `clip`, both in screen pixels, with
    // the stock defaults selected.
    HDC OpenDeviceContext(POINT origin, RECT clip, std::vector<PixelRect> excluded = {});
    // The same place given again to a screen context that keeps its objects and settings; false
    // for any other.
    bool AimDeviceContext(HDC dc, POINT origin, RECT clip, std::vector<PixelRect> excluded);
    // A memory device context over the default one-pixel bitmap.
    HDC OpenMemoryContext();
    // A device context on the printer, between pages.
    HDC OpenPrinterContext();
    Printer& printer() { return printer_; }
    void CloseDeviceContext(HDC dc);

    COLORREF Pixel(INT16 x, INT16 y) const { return screen_.Pixel(x, y); }
    // Throws std::runtime_error when the file cannot be written.
    void WriteScreenPng(const std::filesystem::path& path) const;
    int LiveObjects() const { return objects_.Live(); }

    const GdiConfiguration& configuration() const { return configuration_; }
    Framebuffer& screen() { return screen_; }
    GdiObjects& objects() { return objects_; }
    DeviceContexts& contexts() { return contexts_; }
    // The font selected into a device context, opened on first use.
    RealisedFont& SelectedFont(const DeviceContext& context);

private:
    void Aim(DeviceContext& context, POINT origin, RECT clip, std::vector<PixelRect> excluded);

    const GdiConfiguration& configuration_;
    Framebuffer screen_;
    GdiObjects objects_;
    DeviceContexts contexts_;
    Printer printer_;
    FontLibrary* fonts_ = nullptr;  // the process's, for the configured folder
};

// The device context behind a handle on the current machine, or null.
DeviceContext* FindContext(HDC dc);

}  // namespace win16

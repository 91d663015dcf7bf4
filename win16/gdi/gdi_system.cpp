#include "win16/gdi/gdi_system.h"

#include "win16/gdi/fonts.h"
#include "win16/gdi/png_writer.h"
#include "win16/machine.h"

namespace win16 {

Gdi::Gdi(Machine& machine)
    : configuration_(machine.configuration().gdi),
      screen_(configuration_.width, configuration_.height),
      printer_(configuration_.printerFolder) {}

Gdi::~Gdi() = default;

HDC Gdi::OpenDeviceContext(POINT origin, RECT clip, std::vector<PixelRect> excluded) {
    DeviceContext context;
    Aim(context, origin, clip, std::move(excluded));
    context.pen = objects_.Stock(BLACK_PEN);
    context.brush = objects_.Stock(WHITE_BRUSH);
    context.font = objects_.Stock(SYSTEM_FONT);
    return contexts_.Open(context);
}

bool Gdi::AimDeviceContext(HDC dc, POINT origin, RECT clip, std::vector<PixelRect> excluded) {
    DeviceContext* context = contexts_.Find(dc);
    if (context == nullptr || context->kind != DeviceKind::Display) return false;
    Aim(*context, origin, clip, std::move(excluded));
    return true;
}

void Gdi::Aim(DeviceContext& context, POINT origin, RECT clip, std::vector<PixelRect> excluded) {
    context.surface = &screen_;
    context.origin = origin;
    context.clip = ToPixelRect(clip).Intersect(screen_.bounds());
    std::erase_if(excluded, [&](const PixelRect& covered) { return covered.Intersect(context.clip).Empty(); });
    context.excluded = std::move(excluded);
}

HDC Gdi::OpenMemoryContext() {
    DeviceContext context;
    context.kind = DeviceKind::Memory;
    context.pen = objects_.Stock(BLACK_PEN);
    context.brush = objects_.Stock(WHITE_BRUSH);
    context.font = objects_.Stock(SYSTEM_FONT);
    HDC dc = contexts_.Open(context);
    SelectObject(dc, objects_.DefaultBitmap());
    return dc;
}

HDC Gdi::OpenPrinterContext() {
    DeviceContext context;
    context.kind = DeviceKind::Printer;
    context.surface = &printer_.NoPage();
    context.clip = {0, 0, Printer::Width(), Printer::Height()};
    context.pen = objects_.Stock(BLACK_PEN);
    context.brush = objects_.Stock(WHITE_BRUSH);
    context.font = objects_.Stock(SYSTEM_FONT);
    return contexts_.Open(context);
}

void Gdi::CloseDeviceContext(HDC dc) { contexts_.Close(dc); }

void Gdi::WriteScreenPng(const std::filesystem::path& path) const { WritePng(path, screen_); }

RealisedFont& Gdi::SelectedFont(const DeviceContext& context) {
    if (fonts_ == nullptr) fonts_ = &FontLibrary::Shared(configuration_.fontDirectory);
    const auto* font = std::get_if<Font>(objects_.Find(context.font));
    return fonts_->Realise(font != nullptr ? font->logical : SystemFontLogical());
}

DeviceContext* FindContext(HDC dc) { return Machine::Current().gdi().contexts().Find(dc); }

}  // namespace win16

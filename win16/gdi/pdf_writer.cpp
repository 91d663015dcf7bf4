#include "win16/gdi/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace win16 {

namespace {

constexpr double kPointsPerInch = 72;

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// The page's pixels as cairo keeps an image: 32 bits, red in the third byte.
Surface ImageOf(const Framebuffer& page) {
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.width(), page.height()));
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < page.width(); ++x) {
            const COLORREF colour = page.Pixel(x, y);
            row[x] = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
        }
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

}  // namespace

void WritePdfPage(const std::filesystem::path& path, const Framebuffer& page, int pixelsPerInch) {
    const double scale = kPointsPerInch / pixelsPerInch;
    Surface pdf(cairo_pdf_surface_create(path.c_str(), page.width() * scale, page.height() * scale));
    Context context(cairo_create(pdf.get()));
    Surface image = ImageOf(page);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), image.get(), 0, 0);
    // The pixels as they are, not smoothed between them.
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(context.get());
    cairo_show_page(context.get());
    context.reset();
    cairo_surface_finish(pdf.get());
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the PDF file " + path.string());
}

}  // namespace win16

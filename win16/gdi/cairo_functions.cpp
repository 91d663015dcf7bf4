// The cairo functions the printer calls, found in cairo when the first page is written: cairo
// brings fontconfig, pixman and the X libraries, which nothing else needs.
#include <cairo-pdf.h>
#include <cairo.h>

#include "win16/on_demand_library.h"

namespace {
win16::OnDemandLibrary cairo("libcairo.so.2");
}  // namespace

ON_DEMAND_FUNCTION(cairo, cairo_t*, cairo_create, (cairo_surface_t * target), (target))
ON_DEMAND_FUNCTION(cairo, void, cairo_destroy, (cairo_t * context), (context))
ON_DEMAND_FUNCTION(cairo, cairo_pattern_t*, cairo_get_source, (cairo_t * context), (context))
ON_DEMAND_FUNCTION(cairo, cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height),
                   (format, width, height))
ON_DEMAND_FUNCTION(cairo, unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, void, cairo_paint, (cairo_t * context), (context))
ON_DEMAND_FUNCTION(cairo, void, cairo_pattern_set_filter, (cairo_pattern_t * pattern, cairo_filter_t filter),
                   (pattern, filter))
ON_DEMAND_FUNCTION(cairo, cairo_surface_t*, cairo_pdf_surface_create, (const char* file, double width, double height),
                   (file, width, height))
ON_DEMAND_FUNCTION(cairo, void, cairo_scale, (cairo_t * context, double x, double y), (context, x, y))
ON_DEMAND_FUNCTION(cairo, void, cairo_set_source_surface,
                   (cairo_t * context, cairo_surface_t* surface, double x, double y), (context, surface, x, y))
ON_DEMAND_FUNCTION(cairo, void, cairo_show_page, (cairo_t * context), (context))
ON_DEMAND_FUNCTION(cairo, void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, void, cairo_surface_flush, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, void, cairo_surface_mark_dirty, (cairo_surface_t * surface), (surface))
ON_DEMAND_FUNCTION(cairo, cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))

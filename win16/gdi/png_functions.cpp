// The libpng functions the screen's pictures are written with, found in libpng when the first
// picture is written: a command that writes none never loads it, nor zlib.
#include <png.h>

#include "win16/on_demand_library.h"

namespace {
win16::OnDemandLibrary png("libpng16.so.16");
}  // namespace

ON_DEMAND_FUNCTION(png, png_infop, png_create_info_struct, (png_const_structrp writer), (writer))
ON_DEMAND_FUNCTION(png, png_structp, png_create_write_struct,
                   (png_const_charp version, png_voidp errors, png_error_ptr onError, png_error_ptr onWarning),
                   (version, errors, onError, onWarning))
ON_DEMAND_FUNCTION(png, void, png_destroy_write_struct, (png_structpp writer, png_infopp info), (writer, info))
ON_DEMAND_FUNCTION(png, void, png_init_io, (png_structrp writer, png_FILE_p file), (writer, file))
ON_DEMAND_FUNCTION(png, jmp_buf*, png_set_longjmp_fn, (png_structrp writer, png_longjmp_ptr jump, size_t size),
                   (writer, jump, size))
ON_DEMAND_FUNCTION(png, void, png_set_IHDR,
                   (png_const_structrp writer, png_inforp info, png_uint_32 width, png_uint_32 height, int depth,
                    int colours, int interlace, int compression, int filter),
                   (writer, info, width, height, depth, colours, interlace, compression, filter))
ON_DEMAND_FUNCTION(png, void, png_write_end, (png_structrp writer, png_inforp info), (writer, info))
ON_DEMAND_FUNCTION(png, void, png_write_info, (png_structrp writer, png_const_inforp info), (writer, info))
ON_DEMAND_FUNCTION(png, void, png_write_row, (png_structrp writer, png_const_bytep row), (writer, row))

// The FreeType functions the fonts call, found in FreeType when the first face is opened: a
// command that draws no text never loads it.
#include <freetype/freetype.h>
#include <freetype/tttables.h>

#include "win16/on_demand_library.h"

namespace {
win16::OnDemandLibrary freetype("libfreetype.so.6");
}  // namespace

ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Done_Face, (FT_Face face), (face))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Done_FreeType, (FT_Library library), (library))
ON_DEMAND_FUNCTION(freetype, FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong code), (face, code))
ON_DEMAND_FUNCTION(freetype, void*, FT_Get_Sfnt_Table, (FT_Face face, FT_Sfnt_Tag tag), (face, tag))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Init_FreeType, (FT_Library * library), (library))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt index, FT_Int32 flags),
                   (face, index, flags))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_New_Face,
                   (FT_Library library, const char* path, FT_Long index, FT_Face* face), (library, path, index, face))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Render_Glyph, (FT_GlyphSlot slot, FT_Render_Mode mode), (slot, mode))
ON_DEMAND_FUNCTION(freetype, FT_Error, FT_Set_Pixel_Sizes, (FT_Face face, FT_UInt width, FT_UInt height),
                   (face, width, height))

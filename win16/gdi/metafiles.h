// Metafiles: the recorded GDI calls of a .WMF file (its METAHEADER and records), behind a handle,
// played onto a device context. The records drawn are those of lines, shapes, text and DIBs with
// the pens, brushes and fonts they create; palettes, regions and escapes are passed over.
#pragma once
#include <span>

#include "win16/types.h"

namespace win16 {

// 0 for bytes that are no metafile.
HMETAFILE CreateMetaFileOf(std::span<const BYTE> bits);
BOOL DeleteMetaFile(HMETAFILE metafile);
// What its window origin and extent records cover, in its own units; empty for none.
RECT MetaFileExtent(HMETAFILE metafile);
// The records in the context's own coordinates.
BOOL PlayMetaFile(HDC dc, HMETAFILE metafile);
// The metafile's window (its origin and extent records) made to fill `area` of the context.
BOOL PlayMetaFileInto(HDC dc, HMETAFILE metafile, const RECT& area);

}  // namespace win16

// The pictures the host holds for Picture and Icon properties, LoadPicture and the .FRX file:
// bitmaps, icons and metafiles, each behind the handle a program reads from the property (a
// bitmap's is its HBITMAP, as Windows programs pass it on). A picture keeps the bytes of the file
// it came from, so that SavePicture writes them back as they were.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "win16/types.h"

namespace vbhost {

enum class PictureKind { Bitmap, Icon, Metafile };

struct Picture {
    PictureKind kind = PictureKind::Bitmap;
    win16::HBITMAP image = 0;  // a bitmap's pixels, an icon's colours
    win16::HBITMAP mask = 0;   // an icon's: white where the screen shows through
    win16::HMETAFILE metafile = 0;
    int width = 0;  // pixels, as it shows on the screen
    int height = 0;
    std::vector<win16::BYTE> file;  // the bytes it was read from; empty for one the host made
};

class Pictures {
public:
    Pictures() = default;
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Takes the picture's objects; gives the handle a property holds for it.
    int16_t Add(Picture picture);
    // None for 0 or a handle that is no picture.
    const Picture* Find(int16_t handle) const;

    // Its top left corner at (x, y): a bitmap as it is, an icon over what is there, a metafile
    // played at its own size.
    void Draw(int16_t handle, win16::HDC dc, win16::INT16 x, win16::INT16 y) const;
    // Within `area`: stretched to fill it, or at its own size from its top left corner, cut at
    // its edges (a metafile plays at its own size).
    void DrawInto(int16_t handle, win16::HDC dc, const win16::RECT& area, bool stretch) const;

private:
    std::map<int16_t, Picture> pictures_;
};

}  // namespace vbhost

// How an outline lays out and draws its rows: each item indented a step a level, then its plus or
// minus box (Styles 2 and 3) or the tree lines' room (4 and 5), its picture (1, 3 and 5) and its
// text, the item selected in the highlight's colours. Pictures the program gives none of are
// drawn as Windows 3.1's file manager drew folders and documents.
#pragma once
#include <string>
#include <vector>

#include "vbx/msoutlin/outline_class.h"
#include "win16/types.h"

namespace vbx::msoutlin {

enum class RowPart { None, Box, Picture, Text };

struct RowPlaces {
    win16::RECT box;      // empty where the style has none, or the item no subitems
    win16::RECT picture;  // empty where the style shows none
    win16::RECT text;
};

// Every row's height: the font's, or the pictures' if they are taller.
int RowHeight(win16::HDC dc, const OutlineData& data);
// `at`: the left of the rows and the top of this one.
RowPlaces PlaceRow(win16::HDC dc, const OutlineData& data, INT16 index, win16::POINT at, int height);
RowPart PartAt(const RowPlaces& places, win16::POINT point);

struct RowLook {
    bool selected = false;
    bool focused = false;
    bool enabled = true;
    win16::COLORREF fore = 0;
    win16::COLORREF back = 0xFFFFFF;
};
void DrawRow(win16::HDC dc, const OutlineData& data, INT16 index, const RowPlaces& places, const RowLook& look);
// The dotted lines of Styles 4 and 5 from each shown item to those under it.
// `origin`: the top left corner of the first row shown.
void DrawTreeLines(win16::HDC dc, const OutlineData& data, const std::vector<INT16>& rows, int firstRow,
                   win16::POINT origin, int height);

}  // namespace vbx::msoutlin

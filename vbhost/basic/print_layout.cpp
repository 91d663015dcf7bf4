#include "vbhost/basic/print_layout.h"

#include <algorithm>

namespace vbhost::basic {

void LayOut(const PrintList& list, std::string_view lineEnd, int& column, std::string& out) {
    auto blanks = [&](int count) {
        out.append(static_cast<size_t>(std::max(count, 0)), ' ');
        column += std::max(count, 0);
    };
    for (const PrintPiece& piece : list.pieces) {
        switch (piece.kind) {
        case PrintPiece::Kind::Text:
            out += piece.text;
            column += static_cast<int>(piece.text.size());
            break;
        case PrintPiece::Kind::NextZone: blanks(kPrintZoneWidth - column % kPrintZoneWidth); break;
        case PrintPiece::Kind::Column: {
            int wanted = std::max<int>(piece.count, 1) - 1;
            if (column > wanted) {
                out += lineEnd;
                column = 0;
            }
            blanks(wanted - column);
            break;
        }
        case PrintPiece::Kind::Blanks: blanks(piece.count); break;
        }
    }
    if (list.endsLine) {
        out += lineEnd;
        column = 0;
    }
}

}  // namespace vbhost::basic

#include "vbhost/forms/graphical_properties.h"

#include <array>

namespace vbhost {

namespace {

using enum PropertyKind;
using enum PropertyAccess;

constexpr std::string_view kImageBorders[] = {"0 - None", "1 - Fixed Single"};
constexpr std::string_view kShapes[] = {"0 - Rectangle",         "1 - Square",        "2 - Oval", "3 - Circle",
                                        "4 - Rounded Rectangle", "5 - Rounded Square"};
constexpr std::string_view kBorderStyles[] = {"0 - Transparent", "1 - Solid",        "2 - Dash",        "3 - Dot",
                                              "4 - Dash-Dot",    "5 - Dash-Dot-Dot", "6 - Inside Solid"};

constexpr std::array kImageProperties{
    StandardProperty{kHostOnly, "BorderStyle", Enumerated, ReadWrite, kImageBorders},
    StandardProperty{kHostOnly, "Stretch", Boolean, ReadWrite},
};

constexpr std::array kShapeAndLineProperties{
    StandardProperty{kHostOnly, "Shape", Enumerated, ReadWrite, kShapes},
    StandardProperty{kHostOnly, "BorderColor", Colour, ReadWrite},
    StandardProperty{kHostOnly, "BorderStyle", Enumerated, ReadWrite, kBorderStyles},
    StandardProperty{kHostOnly, "BorderWidth", Integer, ReadWrite, {}, 1, 8192},
    StandardProperty{kHostOnly, "X1", Twips, ReadWrite},
    StandardProperty{kHostOnly, "Y1", Twips, ReadWrite},
    StandardProperty{kHostOnly, "X2", Twips, ReadWrite},
    StandardProperty{kHostOnly, "Y2", Twips, ReadWrite},
};

}  // namespace

std::span<const StandardProperty> ImageProperties() { return kImageProperties; }
std::span<const StandardProperty> ShapeAndLineProperties() { return kShapeAndLineProperties; }

}  // namespace vbhost

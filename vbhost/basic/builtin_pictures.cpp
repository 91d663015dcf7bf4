// Pictures: LoadPicture and SavePicture, through the forms that hold and draw them.
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

// LoadPicture() gives no picture, which clears a Picture it is assigned to.
Scalar LoadPicture(Runtime& runtime, Arguments arguments) {
    if (arguments.empty()) return int16_t{0};
    return runtime.surroundings.LoadPicture(std::get<std::string>(arguments[0]));
}

Scalar SavePicture(Runtime& runtime, Arguments arguments) {
    runtime.surroundings.SavePicture(std::get<int16_t>(arguments[0]), std::get<std::string>(arguments[1]));
    return int16_t{0};
}

const Builtin kPictures[] = {
    {"LoadPicture", ValueKind::Integer, false, "t", LoadPicture},
    {"SavePicture", ValueKind::None, false, "IT", SavePicture},
};

}  // namespace

std::span<const Builtin> PictureBuiltins() { return kPictures; }

}  // namespace vbhost::basic

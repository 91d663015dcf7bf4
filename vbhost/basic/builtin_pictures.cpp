// Pictures: LoadPicture and SavePicture. The files are the program's, read and written through
// MS-DOS on its drives; the forms make the picture and give the bytes of one.
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/cleanup.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

constexpr int kReadAccess = 1;
constexpr int kDenyWrite = 0x20;

// LoadPicture() gives no picture, which clears a Picture it is assigned to.
Scalar LoadPicture(Runtime& runtime, Arguments arguments) {
    if (arguments.empty()) return int16_t{0};
    ProgramFiles& files = runtime.files;
    const int16_t number = files.FreeNumber();
    files.Open(std::get<std::string>(arguments[0]), OpenMode::Binary, kReadAccess, kDenyWrite, number, 1);
    std::string bytes;
    {
        Cleanup close([&] { files.Close(number); });
        bytes = files.Get(number, 1, static_cast<size_t>(files.Length(number)));
    }
    return runtime.surroundings.LoadPicture(bytes);
}

Scalar SavePicture(Runtime& runtime, Arguments arguments) {
    const std::string bytes = runtime.surroundings.PictureFile(std::get<int16_t>(arguments[0]));
    ProgramFiles& files = runtime.files;
    const int16_t number = files.FreeNumber();
    files.Open(std::get<std::string>(arguments[1]), OpenMode::Output, 0, 0, number, 1);
    Cleanup close([&] { files.Close(number); });
    files.Write(number, bytes);
    return int16_t{0};
}

const Builtin kPictures[] = {
    {"LoadPicture", ValueKind::Integer, false, "t", LoadPicture},
    {"SavePicture", ValueKind::None, false, "IT", SavePicture},
};

}  // namespace

std::span<const Builtin> PictureBuiltins() { return kPictures; }

}  // namespace vbhost::basic

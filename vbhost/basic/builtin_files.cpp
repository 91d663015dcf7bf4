// Files and folders: EOF LOF LOC FreeFile FileAttr Seek Input$ Dir$ CurDir$ (Input, Dir and
// CurDir the same as Variants) FileLen GetAttr FileDateTime, and the statements FileCopy SetAttr
// Kill MkDir RmDir ChDir ChDrive.
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

int16_t Number(Arguments arguments, size_t index = 0) { return std::get<int16_t>(arguments[index]); }
const std::string& Text(Arguments arguments, size_t index = 0) { return std::get<std::string>(arguments[index]); }
Scalar Nothing() { return int16_t{0}; }

Scalar EndOfFile(Runtime& runtime, Arguments arguments) {
    return static_cast<int16_t>(runtime.files.AtEnd(Number(arguments)) ? -1 : 0);
}
Scalar LengthOfFile(Runtime& runtime, Arguments arguments) { return runtime.files.Length(Number(arguments)); }
Scalar Location(Runtime& runtime, Arguments arguments) { return runtime.files.Location(Number(arguments)); }
Scalar FreeFile(Runtime& runtime, Arguments) { return runtime.files.FreeNumber(); }
Scalar FileAttr(Runtime& runtime, Arguments arguments) {
    return runtime.files.Attribute(Number(arguments), Number(arguments, 1));
}
Scalar SeekPosition(Runtime& runtime, Arguments arguments) { return runtime.files.NextPosition(Number(arguments)); }
Scalar InputCharacters(Runtime& runtime, Arguments arguments) {
    return runtime.files.ReadCharacters(Number(arguments, 1), std::get<int32_t>(arguments[0]));
}

Scalar FileLen(Runtime& runtime, Arguments arguments) { return runtime.files.FileLength(Text(arguments)); }
Scalar GetAttr(Runtime& runtime, Arguments arguments) { return runtime.files.Attributes(Text(arguments)); }

Scalar FileCopy(Runtime& runtime, Arguments arguments) {
    runtime.files.CopyFile(Text(arguments), Text(arguments, 1));
    return Nothing();
}

Scalar SetAttr(Runtime& runtime, Arguments arguments) {
    runtime.files.SetAttributes(Text(arguments), Number(arguments, 1));
    return Nothing();
}

// The file's date and time as a Variant date.
Scalar FileDateTime(Runtime& runtime, Arguments arguments) {
    auto [date, time] = runtime.files.DateAndTime(Text(arguments));
    double day = DateSerial(1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F);
    return Date{day + TimeSerial(time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2)};
}

// Dir$(pattern[, attributes]) starts a search; Dir$ goes on with it.
Scalar Dir(Runtime& runtime, Arguments arguments) {
    if (arguments.empty()) return runtime.files.FindNext();
    return runtime.files.FindFirst(Text(arguments), arguments.size() > 1 ? Number(arguments, 1) : int16_t{0});
}

Scalar CurDir(Runtime& runtime, Arguments arguments) {
    return runtime.files.CurrentDirectory(arguments.empty() ? std::string() : Text(arguments));
}

// Kill, MkDir, RmDir, ChDir, ChDrive: one name, no value.
template <void (ProgramFiles::*action)(std::string_view)>
Scalar OnName(Runtime& runtime, Arguments arguments) {
    (runtime.files.*action)(Text(arguments));
    return Nothing();
}

constexpr ValueKind I = ValueKind::Integer, L = ValueKind::Long, S = ValueKind::String, V = ValueKind::Variant,
                    None = ValueKind::None;

const Builtin kFiles[] = {
    {"Input", V, false, "LI", InputCharacters},
    {"Dir", V, false, "ti", Dir},
    {"CurDir", V, false, "t", CurDir},
    {"EOF", I, false, "I", EndOfFile},
    {"LOF", L, false, "I", LengthOfFile},
    {"LOC", L, false, "I", Location},
    {"FreeFile", I, false, "", FreeFile},
    {"FileAttr", L, false, "II", FileAttr},
    {"Seek", L, false, "I", SeekPosition},
    {"Input$", S, false, "LI", InputCharacters},
    {"Dir$", S, false, "ti", Dir},
    {"CurDir$", S, false, "t", CurDir},
    {"FileLen", L, false, "T", FileLen},
    {"FileCopy", None, false, "TT", FileCopy},
    {"GetAttr", I, false, "T", GetAttr},
    {"SetAttr", None, false, "TI", SetAttr},
    {"FileDateTime", V, false, "T", FileDateTime},
    {"Kill", None, false, "T", OnName<&ProgramFiles::Kill>},
    {"MkDir", None, false, "T", OnName<&ProgramFiles::MakeDirectory>},
    {"RmDir", None, false, "T", OnName<&ProgramFiles::RemoveDirectory>},
    {"ChDir", None, false, "T", OnName<&ProgramFiles::ChangeDirectory>},
    {"ChDrive", None, false, "T", OnName<&ProgramFiles::ChangeDrive>},
};

}  // namespace

std::span<const Builtin> FileBuiltins() { return kFiles; }

}  // namespace vbhost::basic

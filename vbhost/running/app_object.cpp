#include "vbhost/running/app_object.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/dos/dos.h"
#include "win16/machine.h"

namespace vbhost {

namespace {

// The program's folder on the drives; off them, DOS's current directory, where it would have
// been started.
std::string PathOf(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder.empty() ? "." : folder, error);
    if (std::optional<std::string> path = win16::Machine::Current().dos().PathOfHostFolder(absolute)) return *path;
    win16::CpuRegisters drive;
    drive.ax = 0x1900;
    win16::DOS3Call(drive);
    return std::string(1, static_cast<char>('A' + drive.al())) + ":\\";
}

}  // namespace

AppObject::AppObject(const ProgramText& program)
    : program_(program), title_(program.title), helpFile_(program.helpFile) {}

basic::Scalar AppObject::Get(std::string_view name) const {
    if (SameName(name, "Title")) return title_;
    if (SameName(name, "EXEName")) return program_.exeName;
    if (SameName(name, "Path")) return PathOf(program_.folder);
    if (SameName(name, "PrevInstance")) return int16_t{0};
    if (SameName(name, "HelpFile")) return helpFile_;
    basic::Raise(basic::ErrorNumber::kPropertyNotFound);
}

void AppObject::Set(std::string_view name, const basic::Scalar& value) {
    if (SameName(name, "Title")) title_ = basic::ToText(value);
    else if (SameName(name, "HelpFile")) helpFile_ = basic::ToText(value);
    else if (SameName(name, "EXEName") || SameName(name, "Path") || SameName(name, "PrevInstance"))
        basic::Raise(basic::ErrorNumber::kPropertyIsReadOnly);
    else basic::Raise(basic::ErrorNumber::kPropertyNotFound);
}

}  // namespace vbhost

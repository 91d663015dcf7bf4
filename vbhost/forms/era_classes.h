// The control classes that forms of the time name beyond this host's own: those built into
// Visual Basic 2.0 and 3.0, and those of the control libraries that programs listed, each with
// the file that held it. For the library of a class a form uses, and for naming what it lacks.
#pragma once
#include <string_view>

namespace vbhost {

struct EraClass {
    std::string_view name;     // as form files name it: "SSPanel"
    std::string_view library;  // "THREED.VBX"; empty for a class built into Visual Basic
};

const EraClass* FindEraClass(std::string_view name);

}  // namespace vbhost

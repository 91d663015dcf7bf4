#include "vbx/anibuton/anibuton.h"
#include "vbx/anibuton/animated_button_class.h"

namespace vbx::anibuton {

namespace {

constexpr const ClassDescription* kClasses[] = {&kAnimatedButtonClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&ANIBUTTONCTLPROC>("ANIBUTTONCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"ANIBUTON.VBX", kClasses, kProcedures};

}  // namespace vbx::anibuton

#include "vbx/msoutlin/msoutlin.h"
#include "vbx/msoutlin/outline_class.h"

namespace vbx::msoutlin {

namespace {

constexpr const ClassDescription* kClasses[] = {&kOutlineClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&OUTLINECTLPROC>("OUTLINECTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"MSOUTLIN.VBX", kClasses, kProcedures};

}  // namespace vbx::msoutlin

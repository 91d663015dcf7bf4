#include "vbx/spin/spin.h"
#include "vbx/spin/spin_class.h"

namespace vbx::spin {

namespace {

constexpr const ClassDescription* kClasses[] = {&kSpinClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&SPINCTLPROC>("SPINCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"SPIN.VBX", kClasses, kProcedures};

}  // namespace vbx::spin

#include "vbx/keystat/key_state_class.h"
#include "vbx/keystat/keystat.h"

namespace vbx::keystat {

namespace {

constexpr const ClassDescription* kClasses[] = {&kKeyStateClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&KEYSTATCTLPROC>("KEYSTATCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"KEYSTAT.VBX", kClasses, kProcedures};

}  // namespace vbx::keystat

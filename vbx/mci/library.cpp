#include "vbx/mci/mci.h"
#include "vbx/mci/mm_control_class.h"

namespace vbx::mci {

namespace {

constexpr const ClassDescription* kClasses[] = {&kMmControlClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&MMCONTROLCTLPROC>("MMCONTROLCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"MCI.VBX", kClasses, kProcedures};

}  // namespace vbx::mci

#include "vbx/msmasked/masked_edit_class.h"
#include "vbx/msmasked/msmasked.h"

namespace vbx::msmasked {

namespace {

constexpr const ClassDescription* kClasses[] = {&kMaskedEditClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&MASKEDCTLPROC>("MASKEDCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"MSMASKED.VBX", kClasses, kProcedures};

}  // namespace vbx::msmasked

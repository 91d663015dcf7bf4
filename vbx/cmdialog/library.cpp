#include "vbx/cmdialog/cmdialog.h"
#include "vbx/cmdialog/cmdialog_class.h"

namespace vbx::cmdialog {

namespace {

constexpr const ClassDescription* kClasses[] = {&kCommonDialogClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&CMDIALOGCTLPROC>("CMDIALOGCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"CMDIALOG.VBX", kClasses, kProcedures};

}  // namespace vbx::cmdialog

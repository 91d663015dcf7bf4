#include "vbx/threed/threed.h"
#include "vbx/threed/threed_classes.h"

namespace vbx::threed {

namespace {

constexpr const ClassDescription* kClasses[] = {&kPanelClass, &kFrameClass,  &kCommandClass,
                                                &kCheckClass, &kOptionClass, &kRibbonClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {
    vbapi::ControlProcedure<&PANELCTLPROC>("PANELCTLPROC"),
    vbapi::ControlProcedure<&FRAMECTLPROC>("FRAMECTLPROC"),
    vbapi::ControlProcedure<&COMMANDCTLPROC>("COMMANDCTLPROC"),
    vbapi::ControlProcedure<&CHECKCTLPROC>("CHECKCTLPROC"),
    vbapi::ControlProcedure<&OPTIONCTLPROC>("OPTIONCTLPROC"),
    vbapi::ControlProcedure<&RIBBONCTLPROC>("RIBBONCTLPROC"),
};

}  // namespace

const vbapi::ControlLibrary kLibrary{"THREED.VBX", kClasses, kProcedures};

}  // namespace vbx::threed

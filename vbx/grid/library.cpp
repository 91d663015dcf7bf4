#include "vbx/grid/grid.h"
#include "vbx/grid/grid_class.h"

namespace vbx::grid {

namespace {

constexpr const ClassDescription* kClasses[] = {&kGridClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&GRIDCTLPROC>("GRIDCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"GRID.VBX", kClasses, kProcedures};

}  // namespace vbx::grid

#include "vbx/gauge/gauge.h"
#include "vbx/gauge/gauge_class.h"

namespace vbx::gauge {

namespace {

constexpr const ClassDescription* kClasses[] = {&kGaugeClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&GAUGECTLPROC>("GAUGECTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"GAUGE.VBX", kClasses, kProcedures};

}  // namespace vbx::gauge

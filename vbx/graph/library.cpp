#include "vbx/graph/graph.h"
#include "vbx/graph/graph_class.h"

namespace vbx::graph {

namespace {

constexpr const ClassDescription* kClasses[] = {&kGraphClass};
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

constexpr vbapi::ProcedureExport kProcedures[] = {vbapi::ControlProcedure<&GRAPHCTLPROC>("GRAPHCTLPROC")};

}  // namespace

const vbapi::ControlLibrary kLibrary{"GRAPH.VBX", kClasses, kProcedures};

}  // namespace vbx::graph

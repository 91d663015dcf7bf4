// GRAPH.VBX: Graph, a chart of sets of data points: pies, bars, Gantt bars, lines, logarithmic
// lines, areas, scatter and polar plots and high-low-close bars, with titles, labels, a legend,
// grids and line statistics.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::graph {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG GRAPHCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::graph

#include "vbx/control_libraries.h"

#include "vbx/anibuton/anibuton.h"
#include "vbx/cmdialog/cmdialog.h"
#include "vbx/gauge/gauge.h"
#include "vbx/graph/graph.h"
#include "vbx/grid/grid.h"
#include "vbx/keystat/keystat.h"
#include "vbx/mci/mci.h"
#include "vbx/msmasked/msmasked.h"
#include "vbx/msoutlin/msoutlin.h"
#include "vbx/picclip/picclip.h"
#include "vbx/spin/spin.h"
#include "vbx/threed/threed.h"

namespace vbx {

namespace {

const vbapi::ControlLibrary kLibraries[] = {
    threed::kLibrary, cmdialog::kLibrary, spin::kLibrary,     grid::kLibrary, picclip::kLibrary, msmasked::kLibrary,
    gauge::kLibrary,  keystat::kLibrary,  anibuton::kLibrary, mci::kLibrary,  graph::kLibrary,   msoutlin::kLibrary};

}  // namespace

std::span<const vbapi::ControlLibrary> ControlLibraries() { return kLibraries; }

void RegisterControlLibraries(win16::Loader& loader) {
    for (const vbapi::ControlLibrary& library : kLibraries)
        loader.Register(library.fileName, [&library] { return vbapi::ControlLibraryModule(library); });
}

}  // namespace vbx

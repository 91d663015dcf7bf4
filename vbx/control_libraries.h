// The control files of the time that programs list beside the library, each a module that the
// loader knows by its file name.
#pragma once
#include <span>

#include "vbapi/control_library.h"
#include "win16/kernel/loader.h"

namespace vbx {

std::span<const vbapi::ControlLibrary> ControlLibraries();
void RegisterControlLibraries(win16::Loader& loader);

}  // namespace vbx

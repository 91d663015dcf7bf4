// GDI as a module in the loader: the drawing functions that programs declare for themselves.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition GdiModuleDefinition();

}  // namespace win16

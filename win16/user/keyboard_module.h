// KEYBOARD, the keyboard's driver, as a module in the loader: what it tells of the keyboard.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition KeyboardModuleDefinition();

}  // namespace win16

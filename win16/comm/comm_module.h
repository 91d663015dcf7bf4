// COMM, the serial ports' driver, as a module in the loader. Programs reach the ports through
// USER's functions, as in Windows; the driver's data segment holds each port's event word.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition CommModuleDefinition();

}  // namespace win16

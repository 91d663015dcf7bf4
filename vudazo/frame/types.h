// The library is written over the custom-control interface, whose values and records are its own.
#pragma once
#include "vbapi/types.h"

namespace vudazo {

using namespace vbapi;

}  // namespace vudazo

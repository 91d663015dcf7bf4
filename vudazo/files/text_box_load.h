// Loading a whole text file into a text box on a form.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 TEXTBOXFLOAD(ControlHandle textBox, SEGPTR name);

}  // namespace vudazo

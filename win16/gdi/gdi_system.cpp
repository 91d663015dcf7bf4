#include "win16/gdi/gdi_system.h"

namespace win16 {

Gdi::Gdi(Machine& machine) : machine_(machine) { (void)machine_; }
Gdi::~Gdi() = default;

}  // namespace win16

// A control library of the tests' own, as a .VBX of the time is to the host: a module that the
// loader has under the file name GADGETS.VBX, whose VBINITCC registers one class, Gadget (with
// an Integer property Shine kept in its data block), and remembers how the host called it.
#pragma once
#include "win16/machine.h"

struct GadgetLibraryCalls {
    int initialisations = 0;
    int version = -1;
    int runtime = -1;
};

// The calls of VBINITCC on this machine (one machine at a time uses the library).
GadgetLibraryCalls& RegisterGadgetLibrary(win16::Machine& machine);

// The machine's GDI state.
#pragma once
#include "win16/types.h"

namespace win16 {

class Machine;

class Gdi {
public:
    explicit Gdi(Machine& machine);
    ~Gdi();
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

private:
    Machine& machine_;
};

}  // namespace win16

// The machine's USER state.
#pragma once
#include "win16/types.h"

namespace win16 {

class Machine;

class User {
public:
    explicit User(Machine& machine);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

private:
    Machine& machine_;
};

}  // namespace win16

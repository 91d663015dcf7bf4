// A command that ends with a status of its own, having said why on standard error.
#pragma once

namespace cli {

constexpr int kProgramFailedStatus = 1;  // run: an error the program did not trap
constexpr int kRefusedStatus = 2;        // a program that does not compile, a wrong script line

struct ExitWith {
    int status;
};

}  // namespace cli

#include <iostream>

#include "tools/vudazo/command_line.h"

int main(int argc, char** argv) {
    // The streams buffer on their own, so that a batch can tell input still waiting from none and
    // answer a line at a time only where someone waits for each answer.
    std::ios::sync_with_stdio(false);
    return cli::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}

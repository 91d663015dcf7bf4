#include <iostream>

#include "tools/vudazo/command_line.h"

int main(int argc, char** argv) { return cli::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr); }

// The three streams that a command reads and writes, so tests can run commands in-process.
#pragma once
#include <iosfwd>

namespace cli {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

}  // namespace cli

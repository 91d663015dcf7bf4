// `vudazo list [--json]`: every export of the library with its declaration.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunList(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli

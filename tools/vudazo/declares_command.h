// `vudazo declares`: the Type blocks and Declare statements of every export, as the text of a
// module that a program can include.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunDeclares(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli

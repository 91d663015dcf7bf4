// `vudazo shot FORM.frm OUT.png [--for MS] [--design]`: loads the form, lets it run for that much
// machine time (none by default) and writes the screen as a PNG.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunShot(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli

// `vudazo convert FILE... --to-text DIR`: writes each form (.FRM) and module of Visual Basic 3.0
// saved in binary into DIR as Save As Text gave it, a form's pictures in the .FRX beside it; a file
// already text is copied as it is, with its .FRX; a project (.MAK) is copied and every form and
// module it names converted. Prints a line a file; a file that cannot be read is FILE:OFFSET:
// message on standard error, and the status is 2 when one could not.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void ConvertFiles(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli

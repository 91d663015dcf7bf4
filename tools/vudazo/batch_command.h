// `vudazo batch [OPTIONS]`: calls and variable directives, one per line of standard input, all on
// one machine and one host.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/session.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunBatch(const Options& options, std::span<const std::string> operands, Streams& streams);

// One line's output; throws std::exception for a line that fails.
std::string RunBatchLine(Session& session, const std::string& line, bool json);

}  // namespace cli

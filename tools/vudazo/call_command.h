// `vudazo call [OPTIONS] NAME [ARG ...]`: one call of one export on a fresh machine.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/session.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunCall(const Options& options, std::span<const std::string> operands, Streams& streams);

// words = NAME and its argument texts. Returns the formatted outcome; throws on any error, before
// anything is written.
std::string CallExport(Session& session, std::span<const std::string> words, bool json);

}  // namespace cli

// Reads a module's lines of tokens into its statements. Every problem becomes a diagnostic and
// the parser goes on with the next statement, so that one run lists them all.
#pragma once
#include <string>
#include <vector>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/basic/syntax.h"
#include "vbhost/basic/token.h"

namespace vbhost::basic {

// Deeper expressions are refused: evaluating them would take the host's own stack.
constexpr int kMaximumExpressionDepth = 200;

ModuleSyntax Parse(const std::vector<SourceLine>& lines, const std::string& file, Diagnostics& diagnostics);

}  // namespace vbhost::basic

// Splits program text into lines of tokens. Comments (' and Rem) are dropped; a text runs to
// its closing quote, "" standing for one quote inside it. Numbers take the kind their form gives:
// Integer up to 32767, Long up to 2147483647, Double beyond or with a point or an exponent,
// &H and &O in hexadecimal and octal (four hex digits or fewer an Integer), or the kind of their
// type character.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/basic/token.h"

namespace vbhost::basic {

std::vector<SourceLine> Lex(std::string_view text, const std::string& file, int firstLine, Diagnostics& diagnostics);

}  // namespace vbhost::basic

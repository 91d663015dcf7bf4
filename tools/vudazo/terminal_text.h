// The terminal speaks UTF-8, the library Windows-1252: texts typed as arguments are converted on
// the way in and plain output on the way out. \xHH escapes are read later, so they stay raw bytes.
#pragma once
#include <string>
#include <string_view>

namespace cli {

// A byte that starts no valid UTF-8 sequence stays as it is. Throws std::invalid_argument for a
// character that Windows-1252 has no code for.
std::string FromTerminal(std::string_view utf8);
// Every byte as its character; the five codes that Windows-1252 leaves undefined as the control
// characters of the same number.
std::string ToTerminal(std::string_view windows1252);
// As ToTerminal, but a byte no terminal shows (a control character other than tab, an undefined
// code) as \xHH: for messages that quote a file's bytes.
std::string PrintableText(std::string_view windows1252);

}  // namespace cli

// Batch lines that act on the machine as a person would, each starting with a colon:
//   :key NAME                 press and release a key (CapsLock, Insert, A, F1, Enter ...), with
//                             the keys before it held: Shift+Left, Ctrl+C
//   :keydown NAME, :keyup NAME  press a key and hold it, let it go
//   :char CONTROL CODE        give the control the focus and a WM_CHAR of the byte CODE
//   :type CONTROL TEXT        give the control the focus and type the text, key by key
//   :click CONTROL X Y        press and release the left button at a pixel of its client area
//   :drag CONTROL X1 Y1 X2 Y2 press at the first pixel, move to the second, release there
//   :set CONTROL.PROPERTY VALUE, :get CONTROL.PROPERTY
//   :wait MS                  let that much machine time pass
//   :shot FILE.png            write the screen
#pragma once
#include <chrono>
#include <optional>
#include <span>
#include <string>

#include "tools/vudazo/session.h"

namespace cli {

// None when the word names none of these directives. Throws std::invalid_argument for a line
// that is wrong.
std::optional<std::string> RunFormDirective(Session& session, std::span<const std::string> words, bool json);

// The virtual-key code of a key name such as "CapsLock", "A" or "F5" (any case).
win16::BYTE KeyCodeOf(const std::string& name);
// The milliseconds of :wait MS; throws std::invalid_argument for any other text.
std::chrono::milliseconds MillisecondsOf(const std::string& text);

}  // namespace cli

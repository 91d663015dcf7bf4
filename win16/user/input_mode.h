// What takes the keyboard's and the mouse's input for itself while it lasts, as Windows' own
// modal loops do: an open menu, a caption button held down, a window moved or sized. The queue
// hands it every key and mouse message it takes; timers, painting and posted messages go on.
#pragma once

namespace win16 {

struct MSG;

class InputMode {
public:
    virtual ~InputMode() = default;
    virtual void Take(const MSG& input) = 0;
};

}  // namespace win16

// The live window's mouse cursor: the system cursor of the desktop that looks like the machine's
// stock cursor SetCursor shows (an I-beam, an hourglass, a sizing arrow...).
#pragma once
#include <map>

#include "win16/types.h"

struct SDL_Cursor;

namespace desktop {

class MouseCursor {
public:
    MouseCursor() = default;
    ~MouseCursor();
    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;

    // Changes the window's cursor when the machine's changed; SDL's video must be up.
    void Show(win16::HANDLE shape);

private:
    win16::HANDLE shown_ = 0;
    std::map<int, SDL_Cursor*> made_;  // by SDL's system cursor number
};

}  // namespace desktop

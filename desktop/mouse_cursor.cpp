#include "desktop/mouse_cursor.h"

#include <SDL2/SDL.h>

#include "win16/user/cursors.h"

namespace desktop {

namespace {

SDL_SystemCursor SystemCursorOf(win16::HANDLE shape) {
    switch (shape) {
    case win16::IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case win16::IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case win16::IDC_CROSS: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case win16::IDC_SIZE: return SDL_SYSTEM_CURSOR_SIZEALL;
    case win16::IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case win16::IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case win16::IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case win16::IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
    case win16::IDC_NO: return SDL_SYSTEM_CURSOR_NO;
    default: return SDL_SYSTEM_CURSOR_ARROW;  // the up arrow and the icon have no like
    }
}

}  // namespace

MouseCursor::~MouseCursor() {
    for (const auto& [id, cursor] : made_) SDL_FreeCursor(cursor);
}

void MouseCursor::Show(win16::HANDLE shape) {
    if (shape == shown_) return;
    shown_ = shape;
    const SDL_SystemCursor id = SystemCursorOf(shape);
    SDL_Cursor*& cursor = made_[id];
    if (cursor == nullptr) cursor = SDL_CreateSystemCursor(id);
    if (cursor != nullptr) SDL_SetCursor(cursor);
}

}  // namespace desktop

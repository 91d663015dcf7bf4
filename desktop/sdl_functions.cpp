// The SDL functions the desktop calls, found in SDL when the live window first opens: a command
// that runs headless never loads SDL, nor the X, Wayland and audio libraries SDL brings.
#include <SDL2/SDL.h>

#include "win16/on_demand_library.h"

namespace {
win16::OnDemandLibrary sdl("libSDL2-2.0.so.0");
}  // namespace

ON_DEMAND_FUNCTION(sdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device))
ON_DEMAND_FUNCTION(sdl, int, SDL_ConvertPixels,
                   (int width, int height, Uint32 sourceFormat, const void* source, int sourcePitch,
                    Uint32 targetFormat, void* target, int targetPitch),
                   (width, height, sourceFormat, source, sourcePitch, targetFormat, target, targetPitch))
ON_DEMAND_FUNCTION(sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                   (Uint32 flags, int width, int height, int depth, Uint32 format),
                   (flags, width, height, depth, format))
ON_DEMAND_FUNCTION(sdl, SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id))
ON_DEMAND_FUNCTION(sdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                   (title, x, y, w, h, flags))
ON_DEMAND_FUNCTION(sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
ON_DEMAND_FUNCTION(sdl, void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor))
ON_DEMAND_FUNCTION(sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
ON_DEMAND_FUNCTION(sdl, int, SDL_GetDesktopDisplayMode, (int display, SDL_DisplayMode* mode), (display, mode))
ON_DEMAND_FUNCTION(sdl, const char*, SDL_GetError, (void), ())
ON_DEMAND_FUNCTION(sdl, SDL_Keymod, SDL_GetModState, (void), ())
ON_DEMAND_FUNCTION(sdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
ON_DEMAND_FUNCTION(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
ON_DEMAND_FUNCTION(sdl, void, SDL_LockAudioDevice, (SDL_AudioDeviceID device), (device))
ON_DEMAND_FUNCTION(sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
                   (const char* device, int capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                    int allowedChanges),
                   (device, capture, desired, obtained, allowedChanges))
ON_DEMAND_FUNCTION(sdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause), (device, pause))
ON_DEMAND_FUNCTION(sdl, int, SDL_PeepEvents,
                   (SDL_Event * events, int count, SDL_eventaction action, Uint32 minType, Uint32 maxType),
                   (events, count, action, minType, maxType))
ON_DEMAND_FUNCTION(sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
ON_DEMAND_FUNCTION(sdl, void, SDL_Quit, (void), ())
ON_DEMAND_FUNCTION(sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
ON_DEMAND_FUNCTION(sdl, void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor))
ON_DEMAND_FUNCTION(sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
ON_DEMAND_FUNCTION(sdl, SDL_bool, SDL_SetHintWithPriority,
                   (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
ON_DEMAND_FUNCTION(sdl, int, SDL_SoftStretch,
                   (SDL_Surface * source, const SDL_Rect* sourceRect, SDL_Surface* target, const SDL_Rect* targetRect),
                   (source, sourceRect, target, targetRect))
ON_DEMAND_FUNCTION(sdl, void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID device), (device))
ON_DEMAND_FUNCTION(sdl, int, SDL_UpdateWindowSurface, (SDL_Window * window), (window))
ON_DEMAND_FUNCTION(sdl, int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))

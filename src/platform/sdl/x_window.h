#pragma once
#include <SDL.h>

namespace bs {

// Where the X window of an SDL window really is, in screen pixels. With no window manager the
// server moves and sizes a window only when its client asks, so SDL's own idea of the window
// (after it asked a manager that is not there to fill the screen) may not be where it is.
// False when the window is no X window or the server cannot be asked.
bool xWindowRect(SDL_Window* window, SDL_Rect& rect);
// Moves and sizes the X window to `rect` and waits until the server has done it.
bool placeXWindow(SDL_Window* window, const SDL_Rect& rect);

}  // namespace bs

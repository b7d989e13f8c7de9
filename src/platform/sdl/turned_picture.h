#pragma once
#include <SDL.h>

namespace bs {

// A picture turned by `degrees` (clockwise on the screen) about its centre, into a new RGBA32
// picture just large enough to hold it, smoothed, transparent around it. Done here rather than by
// SDL's software triangle blitter, which fails on large pictures. Nothing (error set) when the
// picture cannot be made; `src` must be RGBA32.
SDL_Surface* turnPicture(const SDL_Surface& src, double degrees);

}  // namespace bs

#pragma once
#include <SDL.h>

namespace bs {

// A renderer for the window. SDL_RENDER_DRIVER in the environment names one outright
// ("software", "opengl", "opengles2"); otherwise the hardware renderer where the machine has a
// GPU, and SDL's software renderer where it has none (OpenGL there is a software rasteriser,
// slower to start and to draw than SDL's own). Falls back to software when the choice fails;
// nullptr when nothing works.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether a GPU render node is there for this process to use.
bool gpuAvailable();

}  // namespace bs

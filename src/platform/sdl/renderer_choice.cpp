#include "platform/sdl/renderer_choice.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bs {

bool gpuAvailable()
{
    // DRM render nodes are numbered from 128.
    for (int n = 128; n < 136; ++n) {
        std::string node = "/dev/dri/renderD" + std::to_string(n);
        if (::access(node.c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = nullptr;
    const char* forced = std::getenv("SDL_RENDER_DRIVER");
    if (forced && *forced)
        renderer = SDL_CreateRenderer(window, -1, 0);  // SDL reads the variable itself
    else if (gpuAvailable())
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer)
        return renderer;
    // The software renderer draws into the window's framebuffer; left to itself SDL would back
    // that with an OpenGL texture, loading the very rasteriser this choice avoids.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace bs

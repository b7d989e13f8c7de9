#pragma once
// A software renderer kept across frames, drawing the stage into a full-HD picture as the
// window's renderer draws into the window.
#include <SDL.h>

#include <cstddef>
#include <memory>

#include "platform/sdl/renderer.h"

namespace bs {

struct DrawnTarget {
    static constexpr int kW = 1920, kH = 1080;

    explicit DrawnTarget(StageRenderer::Warn warn = {}, std::size_t artFloor = std::size_t{16} << 20, int width = kW,
                         int height = kH)
        : w(width), h(height), surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr)
    {
        if (renderer)
            drawer = std::make_unique<StageRenderer>(renderer, std::move(warn), artFloor);
    }
    ~DrawnTarget()
    {
        drawer.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
    }
    DrawnTarget(const DrawnTarget&) = delete;
    DrawnTarget& operator=(const DrawnTarget&) = delete;

    void draw(Stage& stage)
    {
        drawer->draw(stage, w, h);
        SDL_RenderFlush(renderer);
    }

    int w, h;
    SurfacePtr surface;
    SDL_Renderer* renderer;
    std::unique_ptr<StageRenderer> drawer;
};

}  // namespace bs

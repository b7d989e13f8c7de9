#include <benchmark/benchmark.h>

#include <SDL.h>

#include <sstream>
#include <string_view>

#include "app/script_runner.h"
#include "platform/sdl/renderer.h"

namespace {

// One frame of the Desire Driver with a buckle in each slot, drawn by SDL's software renderer
// into an offscreen surface of the stage's size: what each redraw of the window costs.
void BM_DrawDesireWithTwoBuckles(benchmark::State& state)
{
    std::ostringstream out;
    bs::ScriptRunner runner(out);
    for (std::string_view line : {"wait 3000", "tap playButton", "settle", "tap selectBuckleLeft",
                                  "tap areaMenuList.menuItemBoost", "tap buckleListLeft.boostRB", "settle",
                                  "tap selectBuckleRight", "tap areaMenuList.menuItemMagnum",
                                  "tap buckleListRight.magnumRB", "settle"})
        runner.command(line);
    bs::Stage& stage = runner.app().stage();
    int w = static_cast<int>(stage.width()), h = static_cast<int>(stage.height());
    bs::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        bs::StageRenderer drawer(renderer, {});
        for (auto _ : state) {
            drawer.draw(stage, w, h);
            SDL_RenderFlush(renderer);
            benchmark::DoNotOptimize(target->pixels);
        }
    }
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_DrawDesireWithTwoBuckles)->Unit(benchmark::kMillisecond);

}  // namespace

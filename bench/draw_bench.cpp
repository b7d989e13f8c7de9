#include <benchmark/benchmark.h>

#include <SDL.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "app/script_runner.h"
#include "platform/sdl/renderer.h"

namespace {

enum class Scene { Start, Henshin, Turned };

// The app headless, brought to a scene: the start screen with its play button ready; the Desire
// Driver with a buckle in each slot during a henshin; the same belt mid-revolve, at 60 degrees.
void bringTo(bs::ScriptRunner& runner, Scene scene)
{
    std::vector<std::string_view> lines = {"wait 3000"};
    if (scene != Scene::Start)
        lines.insert(lines.end(), {"tap playButton", "settle", "tap selectBuckleLeft", "tap areaMenuList.menuItemBoost",
                                   "tap buckleListLeft.boostRB", "settle", "tap selectBuckleRight",
                                   "tap areaMenuList.menuItemMagnum", "tap buckleListRight.magnumRB", "settle"});
    if (scene == Scene::Henshin)
        lines.insert(lines.end(), {"tap buckleListLeft.boostActiveButton", "wait 1500"});
    for (std::string_view line : lines)
        runner.command(line);
    if (scene == Scene::Turned)
        runner.find("areaDesireDriver").setRotation(60);
}

// The next frame is drawn whole, by a renderer that would otherwise redraw only what changed.
template <class Renderer>
void redrawWhole(Renderer& drawer)
{
    if constexpr (requires { drawer.invalidate(); })
        drawer.invalidate();
}

// The target keeps its pixels between frames, as a software window does.
template <class Renderer>
void retain(Renderer& drawer)
{
    if constexpr (requires { drawer.setRetained(true); })
        drawer.setRetained(true);
}

// A frame drawn by SDL's software renderer into a surface of the output's size and of an X
// window's pixel format, as the window draws it. `full`: every frame drawn whole, as on the
// first frame of a change all over the screen. Otherwise the stage moves on one display frame
// between two draws (not timed), and the renderer may redraw only what changed.
void drawFrames(benchmark::State& state, Scene scene, bool full)
{
    std::ostringstream out;
    bs::ScriptRunner runner(out);
    bringTo(runner, scene);
    bs::Stage& stage = runner.app().stage();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    bs::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        bs::StageRenderer drawer(renderer, {});
        retain(drawer);
        drawer.draw(stage, w, h);  // the pictures are made once, before the timing
        SDL_RenderFlush(renderer);
        for (auto _ : state) {
            if (full) {
                redrawWhole(drawer);
            } else {
                state.PauseTiming();
                runner.command("frames 1");
                state.ResumeTiming();
            }
            drawer.draw(stage, w, h);
            SDL_RenderFlush(renderer);
            benchmark::DoNotOptimize(target->pixels);
        }
    }
    SDL_DestroyRenderer(renderer);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

void BM_HenshinFrame(benchmark::State& state) { drawFrames(state, Scene::Henshin, true); }
void BM_TurnedFrame(benchmark::State& state) { drawFrames(state, Scene::Turned, true); }
void BM_StartScreenFrame(benchmark::State& state) { drawFrames(state, Scene::Start, true); }
// The start screen at rest: only the play button's pulse changes from frame to frame.
void BM_StartScreenAtRest(benchmark::State& state) { drawFrames(state, Scene::Start, false); }
BENCHMARK(BM_HenshinFrame)->Apply(sizes);
BENCHMARK(BM_TurnedFrame)->Apply(sizes);
BENCHMARK(BM_StartScreenFrame)->Apply(sizes);
BENCHMARK(BM_StartScreenAtRest)->Apply(sizes);

}  // namespace

// The Desire screen drawn as `--screenshot` draws it: a fresh software renderer, so every piece
// of art is rasterised from its SVG in each run, then the picture written as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window_app.h"

namespace {

struct DesireScreen {
    std::ostringstream trace;
    bs::ScriptRunner runner{trace};

    DesireScreen()
    {
        std::istringstream script(
            "wait 3000\ntap playButton\ntap selectBuckleLeft\ntap menuItemMagnum\n"
            "tap selectBuckleRight\ntap menuItemZombie\ntap buckleListLeft.magnumRB\nsettle\n"
            "tap buckleListRight.zombieRB\nsettle\n");
        ok = runner.run(script) == 0;
    }
    bs::Stage& stage() { return runner.app().stage(); }
    bool ok = false;
};

void BM_DesireScreenshot(benchmark::State& state)
{
    DesireScreen screen;
    std::filesystem::path out = std::filesystem::temp_directory_path() / "beltsim_bench_desire.png";
    std::string error;
    if (!screen.ok) {
        state.SkipWithError("the script did not reach the Desire screen");
        return;
    }
    for (auto _ : state)
        if (!bs::renderScreenshot(screen.stage(), out, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    std::filesystem::remove(out);
}
BENCHMARK(BM_DesireScreenshot)->Unit(benchmark::kMillisecond);

// The same picture without the PNG: what drawing the screen costs on a cold art cache.
void BM_DesireDrawColdCache(benchmark::State& state)
{
    DesireScreen screen;
    std::string error;
    for (auto _ : state) {
        bs::SurfacePtr s = bs::renderStage(screen.stage(), 1280, 720, error);
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_DesireDrawColdCache)->Unit(benchmark::kMillisecond);

// Draws the stage `script` leaves, on a fresh renderer each time: every picture made from nothing.
void drawColdAfter(benchmark::State& state, const char* script, const char* failure)
{
    std::ostringstream trace;
    bs::ScriptRunner runner(trace);
    std::istringstream in(script);
    if (runner.run(in) != 0) {
        state.SkipWithError(failure);
        return;
    }
    std::string error;
    for (auto _ : state) {
        bs::SurfacePtr s = bs::renderStage(runner.app().stage(), 1280, 720, error);
        benchmark::DoNotOptimize(s.get());
    }
}

// The buckle menu opening on its main page, on a cold art cache: range 0 draws the screen just
// before the tap, 1 with the menu open, so the difference is what the menu and its tiles cost.
void BM_MenuMainPageColdCache(benchmark::State& state)
{
    drawColdAfter(state,
                  state.range(0) ? "wait 3000\ntap playButton\ntap selectBuckleLeft\nwait 500\n"
                                 : "wait 3000\ntap playButton\nwait 500\n",
                  "the script did not reach the menu");
}
BENCHMARK(BM_MenuMainPageColdCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The app's first frame: the start screen as it opens, its pictures made from nothing.
void BM_StartScreenFirstFrame(benchmark::State& state) { drawColdAfter(state, "wait 0\n", "the app did not start"); }
BENCHMARK(BM_StartScreenFirstFrame)->Unit(benchmark::kMillisecond);

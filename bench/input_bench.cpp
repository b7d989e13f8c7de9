// Rapid taps with no wait between them, through the runner: at one stage point ("click", hit
// tested as a finger) or by path ("tap", looked up by name). Each tap leaves a marker on top for
// 400 ms, so they pile up; the cost of a tap must not grow with the markers already shown:
// compare the two sizes' times per tap.
#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/script_runner.h"

namespace {

// Swallows the trace.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

void rapidTaps(benchmark::State& state, bool byPoint)
{
    NullBuffer buffer;
    std::ostream out(&buffer);
    const auto taps = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<bs::ScriptRunner>(out);
        runner->command("wait 3000");
        runner->command("tap playButton");
        runner->command("settle");
        bs::Point at = runner->app().stage().stagePointOf(runner->find("displayIdCore.selectIdCore"));
        std::string click = byPoint ? "click " + std::to_string(at.x) + " " + std::to_string(at.y)
                                    : std::string("tap displayIdCore.selectIdCore");
        state.ResumeTiming();
        for (long i = 0; i < taps; ++i)
            runner->command(click);
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * taps);
}
void BM_RapidClicks(benchmark::State& state) { rapidTaps(state, true); }
void BM_RapidPathTaps(benchmark::State& state) { rapidTaps(state, false); }
// Ten runs of the small size to one of the large, so each measurement spans a similar time.
BENCHMARK(BM_RapidClicks)->Arg(10000)->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidClicks)->Arg(100000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidPathTaps)->Arg(10000)->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidPathTaps)->Arg(100000)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

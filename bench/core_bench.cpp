#include <benchmark/benchmark.h>

#include <sstream>

#include "app/script_runner.h"

namespace {

// Loading the library and the sound manifest, registering every sound, building the start
// screen with its catalogue: what a headless run costs before its first command.
void BM_HeadlessStartup(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream out;
        bs::ScriptRunner runner(out);
        benchmark::DoNotOptimize(runner.app().shell().BUCKLE.size());
    }
}
BENCHMARK(BM_HeadlessStartup)->Unit(benchmark::kMillisecond);

// One tap through the stage: press, release, bubbling to the root, the screen-wide handlers.
void BM_TapDispatch(benchmark::State& state)
{
    std::ostringstream out;
    bs::ScriptRunner runner(out);
    runner.command("wait 3000");
    runner.command("tap playButton");
    bs::Stage& stage = runner.app().stage();
    bs::Clip& selector = stage.root().at("selectBuckleLeft");
    bs::Clip& menu = stage.root().at("areaMenuList");
    runner.app().engine.trace.setSink({});
    for (auto _ : state) {
        stage.guarded([&] { stage.tapClip(selector); });
        menu.gotoAndStop("none");
    }
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond);

// Ten sounds played as a chain, each started by the end of the one before.
void BM_ChainOfTenSounds(benchmark::State& state)
{
    bs::EventLoop loop;
    bs::Trace trace{loop};
    bs::Mixer mixer{loop, trace};
    bs::SoundAsset asset{"step", 300, ""};
    bs::Sound sound(&mixer, &asset, "step");
    bs::Owner owner;
    for (auto _ : state) {
        int left = 10;
        std::function<void()> next = [&] {
            if (--left > 0)
                sound.play().then(owner, next);
        };
        sound.play().then(owner, next);
        loop.advanceTo(loop.now() + 3000);
        benchmark::DoNotOptimize(left);
    }
}
BENCHMARK(BM_ChainOfTenSounds)->Unit(benchmark::kMicrosecond);

}  // namespace

// One press dispatched through the Desire belt: the belt's decision, the global stop and the
// start of the press's first sound with its chain step, on the headless engine without a trace.
#include <benchmark/benchmark.h>

#include "app/script_runner.h"
#include "desire/desire_driver_area.h"

namespace {

struct DesireApp {
    bs::HeadlessApp app;
    bs::DesireDriverArea* belt = nullptr;

    explicit DesireApp(std::initializer_list<std::pair<const char*, bool>> buckles)
    {
        app.engine.start(app.http, app.ads);
        bs::EventLoop& loop = app.engine.loop;
        loop.advanceTo(3000);
        bs::AppShell& shell = app.shell();
        app.stage().guarded([&] { app.stage().tapClip(shell.at("playButton")); });
        belt = dynamic_cast<bs::DesireDriverArea*>(shell.child("areaDesireDriver"));
        for (auto [key, left] : buckles) {
            shell.findInArray(key, left);
            bs::BuckleSlot& slot = left ? shell.desireMember.buckleLeft : shell.desireMember.buckleRight;
            app.stage().guarded([&] { shell.playLoopSound(slot.setSound, !left); });
        }
        loop.advanceTo(loop.now() + 10000);
    }

    // Moves the clock a little so cut sounds' end events leave the queue, as between real taps.
    void tick() { app.engine.loop.advanceTo(app.engine.loop.now() + 1); }
};

// A dual-on press that the next press always cuts before the belt transforms, so every
// iteration is the same press: stop, drop check, combination lookup, active sound and its step.
void BM_DualOnPress(benchmark::State& state)
{
    DesireApp d({{"ninja", true}, {"kuuga", false}});
    bs::BuckleSlot& slot = d.app.shell().desireMember.buckleLeft;
    if (!d.belt || !slot.indriver || !d.app.shell().desireMember.buckleRight.indriver) {
        state.SkipWithError("the buckles are not in the belt");
        return;
    }
    for (auto _ : state) {
        d.app.stage().guarded([&] { d.belt->playHenshinSound(slot); });
        d.tick();
    }
}
BENCHMARK(BM_DualOnPress);

// A quick boost press beside another buckle (each press cuts the one before, so the count
// stays above 1): the block table, the lazer and fan-made tests, the second active sound.
void BM_BoostPress(benchmark::State& state)
{
    DesireApp d({{"boost", true}, {"magnum", false}});
    bs::AppShell& shell = d.app.shell();
    bs::BuckleSlot& slot = shell.desireMember.buckleLeft;
    if (!d.belt || !slot.indriver) {
        state.SkipWithError("the buckle is not in the belt");
        return;
    }
    bs::Sound second = shell.commonSound("boostActive2Sound");
    for (auto _ : state) {
        d.app.stage().guarded([&] { d.belt->playHenshinSoundBoost(slot, second); });
        d.tick();
    }
}
BENCHMARK(BM_BoostPress);

}  // namespace

#include <gtest/gtest.h>

#include <random>

#include "harness.h"

namespace bs::test {
namespace {

// Every control a finger could reach now: shown, and handling a tap, press or release.
std::vector<Clip*> reachableControls(Clip& root)
{
    std::vector<Clip*> out;
    std::vector<Clip*> todo{&root};
    while (!todo.empty()) {
        Clip* c = todo.back();
        todo.pop_back();
        if (!c->alive() || !c->visible())
            continue;
        if (c->handlesPointer())
            out.push_back(c);
        for (const auto& k : c->children())
            todo.push_back(k.get());
    }
    return out;
}

// Thousands of taps, holds and pauses on whatever is on screen, across every screen: the app
// must never crash (the sanitizer build checks memory) and no handler may end on an error.
TEST(RandomTaps, NoSequenceOfTapsEndsAHandlerOnAnError)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Harness app;
        app.run("net up\nwait 3000\ntap playButton");
        std::mt19937 rng(seed);
        Stage& stage = app.stage();
        for (int step = 0; step < 2000; ++step) {
            auto controls = reachableControls(stage.root());
            ASSERT_FALSE(controls.empty());
            Clip* c = controls[rng() % controls.size()];
            std::string path = c->path();
            switch (rng() % 8) {
            case 0:
                app.run("wait " + std::to_string(rng() % 3000));
                break;
            case 1: {
                stage.guarded([&] { stage.press(*c, stage.stagePointOf(*c)); });
                app.run("frames " + std::to_string(rng() % 20));
                // Release over the pressed control, over another one, or away from all.
                auto now = reachableControls(stage.root());
                Clip* over = nullptr;
                if (unsigned where = rng() % 3; where == 0 && c->alive() && c->shownOnStage())
                    over = c;
                else if (where == 1 && !now.empty())
                    over = now[rng() % now.size()];
                stage.guarded([&] { stage.release(over); });
                break;
            }
            default:
                stage.guarded([&] { stage.tapClip(*c); });
                if (rng() % 3 == 0)
                    app.run("wait " + std::to_string(rng() % 400));
            }
            auto errors = app.trace().kind("error");
            if (!errors.empty())
                FAIL() << "step " << step << " on " << path << ": " << errors.front();
            app.clearTrace();
        }
    }
}

}  // namespace
}  // namespace bs::test

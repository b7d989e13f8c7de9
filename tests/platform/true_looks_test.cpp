// What the stage draws says what the toy is doing: a held control looks held, lamps and parts
// show each label they are sent to, captions keep to their bands and stacked popups never show
// a half-cut control.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/sdl/renderer.h"
#include "stage_picture.h"

namespace bs {
namespace {

using test::changedShare;
using test::pictureOf;
using test::stageRect;

const std::string kMagnumIn =
    "wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\n"
    "tap buckleListLeft.magnumRB\nsettle\n";

// A press sinks the control in while the pointer holds it; sliding off lets it up, sliding
// back sinks it again, and the release lets it go. None of it is traced.
TEST(HeldLook, AControlSinksWhileThePointerHoldsIt)
{
    test::Harness app;
    app.run(kMagnumIn);
    const std::string button = "buckleListLeft.magnumRB.magnumActiveButton";
    const SDL_Rect box = stageRect(app, button);
    const Point on = app.stage().stagePointOf(app.runner.find(button));
    Point off{-1, -1};  // bare stage, the first on a coarse grid
    for (double y = 20; off.x < 0 && y < app.stage().height(); y += 40)
        for (double x = 20; off.x < 0 && x < app.stage().width(); x += 40)
            if (!app.stage().hitTest({x, y}))
                off = {x, y};
    ASSERT_GE(off.x, 0);
    SurfacePtr idle = pictureOf(app);
    ASSERT_TRUE(idle);

    app.clearTrace();
    app.stage().pointerDown(on);
    SurfacePtr held = pictureOf(app);
    app.stage().pointerMove(off);
    SurfacePtr slidOff = pictureOf(app);
    app.stage().pointerMove(on);
    SurfacePtr back = pictureOf(app);
    EXPECT_TRUE(app.trace().lines().empty()) << app.trace().str();
    app.stage().pointerUp(on);
    ASSERT_TRUE(held && slidOff && back);

    EXPECT_GT(changedShare(*idle, *held, box), 0.2) << "held";
    EXPECT_LT(changedShare(*idle, *slidOff, box), 0.01) << "slid off";
    EXPECT_GT(changedShare(*idle, *back, box), 0.2) << "slid back";
    // The release's tap plays the button's own press look; once it has run, the button is up.
    app.run("settle\nwait 1000");
    SurfacePtr after = pictureOf(app);
    ASSERT_TRUE(after);
    EXPECT_LT(changedShare(*idle, *after, box), 0.01) << "released";
    // Only the held control sinks: the belt's other parts stay where they were.
    const SDL_Rect name = stageRect(app, "buckleListLeft.magnumRB");
    const SDL_Rect top{name.x, name.y, name.w, box.y - name.y - 4};
    EXPECT_LT(changedShare(*idle, *held, top), 0.01);
}

}  // namespace
}  // namespace bs

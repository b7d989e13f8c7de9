// The Desire belt drawn turned, mid-revolve, at the sizes of real screens: the renderer the window
// uses must neither crash nor lose the belt at any of its angles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "harness.h"
#include "stage_picture.h"

namespace bs {
namespace {

struct Screen {
    int w, h;
};

class TurnedBelt : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        app.run("wait 3000\ntap playButton\nsettle\ntap selectBuckleLeft\ntap areaMenuList.menuItemBoost\n"
                "tap buckleListLeft.boostRB\nsettle\ntap selectBuckleRight\ntap areaMenuList.menuItemMagnum\n"
                "tap buckleListRight.magnumRB\nsettle");
    }
    test::Harness app;
};

// Every angle the belt stands at while it turns, from both ends of a revolve. Each turned picture
// must show the belt as it is at 0 degrees, turned about its centre: sampled over the belt's inner
// part, nearly every point matches the point it came from.
TEST_P(TurnedBelt, IsDrawnTurnedAboutItsCentreAtEveryAngle)
{
    const Screen screen = GetParam();
    Clip& belt = app.runner.find("areaDesireDriver");
    const double scale = screen.w / app.stage().width();
    const Rect box = belt.box();
    const Point centre = app.stage().stagePointOf(belt);
    SurfacePtr level = test::pictureOf(app, screen.w, screen.h);
    ASSERT_TRUE(level);
    for (double angle : {60.0, 120.0, 240.0, 300.0}) {
        SCOPED_TRACE(std::to_string(angle) + " degrees");
        belt.setRotation(angle);
        SurfacePtr turned = test::pictureOf(app, screen.w, screen.h);
        ASSERT_TRUE(turned);
        const double r = angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
        int matched = 0, sampled = 0;
        // A grid over the middle of the belt's box, where nothing but the belt and its buckles lies.
        for (double u = -0.3; u <= 0.3; u += 0.02)
            for (double v = -0.3; v <= 0.3; v += 0.05) {
                const Point from{centre.x + u * box.w, centre.y + v * box.h};
                const Point to{centre.x + cs * (from.x - centre.x) - sn * (from.y - centre.y),
                               centre.y + sn * (from.x - centre.x) + cs * (from.y - centre.y)};
                const auto px = [&](Point p) { return static_cast<int>(std::lround(p.x * scale)); };
                const auto py = [&](Point p) { return static_cast<int>(std::lround(p.y * scale)); };
                if (px(to) < 0 || py(to) < 0 || px(to) >= screen.w || py(to) >= screen.h)
                    continue;
                ++sampled;
                matched += !test::differs(test::at(*level, px(from), py(from)), test::at(*turned, px(to), py(to)), 48);
            }
        ASSERT_GT(sampled, 100);
        EXPECT_GT(matched, sampled * 9 / 10) << matched << " of " << sampled << " points match";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnedBelt, ::testing::Values(Screen{1920, 1080}, Screen{3840, 2160}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace bs

// A renderer drawing into a target that keeps its pixels redraws only what changed: frame after
// frame, what it shows must be what a whole redraw of the same moment shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness.h"
#include "mini_stage.h"
#include "drawn_target.h"
#include "stage_picture.h"

namespace bs {
namespace {

constexpr int kW = DrawnTarget::kW, kH = DrawnTarget::kH;

// One that keeps its pixels, or one that draws every frame whole.
struct Target : DrawnTarget {
    explicit Target(bool retained)
    {
        if (drawer)
            drawer->setRetained(retained);
    }
};

class PartialRedraw : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_kept.drawer && m_whole.drawer) << SDL_GetError(); }
    // Draws the frame into the kept target, and checks it against the same moment drawn whole;
    // returns the share of the output redrawn.
    double frame(const std::string& step) { return frameOf(app.stage(), step); }
    double frameOf(Stage& stage, const std::string& step)
    {
        SCOPED_TRACE(step);
        m_kept.draw(stage);
        m_whole.draw(stage);
        int off = 0;
        const SDL_Surface &kept = *m_kept.surface, &whole = *m_whole.surface;
        for (int y = 0; y < kH; ++y) {
            // Most rows come out the same to the byte.
            if (std::memcmp(static_cast<const Uint8*>(kept.pixels) + y * kept.pitch,
                            static_cast<const Uint8*>(whole.pixels) + y * whole.pitch, kW * 4) == 0)
                continue;
            for (int x = 0; x < kW; ++x)
                off += test::differs(test::at(kept, x, y), test::at(whole, x, y), 8);
        }
        EXPECT_EQ(off, 0) << "pixels unlike a whole redraw";
        if (m_kept.drawer->drewWhole())
            return 1;
        long changed = 0;
        for (const SDL_Rect& d : m_kept.drawer->damage())
            changed += static_cast<long>(d.w) * d.h;
        return static_cast<double>(changed) / (kW * kH);
    }

    test::Harness app;
    Target m_kept{true}, m_whole{false};
};

// A small box moved over a plain ground: only where it was and where it is are redrawn, and
// nothing of it stays behind.
TEST_F(PartialRedraw, AMovedClipLeavesNothingWhereItWas)
{
    test::MiniStage mini(R"({"classes": [
      {"class": "Root", "size": [400, 300], "look": {"shape": "rect", "fill": "#203040"},
       "children": [{"name": "box", "class": "Box", "rect": [50, 50, 40, 40]}]},
      {"class": "Box", "look": {"shape": "rect", "fill": "#ff0000"}}]})");
    frameOf(*mini.stage, "first");
    Clip& box = mini.root().at("box");
    for (Point to : {Point{60, 50}, Point{200, 120}, Point{205, 118}}) {
        box.setPosition(to.x, to.y);
        EXPECT_LT(frameOf(*mini.stage, "at " + std::to_string(to.x) + "," + std::to_string(to.y)), 0.1);
    }
}

// While the start screen waits for its play button, the button breathes; then it stands ready,
// its timeline still looping, and nothing on the screen moves.
TEST_F(PartialRedraw, ThePlayButtonsPulseRedrawsLittleAndLeavesNoTrace)
{
    app.run("frames 2");
    frame("first");
    double redrawn = 0;
    for (int i = 0; i < 30; ++i) {
        app.run("frames 1");
        const double share = frame("pulse frame " + std::to_string(i));
        EXPECT_LT(share, 0.05);
        redrawn += share;
    }
    EXPECT_GT(redrawn, 0) << "the button did not pulse";
    app.until("playfrom playButton 84");
    frame("ready");
    for (int i = 0; i < 5; ++i) {
        app.run("frames 1");
        EXPECT_EQ(frame("ready frame " + std::to_string(i)), 0) << "redrawn though nothing moved";
    }
}

TEST_F(PartialRedraw, ScreensAndPopupsComeOutAsWholeRedrawsDo)
{
    app.run("wait 3000");
    frame("start");
    for (const char* step : {"tap playButton\nsettle", "click 640 100\nframes 1", "frames 5", "tap selectBuckleLeft\nframes 1",
                             "tap areaMenuList.menuItemBoost\nsettle", "tap buckleListLeft.boostRB\nframes 2", "settle",
                             "tap buckleListLeft.boostActiveButton\nframes 3", "frames 3", "wait 1500", "tap revolveOn\nframes 1",
                             "settle"}) {
        app.run(step);
        frame(step);
    }
}

}  // namespace
}  // namespace bs

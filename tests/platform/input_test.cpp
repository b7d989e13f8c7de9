#include <gtest/gtest.h>

#include "mini_stage.h"

namespace bs::test {
namespace {

// A panel holding a button with an icon inside; the panel is turned 90 degrees.
const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [400, 400], "look": {"shape": "rect"},
   "children": [
     {"name": "panel", "class": "Panel", "frames": 1, "rect": [100, 150, 200, 100]},
     {"name": "other", "class": "Box", "frames": 1, "rect": [0, 0, 50, 50]}]},
  {"class": "Panel", "look": {"shape": "rect"},
   "children": [{"name": "button", "class": "Box", "frames": 1, "rect": [0, 0, 50, 100]}]},
  {"class": "Box", "look": {"shape": "rect"},
   "children": [{"name": "icon", "class": "Icon", "frames": 1, "rect": [10, 10, 20, 20]}]},
  {"class": "Icon", "look": {"shape": "circle"}}
]})";

struct Input : ::testing::Test {
    MiniStage s{kLibrary};
    std::vector<std::string> calls;
    Clip& panel() { return *s.root().child("panel"); }
    Clip& button() { return *panel().child("button"); }
    Clip& icon() { return *button().child("icon"); }
};

TEST_F(Input, TapBubblesFromTheInnermostClipThenReachesTheScreenHandler)
{
    icon().onTap([&] { calls.push_back("icon"); });
    button().onTap([&] { calls.push_back("button"); });
    panel().onTap([&] { calls.push_back("panel"); });
    s.stage->onScreenTap([&](Point) { calls.push_back("screen"); });
    s.stage->guarded([&] { s.stage->tapClip(icon()); });
    EXPECT_EQ(calls, (std::vector<std::string>{"icon", "button", "panel", "screen"}));
}

TEST_F(Input, PressAndReleaseComeBeforeTheTap)
{
    button().onPress([&] { calls.push_back("press"); });
    button().onRelease([&] { calls.push_back("release"); });
    button().onTap([&] { calls.push_back("tap"); });
    s.stage->guarded([&] { s.stage->tapClip(icon()); });
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "tap"}));
}

TEST_F(Input, ReleaseCountsOnlyOverTheControlThatTookThePress)
{
    button().onPress([&] { calls.push_back("press"); });
    button().onRelease([&] { calls.push_back("release"); });
    s.stage->press(icon(), {});
    EXPECT_FALSE(s.stage->release(s.root().child("other")));
    s.stage->press(icon(), {});
    EXPECT_FALSE(s.stage->release(nullptr));
    s.stage->press(icon(), {});
    EXPECT_TRUE(s.stage->release(&button())) << "anywhere on the pressed control counts";
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "press", "press", "release"}));
}

TEST_F(Input, AReleaseReachesTheControlUnderThePointerWhereverThePressBegan)
{
    button().onRelease([&] { calls.push_back("button release"); });
    button().onTap([&] { calls.push_back("tap"); });
    s.stage->press(*s.root().child("other"), {});
    EXPECT_FALSE(s.stage->release(&icon())) << "no tap: the press began elsewhere";
    EXPECT_EQ(calls, (std::vector<std::string>{"button release"}));
}

TEST_F(Input, HitTestFollowsRotation)
{
    // Unturned, the button covers the panel's left quarter: stage x 100-150, y 150-250.
    EXPECT_EQ(s.stage->hitTest({120, 240}), &button());
    panel().setRotation(90);
    // Turned 90 degrees about the panel centre (200, 200), the button now lies across the top:
    // stage x 150-250, y 100-150; the old spot is the bare panel or the root.
    EXPECT_EQ(s.stage->hitTest({160, 120}), &button());
    EXPECT_NE(s.stage->hitTest({120, 240}), &button());
    Point centre = s.stage->stagePointOf(icon());
    EXPECT_EQ(s.stage->hitTest(centre), &icon());
}

TEST_F(Input, HiddenClipsAreNotHit)
{
    Point p = s.stage->stagePointOf(icon());
    button().setVisible(false);
    EXPECT_EQ(s.stage->hitTest(p), &panel());
}

TEST_F(Input, AnErrorInOneHandlerEndsOnlyThatHandler)
{
    button().onTap([&] { throw MissingClip("no clip x"); });
    panel().onTap([&] { calls.push_back("panel"); });
    s.stage->guarded([&] { s.stage->tapClip(button()); });
    EXPECT_EQ(calls, (std::vector<std::string>{"panel"}));
    EXPECT_TRUE(s.logged("error no clip x"));
}

}  // namespace
}  // namespace bs::test

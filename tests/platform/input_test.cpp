#include <gtest/gtest.h>

#include "mini_stage.h"

namespace bs::test {
namespace {

// A panel holding a button with an icon inside (the panel turns), another box, and a caption
// over the whole stage that handles nothing, like a lamp or an overlay.
const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [400, 400], "look": {"shape": "rect"},
   "children": [
     {"name": "panel", "class": "Panel", "frames": 1, "rect": [100, 150, 200, 100]},
     {"name": "other", "class": "Box", "frames": 1, "rect": [0, 0, 50, 50]},
     {"name": "caption", "class": "Icon", "frames": 1, "rect": [0, 0, 400, 400]}]},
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
    Clip& other() { return *s.root().child("other"); }
    void record(Clip& c, const std::string& name)
    {
        c.onPress([this, name] { calls.push_back(name + " press"); });
        c.onRelease([this, name] { calls.push_back(name + " release"); });
        c.onTap([this, name] { calls.push_back(name + " tap"); });
    }
    std::unique_ptr<Clip> mark() { return s.stage->create("Icon", "mark"); }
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
    button().onTap([] {});
    icon().onTap([] {});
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

// The caption over everything handles nothing, so the control beneath takes the hit; a clip
// that handles nothing inside a control counts as part of it; bare stage hits nothing.
TEST_F(Input, ClipsWithoutHandlersAreTransparentToHits)
{
    panel().onTap([] {});
    Point iconCentre = s.stage->stagePointOf(icon());
    EXPECT_EQ(s.stage->hitTest(iconCentre), &panel()) << "icon and button handle nothing";
    button().onPress([] {});
    EXPECT_EQ(s.stage->hitTest(iconCentre), &button());
    EXPECT_EQ(s.stage->hitTest({350, 350}), nullptr);
    EXPECT_EQ(s.stage->hitTest({20, 20}), nullptr) << "other handles nothing";
}

TEST_F(Input, HiddenClipsAreNotHit)
{
    panel().onTap([] {});
    button().onTap([] {});
    Point p = s.stage->stagePointOf(icon());
    button().setVisible(false);
    EXPECT_EQ(s.stage->hitTest(p), &panel());
}

// Marks added at runtime lie on top and take no hit, however many there are and in whatever
// order they go; one that would handle the pointer is refused.
TEST_F(Input, RuntimeMarksAreTransparentAndGoInAnyOrder)
{
    button().onTap([] {});
    Point p = s.stage->stagePointOf(icon());
    std::vector<Clip*> marks;
    for (int i = 0; i < 100; ++i) {
        auto m = mark();
        m->setPosition(p.x - 200, p.y - 200);
        marks.push_back(&s.root().addOnTop(std::move(m)));
    }
    EXPECT_EQ(s.stage->hitTest(p), &button());
    for (int i = 0; i < 100; ++i)
        if (i != 37)
            s.root().removeChild(*marks[static_cast<std::size_t>((i * 7) % 100)]);
    int alive = 0;
    for (const auto& c : s.root().children())
        alive += c->alive() && c->name() == "mark";
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(marks[(37 * 7) % 100]->alive());
    EXPECT_EQ(s.root().child("panel"), &panel()) << "the timeline's children are untouched";
    auto tappable = mark();
    tappable->onTap([] {});
    EXPECT_THROW(s.root().addOnTop(std::move(tappable)), std::logic_error);
}

// The pointer path the window and the runner's point commands share.
TEST_F(Input, PointerDownAndUpRouteLikeAFinger)
{
    record(button(), "button");
    record(other(), "other");
    s.stage->onScreenTap([&](Point) { calls.push_back("screen"); });
    Point onButton = s.stage->stagePointOf(icon());
    Point onOther = s.stage->stagePointOf(other());
    struct Case {
        const char* what;
        Point down, up;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a click on a control", onButton, onButton, {"button press", "button release", "button tap", "screen"}},
        {"a click on bare stage reaches only the screen", {350, 350}, {350, 350}, {"screen"}},
        {"a drag between controls taps neither", onButton, onOther, {"button press", "other release"}},
        {"a drag from bare stage onto a control", {350, 350}, onButton, {"button release"}},
        {"a drag from a control onto bare stage", onButton, {350, 350}, {"button press"}},
        {"off the stage is no press and no tap", {-5, 10}, {-5, 10}, {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        s.stage->pointerDown(c.down);
        s.stage->pointerUp(c.up);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    calls.clear();
    s.stage->pointerDown(onButton);
    s.stage->pointerUp(std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"button press"})) << "a release away from everything";
}

TEST_F(Input, AnErrorInOneHandlerEndsOnlyThatHandler)
{
    button().onTap([&] { throw MissingClip("no clip x"); });
    panel().onTap([&] { calls.push_back("panel"); });
    s.stage->guarded([&] { s.stage->tapClip(button()); });
    EXPECT_EQ(calls, (std::vector<std::string>{"panel"}));
    EXPECT_TRUE(s.logged("error no clip x"));
}

// Two popups over one spot: "first" comes first in the timeline, "brief" lives on the root's
// first frame only, and each holds a button on its "open" frame.
const char* kPopups = R"({"classes": [
  {"class": "Root", "size": [400, 400], "frames": 2, "look": {"shape": "rect"},
   "children": [
     {"name": "first", "class": "Popup", "frames": [1, 2], "rect": [50, 50, 200, 200]},
     {"name": "brief", "class": "Popup", "frames": [1, 1], "rect": [100, 100, 200, 200]},
     {"name": "last", "class": "Popup", "frames": [1, 2], "rect": [150, 150, 200, 200]}]},
  {"class": "Popup", "frames": 2, "labels": {"none": 1, "open": 2}, "look": {"labels": {"open": {"shape": "rect"}}},
   "children": [{"name": "button", "class": "Box", "frames": [2, 2], "rect": [0, 0, 200, 200]}]},
  {"class": "Box", "look": {"shape": "rect"}}
]})";

// Popups lie in the order they were opened, whatever their order in the timeline, and keep it
// across frames of their parent; the children list itself keeps the timeline's order.
TEST(PopupDepth, ThePanelSentToAFrameLastLiesOnTop)
{
    MiniStage s(kPopups, "Root", [](ClipFactory& f) { f.panel("Popup"); });
    auto send = [&](const char* popup, const char* label) {
        s.stage->guarded([&] { s.root().child(popup)->gotoAndStop(label); });
        if (Clip* button = s.root().child(popup)->child("button"))
            button->onTap([] {});
    };
    const Point spot{200, 200};  // where all three lie
    auto hit = [&]() -> std::string {
        Clip* c = s.stage->hitTest(spot);
        return c ? c->parent()->name() : "";
    };
    for (const char* popup : {"last", "brief", "first"})
        send(popup, "open");
    EXPECT_EQ(hit(), "first");
    EXPECT_EQ(s.root().children().front()->name(), "first") << "the timeline's order is untouched";
    send("last", "open");
    EXPECT_EQ(hit(), "last") << "sent again to the frame it shows";
    send("last", "none");
    EXPECT_EQ(hit(), "first") << "closing the top one leaves the others as they were";
    // The root's next frame drops the one raised in between and keeps the others' order.
    send("brief", "open");
    s.stage->guarded([&] { s.root().gotoAndStop(2); });
    EXPECT_EQ(s.root().child("brief"), nullptr);
    EXPECT_EQ(hit(), "first");
    send("last", "open");
    EXPECT_EQ(hit(), "last");
}

// A socket under a rack that handles nothing, with a face on the rack whose button is an
// undrawn target: the face is drawn over the socket, so a finger on it never reaches the socket,
// however deep the face lies.
const char* kCovered = R"({"classes": [
  {"class": "Root", "size": [400, 400], "look": {"shape": "rect"},
   "children": [
     {"name": "socket", "class": "Box", "frames": 1, "rect": [150, 150, 100, 100]},
     {"name": "rack", "class": "Rack", "frames": 1, "rect": [0, 0, 400, 400]},
     {"name": "lamp", "class": "Box", "frames": 1, "rect": [0, 0, 400, 400]}]},
  {"class": "Rack", "look": {"shape": "none"},
   "children": [{"name": "face", "class": "Face", "frames": 1, "rect": [100, 100, 200, 100]}]},
  {"class": "Face", "look": {"shape": "round", "fill": "#804020"},
   "children": [{"name": "button", "class": "Target", "frames": 1, "rect": [0, 0, 40, 40]}]},
  {"class": "Target", "look": {"shape": "rect", "fill": "#00000000"}},
  {"class": "Box", "look": {"shape": "rect"}}
]})";

TEST(Covers, AFaceHidesWhatLiesBeneathItAtAnyDepth)
{
    MiniStage s(kCovered, "Root", [](ClipFactory& f) { f.cover("Face"); });
    Clip& socket = *s.root().child("socket");
    Clip& face = s.root().at({"rack", "face"});
    Clip& button = *face.child("button");
    socket.onTap([] {});
    button.onTap([] {});
    // The lamp over everything handles nothing and covers nothing.
    EXPECT_EQ(s.stage->hitTest({200, 180}), nullptr) << "the face, between its buttons";
    EXPECT_EQ(s.stage->hitTest({110, 110}), &button);
    EXPECT_EQ(s.stage->hitTest({200, 230}), &socket) << "the socket where the face is not";
    face.setVisible(false);
    EXPECT_EQ(s.stage->hitTest({200, 180}), &socket) << "a hidden face covers nothing";
}

}  // namespace
}  // namespace bs::test

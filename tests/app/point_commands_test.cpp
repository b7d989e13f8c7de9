/*
 * Drives the app through the harness with pointer commands and checks which clip a finger reaches.
 * The table-driven test gives each case its own app, runs a setup script, clears the trace, plays
 * the point script, then compares the trace and, where asked, the number of tap markers. The other
 * test reads geometry instead: it walks the clip tree for round controls, maps points of their
 * boxes to the stage and puts them to the hit test. Every setup script begins with the steps that
 * tap playButton.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

// Looks only at the shell's direct children, and leaves out one that is still listed but no longer
// alive.
int markers(AppShell& shell)
{
    int n = 0;
    for (const auto& c : shell.children())
        n += c->alive() && c->name() == "symClick";
    return n;
}

constexpr const char* kDesire = "wait 3000\ntap playButton\nsettle";
// Leaves the boost buckle picked but not yet pushed in; the first click of the cases on it does
// that.
constexpr const char* kBoostBeside = "wait 3000\ntap playButton\nsettle\ntap selectBuckleLeft\n"
                                     "tap areaMenuList.menuItemBoost\nsettle";
constexpr const char* kVision = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                                "tap areaMenuOther.menuItemVision\nsettle";
constexpr const char* kZillion = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                                 "tap areaMenuOther.menuItemZillion\nsettle";
constexpr const char* kCardMenu = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                                  "tap areaMenuOther.menuItemLaser\ntap displayCard.activeButton\nsettle";

struct PointCase {
    const char* what;
    const char* setup;                // runner commands before the trace is recorded
    const char* script;               // point commands ("@PATH" is the clip's centre)
    std::vector<std::string> inOrder; // trace lines (without times) that must appear in order
    // An empty string asks for more: the trace must then hold no line at all.
    std::vector<std::string> absent;  // trace lines that must not appear
    // Left at -1 the count is not checked, while 0 is a real demand, as for the drag that must
    // leave no marker.
    int markersAfter = -1;            // tap markers shown at the end, when it matters
};

// In the first case the angles run on instead of going back: 60 and 180 for the first click, 240
// and 360 for the second, and 360 is upright again.
const PointCase kCases[] = {
    {"two clicks on REVOLVE 100 ms apart turn the belt and turn it back", kDesire,
     "click @revolveOn\nwait 100\nclick @revolveOn\nsettle",
     {"sound revoleOnBlankSound", "rotation areaDesireDriver 60", "rotation areaDesireDriver 180",
      "sound revoleOnBlankSound", "rotation areaDesireDriver 240", "rotation areaDesireDriver 360"},
     {}},
    {"a boost buckle pushed in and pressed twice by quick clicks plays Boost Time", kBoostBeside,
     "click @buckleListLeft.boostRB\nsettle\nclick @buckleListLeft.boostActiveButton\nsettle\n"
     "click @buckleListLeft.boostActiveButton\nwait 100\nclick @buckleListLeft.boostActiveButton\nsettle",
     {"sound boostSetSound", "sound boostActiveSound", "sound boostHenshinSound", "sound boostActiveSound",
      "sound boostActive2Sound", "sound boostTimeSound", "loop boostTimeLoopSound"},
     {"error"}},
    {"a click on a buckle's lamp reaches the buckle beneath", kBoostBeside, "click @buckleListLeft.boostRB.led\nsettle",
     {"sound boostSetSound", "loop loopDesireSound"}, {}},
    {"a click on a buckle's emblem reaches the buckle beneath", kBoostBeside,
     "click @buckleListLeft.boostRB.fireAnimation\nsettle", {"sound boostSetSound"}, {}},
    {"a click on empty background reaches only the screen-wide marker", kDesire, "click 1270 710", {}, {""}, 1},
    {"a click on a gap of the open buckle menu reaches nothing beneath it", kDesire,
     "click @selectBuckleLeft\nwait 1000\nclear\nclick 640 520\nwait 100", {}, {""}, 1},  // below the tiles
    // The edges of the laser belt round the card menu: its card slot on the left, its lever on the right.
    {"a click beside the open card menu's tiles reaches no part of the laser belt", kCardMenu,
     "click 260 350\nclick 1010 400\nwait 100", {}, {""}, 2},
    {"clicks on the Vision Driver's login and henshin buttons log in and transform", kVision,
     "click @areaVisionDriver.loginButtonOver\nwait 100\nclick @areaVisionDriver.henshinButton\nwait 100",
     {"playfrom areaVisionDriver.loginButton active", "sound visionGlareSound", "playfrom areaVisionDriver.scan active",
      "sound visionInstallSound"},
     {"error"}},
    {"clicks on the Zillion Driver's login and scan buttons log in and transform", kZillion,
     "click @areaZillionDriver.loginButtonOver\nwait 100\nclick @areaZillionDriver.henshinButton\nwait 100",
     {"playfrom areaZillionDriver.loginButton active", "sound zillionRegadSound",
      "playfrom areaZillionDriver.scan active", "sound zillionGenerateSound"},
     {"error"}},
    {"a click at the corner of a round selector's box reaches nothing", kDesire, "click 25 325", {}, {""}, 1},
    {"a click on the round selector itself opens the buckle menu", kDesire, "click 75 375",
     {"goto areaMenuList active"}, {}},
    {"a drag from one control to another taps neither", kDesire, "down @revolveOn\nup @selectBuckleLeft\nsettle", {},
     {"rotation", "sound revoleOnBlankSound", "goto areaMenuList active"}, 0},
};

TEST(PointCommands, ClicksAndDragsReachTheControlUnderTheFinger)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Harness app;
        app.run(c.setup);
        app.run("wait 1000");  // the setup's own markers are gone
        // Cleared after the wait, so that lines logged during that second are not taken for
        // answers to the script.
        app.clearTrace();
        app.runAt(c.script);
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder(c.inOrder)) << t.str();
        for (const auto& line : c.absent) {
            if (line.empty()) {
                EXPECT_TRUE(t.lines().empty()) << t.str();
            } else {
                EXPECT_FALSE(t.has(line)) << line << " in\n" << t.str();
            }
        }
        // Markers vanish with time, so scripts that expect some end within 100 ms of their last
        // click. The case of the menu's gap waits 1000 after its first click, which leaves 1
        // marker and not 2.
        if (c.markersAfter >= 0) {
            EXPECT_EQ(markers(app.shell()), c.markersAfter);
        }
    }
}

// Every round control on the Desire screen takes a finger on itself and none at the corners of
// its box, which lie outside the circle drawn.
TEST(PointCommands, RoundControlsTakeNoFingerAtTheCornersOfTheirBox)
{
    Harness app;
    app.run(kDesire);
    // Takes fractions of the clip's box, so 0.5, 0.5 is its middle. Each pass turns the point from
    // a clip's coordinates into its parent's, so the walk must go from the clip outwards; it stops
    // at the root, which has no parent.
    auto stagePoint = [](const Clip& c, double fx, double fy) {
        Point p{fx * c.box().w, fy * c.box().h};
        for (const Clip* k = &c; k->parent(); k = k->parent())
            p = toParent(k->box(), k->rotation(), p);
        return p;
    };
    // A hit on a clip inside the control counts as the control's own; a null hit does not.
    auto within = [](const Clip& c, const Clip* hit) { return hit && (hit == &c || c.isAncestorOf(*hit)); };
    std::vector<const Clip*> round;
    std::vector<const Clip*> todo{&app.stage().root()};
    while (!todo.empty()) {
        const Clip* c = todo.back();
        todo.pop_back();
        // Skipping here also drops everything inside a dead or hidden clip, since children are
        // queued only further down.
        if (!c->alive() || !c->visible())
            continue;
        // The shape is looked up for the label shown now, as a look may differ from label to
        // label.
        if (c->handlesPointer() && c->def().look.resolve(c->currentLabel()).shape == "circle")
            round.push_back(c);
        for (const auto& k : c->children())
            todo.push_back(k.get());
    }
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(round.empty());
    for (const Clip* c : round) {
        SCOPED_TRACE(c->path());
        EXPECT_TRUE(within(*c, app.stage().hitTest(stagePoint(*c, 0.5, 0.5))));
        // Each point is 0.45 of the box from the middle both ways, so about 0.64 away on the
        // diagonal, beyond the circle's radius of 0.5 yet inside the box. Hitting nothing or some
        // other clip there both pass.
        for (auto [fx, fy] : {std::pair{0.05, 0.05}, {0.95, 0.05}, {0.05, 0.95}, {0.95, 0.95}})
            EXPECT_FALSE(within(*c, app.stage().hitTest(stagePoint(*c, fx, fy)))) << fx << ", " << fy;
    }
}

}  // namespace
}  // namespace bs::test

/*
 * Presses the buttons of buckles on either Desire rack and checks the resulting trace, slot state
 * and clip labels. The usual order is show, which puts a buckle on a rack, then a tap that inserts
 * it, then clearTrace, then the press under test. A table of presses drives two of the tests on
 * both sides; the others each pin down one buckle or one state. Each case builds its own RackApp,
 * so no slot or trace carries over into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rack_fixture.h"

namespace bs::test {
namespace {

const std::string kLeft = "areaDesireDriver.buckleListLeft";
const std::string kRight = "areaDesireDriver.buckleListRight";

// The key names the buckle and the page is the rack frame it is shown on, and they can differ:
// zombieSP is shown on page zombie, fantasySP on page fantasy. The clip is tapped first to insert,
// then the control inside it is pressed.
struct PressCase {
    const char* key;
    const char* page;
    const char* clip;
    const char* control;
    std::vector<std::string> animated;  // trace lines after the rack's path ("@")
};

// Signs stay free of a side, so one row serves both racks. In the monster row the signs name other
// clips than the control that is tapped.
const PressCase kPresses[] = {
    {"kuuga", "kuuga", "kuugaRB", "activeButton", {"playfrom @.kuugaRB.activeButton active"}},
    {"arrow", "arrow", "arrowRB", "activeButton", {"playfrom @.arrowRB.activeButton active"}},
    {"gigantDueler", "gigantDueler", "gigantDuelerRB", "activeButton",
     {"playfrom @.gigantDuelerRB.activeButton active"}},
    {"oneness", "oneness", "onenessRB", "activeButton", {"playfrom @.onenessRB.activeButton active"}},
    {"zombieSP", "zombie", "zombieRB", "activeZombieButton",
     {"playfrom @.zombieRB.activeZombieButton active", "visible @.zombieRB.openZombieBuckle true",
      "visible @.zombieRB.openHandZombieBuckle true", "visible @.zombieRB.closeZombieBuckle false",
      "visible @.zombieRB.closeHandZombieBuckle false"}},
    {"ninja", "ninja", "ninjaRB", "ninjaActiveButton",
     {"playfrom @.ninjaRB.ninjaActiveButton active", "playfrom @.ninjaRB.ninjaRotateMc active"}},
    {"fantasySP", "fantasy", "fantasyRB", "activeButton",
     {"playfrom @.fantasyRB.activeButton active", "playfrom @.fantasyRB.rotateButton active"}},
    {"monster", "monster", "monsterRB", "monsterActiveButton",
     {"goto @.monsterRB.eyeAnimation active", "playfrom @.monsterRB.pressAnimation active"}},
    {"magnum", "magnum", "magnumRB", "magnumActiveButton", {"playfrom @.magnumRB.magnumActiveButton active"}},
};

std::string at(const std::string& sign, const std::string& rack)
{
    std::string s = sign;
    s.replace(s.find('@'), 1, rack);
    return s;
}

TEST(RackPress, AnInsertedBuckleAnimatesItsPress)
{
    for (bool left : {true, false}) {
        const std::string rack = left ? kLeft : kRight;
        for (const PressCase& c : kPresses) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key);
            RackApp app;
            app.steps("show " + side(left) + " " + std::string(c.key) + " " + std::string(c.page) + "\ntap " +
                      RackApp::rackName(left) + "." + std::string(c.clip));
            // Drops the lines left by showing and inserting, so the checks below, above all the
            // one for a missing goto, see the press alone.
            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + "." + std::string(c.clip) + "." + c.control);
            auto t = app.trace();
            std::vector<std::string> expected;
            for (const auto& sign : c.animated)
                expected.push_back(at(sign, rack));
            EXPECT_TRUE(t.hasInOrder(expected)) << t.str();
            // The press leaves the rack where it is.
            EXPECT_FALSE(t.has("goto " + rack + " "));
            // The monster's tap target itself is not animated.
            if (std::string(c.key) == "monster") {
                EXPECT_FALSE(t.has("playfrom " + rack + ".monsterRB.monsterActiveButton"));
            }
            EXPECT_TRUE(app.noErrors()) << t.str();
        }
    }
}

TEST(RackPress, TheZombieStaysOpenUntilTheRackLeavesThePage)
{
    RackApp app;
    app.steps("show left zombie zombie\ntap buckleListLeft.zombieRB");
    app.run("tap buckleListLeft.activeZombieButton");
    app.run("settle");
    // Looked up after settle, so the open clip has to outlast the press and whatever it set going.
    Clip* rb = app.find(true, "zombieRB");
    EXPECT_TRUE(rb->at("openZombieBuckle").visible());
    EXPECT_FALSE(rb->at("closeZombieBuckle").visible());
}

TEST(RackPress, PressesReachTheBeltWithTheirOwnSlot)
{
    for (bool left : {true, false}) {
        for (const PressCase& c : kPresses) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key);
            RackApp app;
            app.steps("show " + side(left) + " " + std::string(c.key) + " " + std::string(c.page) + "\ntap " +
                      RackApp::rackName(left) + "." + std::string(c.clip));
            app.run("settle");
            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + "." + std::string(c.clip) + "." + c.control);
            // The expected sound is read from the slot on the pressed side, so the table needs no
            // sound names.
            EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound " + std::string(app.slot(left).activeSound.name())}))
                << app.trace().str();
        }
    }
}

TEST(RackPress, WithBothSlotsInEachRackPressesItsOwnSlot)
{
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        RackApp app;
        app.steps("show left zombie zombie\ntap buckleListLeft.zombieRB");
        app.steps("show right ninja ninja\ntap buckleListRight.ninjaRB");
        // If both slots held the same sound, the check at the end could not tell which of them had
        // answered.
        ASSERT_NE(app.slot(true).activeSound, app.slot(false).activeSound);
        app.run("settle");
        app.clearTrace();
        app.run("tap " + RackApp::rackName(left) + "." +
                std::string(left ? "activeZombieButton" : "ninjaActiveButton"));
        auto started = app.trace().soundsStarted();
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(started.empty()) << app.trace().str();
        EXPECT_EQ(started.front(), "sound " + std::string(app.slot(left).activeSound.name()));
    }
}

TEST(RackPress, TheMagnumRotateSilencesTheStandbyLoopForGood)
{
    for (const char* key : {"magnum", "magnumSP"}) {
        SCOPED_TRACE(key);
        RackApp app;
        app.steps("show left " + std::string(key) + " magnum\ntap buckleListLeft.magnumRB");
        app.run("settle");
        // Proves that the loop was started by the insert; without it the later check that no loop
        // appears could pass for nothing.
        ASSERT_TRUE(app.trace().has("loop "));
        app.clearTrace();
        app.run("tap buckleListLeft.magnumRotateActiveButton");
        app.run("settle");
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"playfrom " + kLeft + ".magnumRB.magnumRotateButton active", "stopall",
                                  "sound magnumRotateSound"}))
            << t.str();
        // Checked after settle, so a loop started again once the rotate sound is over would be
        // caught too.
        EXPECT_FALSE(t.has("loop"));
        EXPECT_EQ(app.label(true), "magnumIndriver");
    }
}

TEST(RackPress, TheMagnumRotateBesideTheBeltOnlyInserts)
{
    RackApp app;
    // No tap on the magnum clip follows, so the buckle is shown but not yet inserted when its
    // rotate button is tapped.
    app.steps("show left magnum");
    app.clearTrace();
    app.run("tap buckleListLeft.magnumRotateActiveButton");
    EXPECT_FALSE(app.trace().has("sound magnumRotateSound"));
    EXPECT_TRUE(app.slot(true).indriver);
}

TEST(RackPress, TheMagnumLampStaysGreenThroughPresses)
{
    RackApp app;
    app.steps("show left magnum magnum\ntap buckleListLeft.magnumRB");
    app.run("tap buckleListLeft.magnumActiveButton");
    // Pressed again without a settle in between, so the lamp is read after two presses in quick
    // succession.
    app.run("tap buckleListLeft.magnumActiveButton");
    EXPECT_EQ(app.find(true, "magnumRB.lightBuckle")->frameLabel(), "green");
}

TEST(RackPress, GuardedPressesOfABuckleWhoseRecordWasEmptiedDoNothing)
{
    RackApp app;
    app.steps("show left ninja ninja\ntap buckleListLeft.ninjaRB");
    app.run("settle");
    // Empties the slot record directly, with no selector tap or new show, after the ninja has been
    // inserted. The press below must therefore find the empty record itself and neither animate
    // nor stop the sounds.
    app.shell().clearBuckleDataLeft();
    app.clearTrace();
    app.run("tap buckleListLeft.ninjaActiveButton");
    EXPECT_FALSE(app.trace().has("playfrom"));
    EXPECT_FALSE(app.trace().has("stopall"));
}

}  // namespace
}  // namespace bs::test

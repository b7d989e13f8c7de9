/*
 * Checks the half turn of the belt that a tap on revolveOn starts: its steps and sound, when it is
 * refused, which slot each selector serves afterwards and which buckles unfold. The tap flips
 * isRevolveon at once, while the rotation follows on a timer in three steps of 60 degrees. Tests
 * therefore either settle, to see the finished turn, or wait a few ticks, to look into the middle
 * of it. The fixture clears the trace at the start, so its rotation and sound lines come from the
 * test's own steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "desire/rack_fixture.h"

namespace bs::test {
namespace {

// A turn from rest: 60, 120, 180.
const std::vector<std::string> kFirstTurn = {"areaDesireDriver 60", "areaDesireDriver 120", "areaDesireDriver 180"};
// The next turn goes on in the same direction from 180 to 360 and does not run back to 0.
const std::vector<std::string> kSecondTurn = {"areaDesireDriver 240", "areaDesireDriver 300",
                                              "areaDesireDriver 360"};

struct RevolveOn : ::testing::Test {
    RevolveOn() { app.clearTrace(); }
    AppShell& shell() { return app.shell(); }
    bool turned() { return shell().desireMember.isRevolveon; }
    std::string label(const char* name) { return shell().at(name).frameLabel(); }
    // Settling lets all three steps run, so the belt is at rest afterwards and accepts the next
    // tap.
    void turn() { app.run("tap revolveOn\nsettle"); }
    // Shows the buckle beside the belt and taps it in, the way a user does after a menu pick.
    void insert(bool left, const char* key, const char* page, const char* clip)
    {
        // The key, the rack page and the clip are separate because buckles can share a face:
        // fanmade8 is shown on page boost9 and tapped as boost9RB.
        app.steps("show " + side(left) + " " + std::string(key) + " " + std::string(page) + "\ntap " +
                  RackApp::rackName(left) + "." + std::string(clip));
        ASSERT_TRUE(app.slot(left).indriver) << key;
    }
    RackApp app;
};

TEST_F(RevolveOn, TurnsInThreeStepsAndBackWithTheBlankSoundWhenBothSlotsAreEmpty)
{
    turn();
    // kind() gives the matching lines without their first word, so "rotation areaDesireDriver 60"
    // is compared here as "areaDesireDriver 60".
    EXPECT_EQ(app.trace().kind("rotation"), kFirstTurn);
    EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound revoleOnBlankSound"});
    EXPECT_TRUE(turned());
    EXPECT_EQ(shell().revolveState().revolveonRotate, 180);
    EXPECT_EQ(shell().revolveState().loopIndex, 0);
    EXPECT_EQ(label("selectBuckleLeft"), "none");
    EXPECT_EQ(label("selectBuckleRight"), "none");
    EXPECT_EQ(label("revolveOn"), "none");

    app.clearTrace();
    turn();
    EXPECT_EQ(app.trace().kind("rotation"), kSecondTurn);
    EXPECT_FALSE(turned());
    EXPECT_EQ(shell().revolveState().revolveonRotate, 0) << "360 is stored back as 0";
    EXPECT_EQ(app.belt().rotation(), 360) << "the belt itself stands at 360";

    app.clearTrace();
    // The stored angle is 0 while the clip stands at 360. A third turn shows that the steps are
    // again 60, 120, 180 and not 420, 480, 540.
    turn();
    EXPECT_EQ(app.trace().kind("rotation"), kFirstTurn) << "a belt at 360 counts as unturned";
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

TEST_F(RevolveOn, EachStepWaitsForTheStepTimersThreeTicks)
{
    // Steps fall after 3, 6 and 9 ticks: none at 2, the first at 2 + 1 = 3, and the third at 3 + 6
    // = 9.
    app.run("tap revolveOn\nwait 2");
    EXPECT_TRUE(app.trace().kind("rotation").empty());
    app.run("wait 1");
    EXPECT_EQ(app.trace().kind("rotation"), std::vector<std::string>{"areaDesireDriver 60"});
    app.run("wait 6");
    EXPECT_EQ(app.trace().kind("rotation"), kFirstTurn);
}

TEST_F(RevolveOn, RefusedWhileANamedSlotIsOutOfTheBelt)
{
    for (bool left : {true, false}) {
        // The buckle is only shown beside the belt and not tapped in, so its slot has a name but
        // indriver is false.
        app.steps("show " + side(left) + " ninja");
        app.clearTrace();
        turn();
        EXPECT_TRUE(app.trace().kind("rotation").empty()) << app.trace().str();
        EXPECT_TRUE(app.trace().soundsStarted().empty());
        EXPECT_FALSE(turned());
        EXPECT_EQ(app.slot(left).name, "ninja") << "nothing is removed";
        EXPECT_EQ(app.label(left), "ninja");
        // Empties the slots and the rack page, so the second round tests the right slot alone.
        app.event([&] { shell().clearBuckleDataLeft(); shell().clearBuckleDataRight(); });
        app.steps("page " + side(left) + " none");
    }
}

TEST_F(RevolveOn, RefusedMidTurnFromTheTapToTheThirdStep)
{
    // Right after the tap (no step made yet), after one step and after two.
    for (const char* between : {"", "wait 3", "wait 6"}) {
        app.clearTrace();
        // The second tap falls after zero, one or two steps. If it were accepted, there would be a
        // second sound or more than three rotation lines.
        app.run(std::string("tap revolveOn\n") + between + "\ntap revolveOn\nsettle");
        EXPECT_EQ(app.trace().count("sound revoleOnBlankSound"), 1u) << between;
        EXPECT_EQ(app.trace().kind("rotation").size(), 3u) << between << "\n" << app.trace().str();
        EXPECT_TRUE(turned()) << between;
        turn();  // back to rest unturned for the next case
        ASSERT_FALSE(turned());
    }
}

TEST_F(RevolveOn, PlaysItsSoundOverTheStandbyLoopAndTheLoopGoesOn)
{
    // With a buckle in the belt the turn plays revoleOnSound in place of the blank sound, and a
    // loop is sounding that the turn must leave alone.
    insert(true, "ninja", "ninja", "ninjaRB");
    app.run("settle");
    ASSERT_EQ(shell().soundLoopArray().size(), 1u);
    Channel loop = shell().soundLoopArray().front();
    app.clearTrace();
    turn();
    EXPECT_TRUE(app.trace().has("sound revoleOnSound"));
    EXPECT_FALSE(app.trace().has("stopall"));
    // The trailing space keeps this apart from "stopall", which is checked on its own above.
    EXPECT_FALSE(app.trace().has("stop "));
    EXPECT_TRUE(loop.playing());
    EXPECT_EQ(app.trace().kind("rotation"), kFirstTurn);
}

TEST_F(RevolveOn, SelectorsServeTheOtherSlotAfterATurn)
{
    insert(true, "ninja", "ninja", "ninjaRB");
    turn();
    EXPECT_EQ(label("selectBuckleLeft"), "none");
    EXPECT_EQ(label("selectBuckleRight"), "active") << "the left slot now stands on the right";

    app.run("tap selectBuckleRight");
    EXPECT_TRUE(app.slot(true).empty()) << "the right selector ejected the left slot";
    EXPECT_EQ(app.label(true), "none");
    // isLeftMenu follows the selector that was tapped, not the slot it serves: it is false here
    // although the left slot was emptied.
    EXPECT_FALSE(shell().desireMember.isLeftMenu);

    app.run("tap selectBuckleLeft");
    EXPECT_EQ(label("areaMenuList"), "active");
    EXPECT_TRUE(shell().desireMember.isLeftMenu);
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

TEST_F(RevolveOn, SelectorsSwapAtTheTapBeforeTheFirstStep)
{
    insert(false, "ninja", "ninja", "ninjaRB");
    // There is no settle after this tap, so the belt still stands unturned while the flag and the
    // selectors have already swapped.
    app.run("tap revolveOn");
    EXPECT_TRUE(app.trace().kind("rotation").empty());
    EXPECT_TRUE(turned());
    EXPECT_EQ(label("selectBuckleLeft"), "active");
    EXPECT_EQ(label("selectBuckleRight"), "none");
}

// One filling of the belt and what the first step of a turn must unfold on it. An empty opened
// list means that nothing may unfold.
struct OpenCase {
    const char* name;
    // Left and right slot: key, rack page, buckle clip ("" for an empty slot).
    const char* leftKey;
    const char* leftPage;
    const char* leftClip;
    const char* rightKey;
    const char* rightPage;
    const char* rightClip;
    std::vector<std::string> opened;  // trace lines the first step makes, in order
};

std::string face(bool left, const char* clip)
{
    return std::string("areaDesireDriver.") + (left ? "buckleListLeft." : "buckleListRight.") + clip;
}
// These three build the trace line for one part of a buckle: the face for the Mark III kinds, the
// wing and the activeButton for the IX kinds.
std::string mask(bool left, const char* clip) { return "playfrom " + face(left, clip) + ".face active"; }
std::string wing(bool left, const char* clip) { return "playfrom " + face(left, clip) + ".wing active"; }
std::string ready(bool left, const char* clip) { return "playfrom " + face(left, clip) + ".activeButton ready"; }

TEST_F(RevolveOn, OpensMasksAndWingsAtTheFirstStepAndOnlyOnce)
{
    // Where both kinds are in the belt, the mask comes first on whichever side it is, then the
    // wing and the button. A boost3 opens beside a boost9 but stays shut alone, while fanmade7 and
    // fanmade11 open alone.
    const OpenCase cases[] = {
        {"Mark III left, IX right", "boost3", "boost3", "boost3RB", "boost9", "boost9", "boost9RB",
         {mask(true, "boost3RB"), wing(false, "boost9RB"), ready(false, "boost9RB")}},
        {"boost3sp right, boost9sp left", "boost9sp", "boost9", "boost9RB", "boost3sp", "boost3", "boost3RB",
         {mask(false, "boost3RB"), wing(true, "boost9RB"), ready(true, "boost9RB")}},
        {"cross IX left, gold Mark III right", "boostX9", "boostX9", "boostX9RB", "boostGold3", "boostGold3",
         "boostGold3RB", {mask(false, "boostGold3RB"), wing(true, "boostX9RB"), ready(true, "boostX9RB")}},
        {"fanmade7 alone", "fanmade7", "boost3", "boost3RB", "", "", "", {mask(true, "boost3RB")}},
        {"fanmade11 alone on the right", "", "", "", "fanmade11", "boostGold3", "boostGold3RB",
         {mask(false, "boostGold3RB")}},
        {"fanmade8 opens like boost9", "", "", "", "fanmade8", "boost9", "boost9RB",
         {wing(false, "boost9RB"), ready(false, "boost9RB")}},
        {"boost3 alone stays masked", "boost3", "boost3", "boost3RB", "", "", "", {}},
    };
    for (const OpenCase& c : cases) {
        // A new app for each row, so no buckle or open flag is carried over from the row before.
        RackApp fresh;
        // An empty key starts with the terminating zero, so its slot is left empty.
        if (*c.leftKey)
            fresh.steps("show left " + std::string(c.leftKey) + " " + std::string(c.leftPage) +
                        "\ntap buckleListLeft." + std::string(c.leftClip));
        if (*c.rightKey)
            fresh.steps("show right " + std::string(c.rightKey) + " " + std::string(c.rightPage) +
                        "\ntap buckleListRight." + std::string(c.rightClip));
        fresh.run("settle");
        // Drops the lines made by showing and inserting, so the counts below cover only the two
        // turns.
        fresh.clearTrace();
        fresh.run("tap revolveOn\nwait 3");  // the first step
        // Put first in the ordered list, so the unfolding has to come after the belt's first step.
        std::vector<std::string> expected = {"rotation areaDesireDriver 60"};
        expected.insert(expected.end(), c.opened.begin(), c.opened.end());
        EXPECT_TRUE(fresh.trace().hasInOrder(expected)) << c.name << "\n" << fresh.trace().str();
        // Two more steps and a whole turn back open nothing more.
        fresh.run("settle\ntap revolveOn\nsettle");
        EXPECT_EQ(fresh.trace().kind("rotation").size(), 6u) << c.name;
        for (const std::string& line : c.opened)
            EXPECT_EQ(fresh.trace().count(line), 1u) << c.name << ": " << line;
        // This prefix matches a play in either rack, so an equal count proves that nothing
        // unlisted unfolded. For boost3 alone it must be 0.
        EXPECT_EQ(fresh.trace().count("playfrom areaDesireDriver.buckleList"), c.opened.size())
            << c.name << "\n" << fresh.trace().str();
        EXPECT_TRUE(fresh.noErrors()) << c.name << "\n" << fresh.trace().str();
    }
}

TEST_F(RevolveOn, FlagsRecordWhatIsOpen)
{
    insert(true, "boost3", "boost3", "boost3RB");
    insert(false, "boost9", "boost9", "boost9RB");
    turn();
    EXPECT_TRUE(app.rack(true).atAs<BoostMark3BuckleFace>("boost3RB").isOpenMask());
    EXPECT_TRUE(app.rack(false).atAs<Boost9BuckleFace>("boost9RB").isOpenBoost9());
    // The wing was played from "active" and rests at "open" once the turn has settled.
    EXPECT_EQ(app.rack(false).at({"boost9RB", "wing"}).frameLabel(), "open");
}

TEST_F(RevolveOn, ANewShowingOfTheIxBuckleNeedsANewTurn)
{
    insert(false, "fanmade8", "boost9", "boost9RB");
    turn();
    app.run("tap selectBuckleLeft");  // turned: the left selector ejects the right slot
    ASSERT_TRUE(app.slot(false).empty());
    insert(false, "fanmade8", "boost9", "boost9RB");
    // The belt is still turned, yet the newly shown face starts shut, so the open state belongs to
    // the face and not to the belt.
    EXPECT_FALSE(app.rack(false).atAs<Boost9BuckleFace>("boost9RB").isOpenBoost9());
    turn();
    // The trace was not cleared in between, so 2 is one unfolding for each turn. The second turn
    // runs from 180 to 360, which shows that a turn back unfolds a shut face too.
    EXPECT_EQ(app.trace().count(wing(false, "boost9RB")), 2u) << app.trace().str();
    EXPECT_TRUE(app.rack(false).atAs<Boost9BuckleFace>("boost9RB").isOpenBoost9());
}

TEST_F(RevolveOn, LeavingTheScreenMidTurnEndsTheTurnQuietly)
{
    app.run("tap revolveOn");
    // Leaves before the first step is due, and the settle gives the steps still pending their
    // chance to run on a belt that is gone.
    app.run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision\nsettle");
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
    EXPECT_TRUE(app.trace().kind("rotation").empty());
    // The turn must count as over, because a tap during a turn is refused and the last turn below
    // has to work.
    EXPECT_FALSE(shell().isRevolveOnTurning());

    app.run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemDesire");
    EXPECT_FALSE(turned());
    EXPECT_EQ(app.belt().rotation(), 0);
    app.clearTrace();
    turn();
    EXPECT_EQ(app.trace().kind("rotation"), kFirstTurn);
}

}  // namespace
}  // namespace bs::test

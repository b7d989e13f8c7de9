/*
 * Checks how the buckle slots of the Desire screen drive sounds, the menu and the arrow labels.
 * Buckles go into a slot through direct shell calls, a second call may start the set sound, and
 * taps and waits are then played through the harness script. Results are read from the trace of
 * sounds and frame jumps and from the shell's own state, such as the slots, isLeftMenu and the
 * list of loops. A slot has to be filled before it is inserted, and the trace is cleared where
 * earlier events could satisfy or spoil a check.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

// The Desire screen with slots filled and set in by hand, the way the racks do it.
struct Desire : ::testing::Test {
    // gtest builds a new fixture for each TEST_F, so slots and loops carry over between the passes
    // of a loop inside one test but not between tests.
    Desire() { app.run("wait 3000\ntap playButton"); }
    AppShell& shell() { return app.shell(); }
    BuckleSlot& slot(bool left) { return left ? shell().desireMember.buckleLeft : shell().desireMember.buckleRight; }
    // ASSERT_TRUE returns from this helper alone. After a failed lookup the test body goes on with
    // the slot as it was, so read the first failure first.
    void fill(const char* key, bool left) { ASSERT_TRUE(shell().findInArray(key, left)) << key; }
    void insert(bool left)
    {
        // The second argument is the opposite of the side: inserting on the left passes false, on
        // the right true.
        app.stage().guarded([&] { shell().playLoopSound(slot(left).setSound, !left); });
    }
    std::string label(const char* name) { return shell().at(name).frameLabel(); }
    Harness app;
};

// One buckle with the set sound expected on insert and the loop expected once that sound has
// ended.
struct LoopCase {
    const char* key;
    const char* setSound;
    const char* loop;
};

TEST_F(Desire, InsertStopsEverythingPlaysTheSetSoundThenTheStandbyLoop)
{
    const LoopCase cases[] = {
        {"ninja", "ninjaSetSound", "loopDesireSound"},
        {"monster", "monsterSetSound", "monsterLoopSound"},
    };
    // Both passes use the left slot of one app. The monster is therefore inserted after the ninja
    // loop has started, which is what gives the loop count below its meaning.
    for (const auto& c : cases) {
        app.clearTrace();
        fill(c.key, true);
        insert(true);
        // Read before settle: the slot counts as in from the insert on, not from the end of the
        // set sound.
        EXPECT_TRUE(slot(true).indriver);
        app.run("settle");
        // Two stops are expected, one before the set sound and one between its end and the loop.
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", std::string("sound ") + c.setSound,
                                            std::string("end ") + c.setSound, "stopall",
                                            std::string("loop ") + c.loop}))
            << c.key << "\n" << app.trace().str();
        EXPECT_EQ(shell().soundLoopArray().size(), 1u) << "the earlier loop was stopped and dropped";
    }
}

TEST_F(Desire, SelectorTapDuringTheSetSoundCancelsTheLoop)
{
    fill("ninja", true);
    insert(true);
    // The 50 wait puts the tap inside the set sound. The settle afterwards gives a loop that was
    // not cancelled time to show up in the trace.
    app.run("wait 50\ntap selectBuckleLeft\nsettle");
    EXPECT_FALSE(app.trace().has("loop loopDesireSound"));
    EXPECT_TRUE(slot(true).empty());
}

TEST_F(Desire, FanmadeIxInASlotStopsNothingAndLoopsJoin)
{
    fill("ninja", true);
    insert(true);
    app.run("settle");
    fill("fanmade8", false);
    // The ninja's own insert records a stopall, so the trace has to be cleared after it for the
    // check below to speak of fanmade8 alone.
    app.clearTrace();
    insert(false);
    app.run("settle");
    EXPECT_FALSE(app.trace().has("stopall")) << app.trace().str();
    EXPECT_TRUE(app.trace().has("loop boost9LoopSound"));
    EXPECT_EQ(shell().soundLoopArray().size(), 2u);
    EXPECT_TRUE(shell().soundLoopArray().front().playing()) << "the ninja loop goes on";
}

TEST_F(Desire, EjectPlaysTheOutSoundOnlyForABuckleThatWasIn)
{
    // Filled but not inserted: the tap still stops the sounds and empties the slot, but there is
    // no out sound. The second half repeats the tap with the buckle in.
    fill("ninja", true);
    app.clearTrace();
    app.run("tap selectBuckleLeft");
    EXPECT_TRUE(app.trace().has("stopall"));
    EXPECT_FALSE(app.trace().has("sound buckleOutSound"));
    EXPECT_TRUE(slot(true).empty());

    fill("ninja", true);
    insert(true);
    app.clearTrace();
    app.run("tap selectBuckleLeft");
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound buckleOutSound", "goto areaDesireDriver.buckleListLeft none"}));
    EXPECT_FALSE(app.trace().has("goto areaMenuList active")) << "an eject does not open the menu";
}

TEST_F(Desire, PairedBuckleInEitherSlotEmptiesBothAndKeepsIsLeftMenu)
{
    // boost3 is in while boost9sp is merely filled, and a tap on either side clears both. That
    // leaves the slots empty for the second pass.
    for (const char* selector : {"selectBuckleLeft", "selectBuckleRight"}) {
        fill("boost3", true);
        insert(true);
        fill("boost9sp", false);
        // This matters for the right selector, which sets isLeftMenu to false when it ejects an
        // ordinary buckle.
        shell().desireMember.isLeftMenu = true;
        app.clearTrace();
        app.run(std::string("tap ") + selector);
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound buckleOutSound", "goto areaDesireDriver.buckleListLeft none",
                                            "goto areaDesireDriver.buckleListRight none",
                                            "goto areaDesireDriver.buckleListRightOver none"}))
            << selector;
        EXPECT_TRUE(slot(true).empty());
        EXPECT_TRUE(slot(false).empty());
        EXPECT_TRUE(shell().desireMember.isLeftMenu) << selector;
        EXPECT_FALSE(app.trace().has("goto areaMenuList active"));
    }
}

TEST_F(Desire, FanmadeIxAloneIsEjectedLikeAnyOtherBuckle)
{
    // fanmade8 does not take its neighbour along: the left tap empties the left slot and the ninja
    // stays on the right.
    fill("fanmade8", true);
    fill("ninja", false);
    app.run("tap selectBuckleLeft");
    EXPECT_TRUE(slot(true).empty());
    EXPECT_EQ(slot(false).name, "ninja");
}

// servesLeft names the slot that is emptied, while isLeftMenuAfter follows the selector that was
// tapped. With the belt turned, selectBuckleLeft empties the right slot and still leaves
// isLeftMenu true.
struct SelectorCase {
    bool turned;
    const char* selector;
    bool servesLeft;
    const char* rack;
    bool isLeftMenuAfter;
};

TEST_F(Desire, SelectorsServeTheOtherSlotWhileTheBeltIsTurned)
{
    const SelectorCase cases[] = {
        {false, "selectBuckleLeft", true, "buckleListLeft", true},
        {false, "selectBuckleRight", false, "buckleListRight", false},
        {true, "selectBuckleLeft", false, "buckleListRight", true},
        {true, "selectBuckleRight", true, "buckleListLeft", false},
    };
    for (const auto& c : cases) {
        shell().desireMember.isRevolveon = c.turned;
        fill("kuuga", c.servesLeft);
        // The arrows are refreshed by hand after the direct fill. The label is back at none after
        // the tap without another such call.
        shell().setArrowForSelectBuckleLeftAndRight();
        EXPECT_EQ(label(c.selector), "active") << c.selector << (c.turned ? " turned" : "");
        app.clearTrace();
        app.run(std::string("tap ") + c.selector);
        EXPECT_TRUE(slot(c.servesLeft).empty()) << c.selector;
        EXPECT_TRUE(app.trace().has(std::string("goto areaDesireDriver.") + c.rack + " none")) << c.selector;
        EXPECT_EQ(shell().desireMember.isLeftMenu, c.isLeftMenuAfter) << c.selector;
        EXPECT_EQ(label(c.selector), "none");
    }
}

TEST_F(Desire, RevolveOnIsDisabledWhileANamedBuckleIsNotIn)
{
    EXPECT_EQ(label("revolveOn"), "none");
    fill("ninja", false);
    shell().setArrowForSelectBuckleLeftAndRight();
    EXPECT_EQ(label("revolveOn"), "disable");
    insert(false);
    EXPECT_EQ(label("revolveOn"), "none");
    // One buckle that is not in is enough: the ninja is in on the right, yet the zombie waiting on
    // the left disables revolveOn until the tap removes it.
    fill("zombie", true);
    shell().setArrowForSelectBuckleLeftAndRight();
    EXPECT_EQ(label("revolveOn"), "disable");
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(label("revolveOn"), "none");
}

TEST_F(Desire, EmptySelectorOpensTheMenuAndRecordsTheSide)
{
    app.run("tap selectBuckleRight");
    EXPECT_EQ(label("areaMenuList"), "active");
    EXPECT_FALSE(shell().desireMember.isLeftMenu);
    // The menu is already active here, and a tap on the other empty side still changes the
    // recorded side.
    app.run("tap selectBuckleLeft");
    EXPECT_TRUE(shell().desireMember.isLeftMenu);
}

TEST_F(Desire, StopAllLoopSoundStopsOnlyTheLoopsAndEmptiesTheList)
{
    fill("ninja", true);
    insert(true);
    app.run("settle");
    fill("monster", false);
    insert(false);  // its set sound is pending when the loops are stopped
    // The list is empty at once, but the monster's set sound runs on to its end and then starts
    // its loop. This call alone does not cancel a loop that has yet to begin.
    shell().stopAllLoopSound();
    EXPECT_TRUE(shell().soundLoopArray().empty());
    app.run("settle");
    EXPECT_TRUE(app.trace().has("loop monsterLoopSound")) << "the pending set sound was not in the list";
}

}  // namespace
}  // namespace bs::test

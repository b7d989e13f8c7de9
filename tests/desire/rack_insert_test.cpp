/*
 * Drives the desire screen through scripted commands and checks what happens when a buckle beside
 * the belt is tapped in. A test shows a buckle on a rack, taps the buckle or one of its controls,
 * then reads the trace lines, the rack's frame label and the slot's indriver flag. Rack, slot and
 * sound are checked separately because they can disagree: a slot may be in the belt while its rack
 * shows none. Tests clear the trace after the setup so that it holds just the tap's effects, and
 * run "settle" where something must follow the end of a sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rack_fixture.h"

namespace bs::test {
namespace {

// Trace lines carry this full path, while tap commands start at buckleListLeft; the two forms are
// not interchangeable in the checks below.
const std::string kLeft = "areaDesireDriver.buckleListLeft";
const std::string kRight = "areaDesireDriver.buckleListRight";

// The loop is expected only after the set sound, so the order of the four lines matters as much as
// their presence. For ninja they are stopall, the goto to ninjaIndriver, ninjaSetSound and
// loopDesireSound.
TEST(RackInsert, StopsEverySoundGoesInPlaysTheSetSoundThenTheStandbyLoop)
{
    // The loop is spelled out because it does not follow from the key: ninja uses loopDesireSound,
    // while monster has a loop of its own.
    struct Case {
        const char* key;
        const char* loop;
    };
    for (const Case& c : {Case{"ninja", "loopDesireSound"}, Case{"monster", "monsterLoopSound"}}) {
        SCOPED_TRACE(c.key);
        RackApp app;
        app.steps("show left " + std::string(c.key));
        // Showing a buckle writes to the trace too, so it is emptied here; otherwise a line from
        // the setup could satisfy the check.
        app.clearTrace();
        app.run("tap buckleListLeft." + std::string(c.key) + "RB");
        // Lets the set sound run out; the standby loop starts after it and would not be in the
        // trace yet.
        app.run("settle");
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"stopall", "goto " + kLeft + " " + c.key + "Indriver",
                                  "sound " + std::string(c.key) + "SetSound", "loop " + std::string(c.loop)}))
            << t.str();
        // The value is read by its path and comes back as text, hence the comparison with "true"
        // and not with a bool.
        EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "true");
        EXPECT_EQ(app.label(true), std::string(c.key) + "Indriver");
        // The selectors and the revolve-on button follow the slot.
        EXPECT_EQ(app.shell().at("revolveOn").frameLabel(), "none");
    }
}

// An inserted buckle must not go in again, or a second tap would cut the running standby loop and
// replay the set sound.
TEST(RackInsert, ASecondTapOnTheBuckleInTheBeltDoesNothing)
{
    RackApp app;
    // The words after the side are the slot's name and the rack's page. When they are equal the
    // page can be left out, as other tests do.
    app.steps("show left kuuga kuuga\ntap buckleListLeft.kuugaRB");
    app.run("settle");
    app.clearTrace();
    app.run("tap buckleListLeft.kuugaRB");
    EXPECT_FALSE(app.trace().has("stopall"));
    // Naming no path makes this cover every clip, so neither the rack nor a child of the buckle
    // may change frame.
    EXPECT_FALSE(app.trace().has("goto"));
    EXPECT_FALSE(app.trace().has("sound"));
}

// Separates two possible guards. The slot's indriver flag alone would let a refilled slot be
// inserted again; the clip itself must have stopped listening.
TEST(RackInsert, TheInsertIsUnwiredOnceTheBuckleIsIn)
{
    RackApp app;
    app.steps("show left kuuga kuuga\ntap buckleListLeft.kuugaRB");
    // Filled again behind the rack's back: the record is no longer in, but the clip that went
    // in answers only through its button now.
    ASSERT_TRUE(app.shell().findInArray("kuuga", true));
    app.clearTrace();
    app.run("tap buckleListLeft.kuugaRB");
    EXPECT_FALSE(app.trace().has("sound kuugaSetSound"));
    // The refill left the flag false, so a true here would mean that the tap had inserted the
    // buckle a second time.
    EXPECT_FALSE(app.slot(true).indriver);
}

// The rack's page and the slot's record are separate state. A buckle can still be drawn after its
// record is gone, and a tap must then leave sounds, frames and animations alone.
TEST(RackInsert, AShownBuckleWhoseRecordWasEmptiedInsertsNothing)
{
    RackApp app;
    app.steps("show left kuuga");
    // Empties just the record. The rack stays on the kuuga page, which is why the label is still
    // "kuuga" after both taps.
    app.shell().clearBuckleDataLeft();
    app.clearTrace();
    app.run("tap buckleListLeft.kuugaRB");
    // The button is tried as well as the buckle because its handler is a second way into the
    // insert.
    app.run("tap buckleListLeft.activeButton");
    EXPECT_EQ(app.label(true), "kuuga");
    EXPECT_FALSE(app.trace().has("stopall"));
    EXPECT_FALSE(app.trace().has("sound"));
    EXPECT_FALSE(app.trace().has("playfrom"));
    EXPECT_FALSE(app.slot(true).indriver);
}

// A first tap on any guarded control of a buckle that stands beside the belt inserts it and
// does not press: the control's handler runs first and finds the buckle out. `pressSigns` are
// trace lines (after the rack's path) that a press would have written.
struct ControlCase {
    // What the slot is filled with. It can differ from the page: ninjaSP is shown on the page
    // ninja, and the rack then goes to ninjaIndriver.
    const char* key;
    const char* page;
    const char* clip;
    const char* control;
    // An '@' stands for the rack's full path, so one list serves both racks. A sign may stop short
    // of the frame name and then matches whatever frame is played.
    std::vector<std::string> pressSigns;
};

// Runs the 12 cases on both racks, 24 in all, with a new app for each so that no buckle from an
// earlier case is in the other slot.
TEST(RackInsert, FirstTapOnAControlInsertsAndDoesNotPress)
{
    const ControlCase cases[] = {
        {"kuuga", "kuuga", "kuugaRB", "activeButton", {"playfrom @.kuugaRB.activeButton"}},
        {"gigantMagnum", "gigantMagnum", "gigantMagnumRB", "activeButton", {"playfrom @.gigantMagnumRB.activeButton"}},
        {"oneness", "oneness", "onenessRB", "activeButton", {"playfrom @.onenessRB.activeButton"}},
        {"zombie", "zombie", "zombieRB", "activeZombieButton",
         {"playfrom @.zombieRB.activeZombieButton", "visible @.zombieRB.openZombieBuckle true"}},
        {"ninjaSP", "ninja", "ninjaRB", "ninjaActiveButton",
         {"playfrom @.ninjaRB.ninjaActiveButton", "playfrom @.ninjaRB.ninjaRotateMc"}},
        {"fantasy", "fantasy", "fantasyRB", "activeButton",
         {"playfrom @.fantasyRB.activeButton", "playfrom @.fantasyRB.rotateButton"}},
        {"monster", "monster", "monsterRB", "monsterActiveButton",
         {"goto @.monsterRB.eyeAnimation active", "playfrom @.monsterRB.pressAnimation"}},
        {"magnum", "magnum", "magnumRB", "magnumRotateActiveButton", {"playfrom @.magnumRB.magnumRotateButton"}},
        {"boost", "boost", "boostRB", "boostActiveButton", {"playfrom @.boostRB"}},
        {"boost3", "boost3", "boost3RB", "summon", {"playfrom @.boost3RB"}},
        {"beat", "beat", "beatRB", "beatActiveButton", {"playfrom @.beatRB"}},
        {"cannon", "cannon", "cannonRB", "lockButton", {"playfrom @.cannonRB"}},
    };
    for (bool left : {true, false}) {
        const std::string rack = left ? kLeft : kRight;
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key + " " + c.control);
            RackApp app;
            app.steps("show " + side(left) + " " + std::string(c.key) + " " + std::string(c.page));
            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + "." + std::string(c.clip) + "." + c.control);
            auto t = app.trace();
            // The set sound's name is taken from the slot's record and not built from the key,
            // since the key may be a variant such as ninjaSP.
            EXPECT_TRUE(t.hasInOrder({"stopall", "goto " + rack + " " + c.page + "Indriver",
                                      "sound " + std::string(app.slot(left).setSound.name())}))
                << t.str();
            EXPECT_TRUE(app.slot(left).indriver);
            // Copied on purpose: the placeholder is replaced in the copy, and the same case is
            // used again for the other rack.
            for (std::string sign : c.pressSigns) {
                // Replaces the first '@' only, so a sign needs exactly one; without any, replace
                // would throw std::out_of_range. On the left "playfrom @.boostRB" becomes
                // "playfrom areaDesireDriver.buckleListLeft.boostRB".
                sign.replace(sign.find('@'), 1, rack);
                EXPECT_FALSE(t.has(sign)) << sign << "\n" << t.str();
            }
        }
    }
}

// Counterpart of the test above: the same tap has two meanings, and the slot's state decides
// which. The first puts the buckle in, the second plays the button's animation.
TEST(RackInsert, AfterTheInsertTheSameControlPresses)
{
    RackApp app;
    app.steps("show left kuuga");
    app.run("tap buckleListLeft.kuugaRB.activeButton");
    app.clearTrace();
    app.run("tap buckleListLeft.kuugaRB.activeButton");
    EXPECT_TRUE(app.trace().has("playfrom " + kLeft + ".kuugaRB.activeButton active"));
    // The trailing space limits the check to the rack itself. A child's path goes on with a dot,
    // so frame changes inside the buckle are still allowed.
    EXPECT_FALSE(app.trace().has("goto " + kLeft + " "));
}

// This button is an exception to the rule that a first tap does not press. Its animation comes
// before stopall, so the press has already run when the insert begins.
TEST(RackInsert, TheMagnumPressBeforeTheInsertAnimatesThenTheInsertFollows)
{
    RackApp app;
    app.steps("show left magnum");
    app.clearTrace();
    // The clip's name can be left out of a tap path; the trace still reports the button under
    // magnumRB.
    app.run("tap buckleListLeft.magnumActiveButton");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"playfrom " + kLeft + ".magnumRB.magnumActiveButton active", "stopall",
                              "goto " + kLeft + " magnumIndriver", "sound magnumSetSound",
                              "goto " + kLeft + ".magnumRB.lightBuckle green"}))
        << t.str();
    EXPECT_TRUE(app.slot(true).indriver);
}

// The press above also starts a sound, and the stopall of the insert has to come between that
// sound and the set sound.
TEST(RackInsert, TheMagnumPressBeforeTheInsertIsSilencedByTheInsert)
{
    RackApp app;
    app.steps("show left magnum");
    app.clearTrace();
    app.run("tap buckleListLeft.magnumActiveButton");
    app.run("settle");
    auto t = app.trace();
    // The belt answers a buckle beside it with its active call; the insert cuts it at once.
    EXPECT_TRUE(t.hasInOrder({"sound magnumActiveSound", "stopall", "sound magnumSetSound"})) << t.str();
    // A sound that plays to its end leaves an "end" line. After settle its absence shows that the
    // active call was cut and did not merely finish early.
    EXPECT_FALSE(t.has("end magnumActiveSound"));
}

// The frame follows the page and not the slot's name: magnumSP is shown on magnum and therefore
// lands on magnumIndriver.
TEST(RackInsert, MagnumSPGoesToTheMagnumInDriverFrameWithTheLampGreen)
{
    RackApp app;
    app.steps("show right magnumSP magnum\ntap buckleListRight.magnumRB");
    EXPECT_EQ(app.label(false), "magnumIndriver");
    EXPECT_EQ(app.find(false, "magnumRB.lightBuckle")->frameLabel(), "green");
    EXPECT_TRUE(app.trace().has("sound " + std::string(app.slot(false).setSound.name())));
}

// No settle is run before the check, so the led must turn with the insert itself and not wait for
// the set sound to end.
TEST(RackInsert, TheBoostLedTurnsGreenAfterTheSetSoundStarts)
{
    RackApp app;
    app.steps("show left boost");
    app.clearTrace();
    app.run("tap buckleListLeft.boostRB");
    EXPECT_TRUE(app.trace().hasInOrder(
        {"goto " + kLeft + " boostIndriver", "sound boostSetSound", "goto " + kLeft + ".boostRB.led green"}))
        << app.trace().str();
}

// gigantMagnum shares part of its name with magnum but not its clip layout. Code that treats the
// two alike would look up a lamp and a rotate button that are not there.
TEST(RackInsert, AGigantBuckleGoesToItsOwnInDriverFrameAndHasOnlyThePlainPress)
{
    RackApp app;
    app.steps("show left gigantMagnum gigantMagnum\ntap buckleListLeft.gigantMagnumRB");
    EXPECT_EQ(app.label(true), "gigantMagnumIndriver");
    // find gives null for a child that does not exist, so this checks the clip's structure and not
    // whether the lamp is lit.
    EXPECT_EQ(app.find(true, "gigantMagnumRB.lightBuckle"), nullptr);
    EXPECT_EQ(app.find(true, "gigantMagnumRB.magnumRotateActiveButton"), nullptr);
}

// The baseline for the exception tested next: with a fan-made IX in the belt, an ordinary buckle
// such as kuuga still stops every sound.
TEST(RackInsert, InsertingAnOrdinaryBuckleStopsAFanmadeIXToo)
{
    RackApp app;
    app.steps("show left fanmade8 boost9\ntap buckleListLeft.boost9RB");
    // Lets the first buckle's set sound finish, so its standby loop is what plays when the second
    // buckle arrives.
    app.run("settle");
    app.clearTrace();
    app.steps("show right kuuga kuuga\ntap buckleListRight.kuugaRB");
    EXPECT_TRUE(app.trace().has("stopall"));
}

// Beside a fan-made IX buckle the IX pages, and the right rack's boostGold3, stop only the
// standby loops.
TEST(RackInsert, FanmadeIXRuleOnTheIXPagesAndTheRightBoostGold3)
{
    struct Case {
        bool left;
        const char* key;
        const char* page;
        // True where the insert must stop the standby loop by itself and write no stopall, so that
        // other sounds go on.
        bool sparesOtherSounds;
    };
    // boostGold3 appears twice because the side matters: it spares other sounds on the right but
    // not on the left. boostX3 on the right shows that this does not extend to its neighbours.
    const Case cases[] = {
        {false, "fanmade10", "boostX9", true},
        {true, "boostGold9", "boostGold9", true},
        {false, "boostGold3", "boostGold3", true},
        {true, "boostGold3", "boostGold3", false},
        {false, "boostX3", "boostX3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left " : "right ") + c.key);
        RackApp app;
        // The fan-made IX in the other slot with its standby loop, and another sound playing.
        app.steps("show " + side(!c.left) + " fanmade8 boost9\ntap " + RackApp::rackName(!c.left) + ".boost9RB");
        app.run("settle");
        // A precondition: without a running loop the later check for a stopped loop would have
        // nothing to observe.
        ASSERT_TRUE(app.trace().has("loop ")) << app.trace().str();
        // Stands for a sound outside the standby loops. It is started before the trace is cleared,
        // so it does not count among the effects of the tap.
        app.shell().commonSound("boost9Active2Sound").play();
        app.steps("show " + side(c.left) + " " + std::string(c.key) + " " + std::string(c.page));
        app.clearTrace();
        app.run("tap " + RackApp::rackName(c.left) + "." + std::string(c.page) + "RB");
        auto t = app.trace();
        // The flag and stopall are opposites, so this one comparison covers both kinds of case.
        EXPECT_EQ(t.has("stopall"), !c.sparesOtherSounds) << t.str();
        if (c.sparesOtherSounds) {
            // The space keeps "stopall" from matching; only the stop of a single sound counts.
            EXPECT_TRUE(t.has("stop ")) << "the standby loop stops\n" << t.str();
        }
        EXPECT_EQ(app.label(c.left), std::string(c.page) + "Indriver");
    }
}

// What the other slot holds decides the lazer's set sound. Alone it plays lazerNoneItemSetSound,
// and no loop follows even after settle.
TEST(RackInsert, LazerWithoutBoostTwoGoesInOnItsOwnSetSoundWithoutALoop)
{
    RackApp app;
    app.steps("show left lazer lazer\ntap buckleListLeft.lazerRB");
    app.run("settle");
    // The trace is not cleared here, so the checks for absent lines cover the whole run, including
    // the showing of the buckle.
    auto t = app.trace();
    EXPECT_EQ(app.label(true), "lazerIndriver");
    EXPECT_TRUE(app.slot(true).indriver);
    EXPECT_TRUE(t.has("sound lazerNoneItemSetSound"));
    EXPECT_FALSE(t.has("sound lazerSetSound"));
    EXPECT_FALSE(t.has("loop"));
    EXPECT_EQ(app.shell().at("selectBuckleLeft").frameLabel(), "active");
}

// boost2 is shown but never tapped in, so its presence in the slot is enough to change the lazer's
// sound; it need not be in the belt.
TEST(RackInsert, LazerBesideBoostTwoPlaysItsSetSoundAndStandbyLoop)
{
    RackApp app;
    app.steps("show right boost2");
    app.steps("show left lazer lazer\ntap buckleListLeft.lazerRB");
    app.run("settle");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"sound lazerSetSound", "loop lazerLoopSound"})) << t.str();
    EXPECT_FALSE(t.has("sound lazerNoneItemSetSound"));
}

// The lever and the press button both have animations of their own, so a playfrom line would
// reveal that the tap was also taken as a press.
TEST(RackInsert, LazerControlsBeforeTheInsertOnlyInsert)
{
    for (const char* control : {"leverButton", "activeButtonOver"}) {
        SCOPED_TRACE(control);
        RackApp app;
        app.steps("show right lazer");
        app.clearTrace();
        app.run("tap buckleListRight." + std::string("lazerRB.") + control);
        EXPECT_EQ(app.label(false), "lazerIndriver");
        EXPECT_FALSE(app.trace().has("playfrom"));
    }
}

// One buckle that occupies both slots. A tap on either half must set both indriver flags, while a
// single rack draws the result.
TEST(RackInsert, PlosionRageEitherHalfPutsBothSlotsInTheBelt)
{
    for (const char* half : {"plosionrageLeftRB", "plosionrageRightRB"}) {
        SCOPED_TRACE(half);
        RackApp app;
        // Both slots are filled by hand because "page" only moves the rack and leaves the records
        // as they are.
        ASSERT_TRUE(app.shell().findInArray("plosionrage", true));
        ASSERT_TRUE(app.shell().findInArray("plosionrage", false));
        app.steps("page left plosionrage");
        app.clearTrace();
        app.run("tap buckleListLeft." + std::string(half));
        app.run("settle");
        EXPECT_EQ(app.label(true), "plosionrageIndriver");
        // The right rack shows nothing although its slot is in the belt, since the left rack draws
        // the whole buckle.
        EXPECT_EQ(app.label(false), "none");
        EXPECT_TRUE(app.slot(true).indriver);
        EXPECT_TRUE(app.slot(false).indriver);
        // The halves are replaced by one new clip on the in-driver frame, so a pointer to a half
        // must not be kept across the insert.
        EXPECT_NE(app.find(true, "plosionrageSuperRB"), nullptr);
        EXPECT_EQ(app.find(true, "plosionrageLeftRB"), nullptr);
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound plosionrageSetSound", "loop plosionrageLoopSound"}))
            << app.trace().str();
        EXPECT_EQ(app.shell().at("revolveOn").frameLabel(), "none");
        EXPECT_EQ(app.shell().at("selectBuckleLeft").frameLabel(), "active");
        EXPECT_EQ(app.shell().at("selectBuckleRight").frameLabel(), "active");
    }
}

// The led is lit before the rack changes frame, unlike the boost led, which turns after the set
// sound starts. The active sound takes the place of a set sound.
TEST(RackInsert, JyamatoLightsItsLedAndGoesIn)
{
    RackApp app;
    app.steps("show left jyamato");
    app.clearTrace();
    app.run("tap buckleListLeft.jyamatoActiveButton");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"stopall", "playfrom " + kLeft + ".jyamatoRB.jyamatoLed active",
                              "goto " + kLeft + " jyamatoIndriver", "sound jyamatoActiveSound"}))
        << t.str();
    EXPECT_TRUE(app.slot(true).indriver);
}

// The insert alone leads to the transformation, with no press. The active sound is expected twice:
// once from the insert, then again after a second stopall, followed by the henshin sound.
TEST(RackInsert, JyamatoTransformsAtOnceWithoutAStandbyLoop)
{
    RackApp app;
    app.steps("show left jyamato jyamato\ntap buckleListLeft.jyamatoRB");
    app.run("settle");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"sound jyamatoActiveSound", "stopall", "sound jyamatoActiveSound",
                              "sound jyamatoHenshinSound"}))
        << t.str();
    EXPECT_FALSE(t.has("loop"));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
}

// Pushed in beside a buckle already in the belt, the jyamato still henshins alone: no dual-on.
TEST(RackInsert, JyamatoBesideABuckleInTheBeltHenshinsAlone)
{
    RackApp app;
    app.steps("show left ninja ninja\ntap buckleListLeft.ninjaRB");
    app.run("settle");
    ASSERT_TRUE(app.slot(true).indriver);
    app.clearTrace();
    app.steps("show right jyamato jyamato\ntap buckleListRight.jyamatoRB");
    app.run("settle");
    auto t = app.trace();
    // Compares the complete list, loops included, so an extra dual-on call or a standby loop would
    // fail here, which an in-order check would let pass.
    EXPECT_EQ(t.soundsStarted(), (std::vector<std::string>{"sound jyamatoActiveSound", "sound jyamatoActiveSound",
                                                           "sound jyamatoHenshinSound"}))
        << t.str();
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    EXPECT_TRUE(app.noErrors()) << t.str();
}

// As with the lazer, the other slot chooses the sounds: a boost on the left, merely shown,
// switches both the set sound and the loop to their creation versions.
TEST(RackInsert, PoweredBuilderPlaysItsOwnSetSoundAndLoopOutsideTheStandbyList)
{
    struct Case {
        bool withBoost;
        const char* set;
        const char* loop;
    };
    for (const Case& c : {Case{false, "poweredBuilderSetSound", "poweredBuilderLoopSound"},
                          Case{true, "poweredBuilderSetCreationSound", "poweredBuilderLoopCreationSound"}}) {
        SCOPED_TRACE(c.set);
        RackApp app;
        if (c.withBoost)
            app.steps("show left boost");
        app.steps("show right poweredBuilder poweredBuilder\ntap buckleListRight.poweredBuilderRB");
        app.run("settle");
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"stopall", std::string("sound ") + c.set, std::string("loop ") + c.loop}))
            << t.str();
        // Bites only in the boost case; without the boost this very sound is the expected one, so
        // the condition is false by design there.
        EXPECT_FALSE(t.has("sound poweredBuilderSetSound") && c.withBoost);
        EXPECT_TRUE(app.slot(false).indriver);
        EXPECT_EQ(app.label(false), "poweredBuilderIndriver");
        // The loop has to be playing and yet not be in this list, so code that goes through the
        // list to find standby loops will not meet it.
        EXPECT_TRUE(app.shell().soundLoopArray().empty());
    }
}

// With the other slot empty the buckle plays buckleInsertSound, not a sound named after its key,
// and then waits on the same loop as ninja.
TEST(RackInsert, ALoneBujinGoesInWithTheDefaultStandbyLoop)
{
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        RackApp app;
        app.steps("show " + side(left) + " bujin bujin\ntap " + RackApp::rackName(left) + ".bujinRB");
        app.run("settle");
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound buckleInsertSound", "loop loopDesireSound"}))
            << app.trace().str();
        EXPECT_EQ(app.label(left), "bujinIndriver");
        EXPECT_TRUE(app.slot(left).indriver);
    }
}

// The same left buckle as above, but bujin2 in the right slot makes it half of a pair, and the
// insert sound must then stay out.
TEST(RackInsert, TheBujinPairsLeftHalfGoesInWithoutASoundOfItsOwn)
{
    RackApp app;
    app.steps("show left bujin");
    ASSERT_TRUE(app.shell().findInArray("bujin2", false));
    app.clearTrace();
    app.run("tap buckleListLeft.bujinRB");
    EXPECT_TRUE(app.slot(true).indriver);
    EXPECT_EQ(app.label(true), "bujinIndriver");
    EXPECT_FALSE(app.trace().has("sound buckleInsertSound"));
}

// Calls the rack directly instead of tapping. The push stops the sounds and puts the half in but
// starts no sound itself.
TEST(RackInsert, PushBujinToDriverPutsTheLeftHalfInOnce)
{
    RackApp app;
    app.steps("show left bujin");
    // The cast to a reference throws std::bad_cast if the rack is of another class, so no null
    // check is needed.
    auto& rack = dynamic_cast<BuckleRack&>(app.rack(true));
    app.clearTrace();
    app.event([&] { rack.pushBujinToDriver(); });
    EXPECT_TRUE(app.slot(true).indriver);
    EXPECT_EQ(app.label(true), "bujinIndriver");
    EXPECT_TRUE(app.trace().has("stopall"));
    EXPECT_FALSE(app.trace().has("sound"));

    // Done: neither a second push nor a tap on the half does anything more.
    app.clearTrace();
    // The push and the tap share one "already in" state: having gone in by the push, the half must
    // ignore both.
    app.event([&] { rack.pushBujinToDriver(); });
    app.run("tap buckleListLeft.bujinRB");
    EXPECT_FALSE(app.trace().has("stopall"));
}

// The loop depends on the set sound reaching its end, while the flag is set at the tap. A stop in
// between therefore loses the loop but does not take the buckle out.
TEST(RackInsert, AGlobalStopDuringTheSetSoundLeavesTheBuckleInWithoutALoop)
{
    RackApp app;
    app.steps("show left kuuga kuuga\ntap buckleListLeft.kuugaRB");
    // A short wait instead of settle, so that the stop falls within the set sound.
    app.run("wait 50");
    app.shell().stopAllSounds();
    app.run("settle");
    EXPECT_FALSE(app.trace().has("loop"));
    EXPECT_TRUE(app.slot(true).indriver);
}

}  // namespace
}  // namespace bs::test

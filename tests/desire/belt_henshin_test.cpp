// Presses outside the boost family: single henshin, dual-on, and when the belt transforms.
#include "belt_fixture.h"

namespace bs::test {
namespace {

// The trace line for a global stop. Each scenario's list opens with it because a press silences
// whatever is sounding, such as the standby loop, before its own first sound. Further on it marks
// a second press, a stop step, or a chain that stops everything between its own sounds, as
// CannonBesideJet does.
const std::string S = "stopall";

// Each row of the table below becomes a test of its own, and runScenario builds a new BeltFixture
// for it, so no slot, flag or trace line carries over from one row to the next.
class BeltHenshin : public ::testing::TestWithParam<BeltScenario> {};
// The recorded sounds are compared as a whole list, so an extra, missing or reordered sound fails
// the row, whereas the flags string checks only the names it mentions. A row that leaves out count
// or an active flag therefore says nothing about it.
TEST_P(BeltHenshin, PlaysItsChain) { runScenario(GetParam()); }

// Rows put mark after their setup steps, so set sounds and the standby loop stay out of the list.
// The row names reach gtest through scenarioName, so they must be unique and keep to letters and
// digits. In DualOnWithCombination magnum is left and boost right: a left press gives
// magnumActiveSound, dualOnSound, then magnumAndBoostSound, and count ends at 0.
// PressDuringDualOnStartsHenshinAgain and PressDuringCombinationFinishes pin a boundary: the same
// second press restarts the chain while dualOnSound plays, but leads to the finish once
// magnumAndBoostSound has begun.
INSTANTIATE_TEST_SUITE_P(
    Desire, BeltHenshin,
    ::testing::Values(
        BeltScenario{"SingleWithReadyFight", "fill left ninja\npush left\nsettle\nmark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", "sound ninjaHenshinSound", "sound ninjaReadyFightSound"},
                     "isHenshin=true L.active=false"},
        BeltScenario{"MagnumSPHasNoReadyFight", "fill left magnumSP\npush left\nsettle\n"
                                                "mark\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", "sound magnumSPHenshinSound"}, "isHenshin=true"},
        BeltScenario{"LegendSingle", "fill right kuuga\npush right\nsettle\nmark\nbelt press right\nsettle",
                     {S, "sound legendActiveSound", "sound kuugaHenshinSound", "sound otherReadyFightSound"},
                     "isHenshin=true"},
        BeltScenario{"LazerAloneTransformsWithoutACall",
                     "fill left lazer\npush left\nsettle\n"
                     "mark\nbelt press left\nsettle", {S, "sound lazerActiveSound"},
                     "isHenshin=true"},
        BeltScenario{"DualOnWithCombination", "fill left magnum\nfill right boost\npush left\nsettle\npush right\n"
                                              "settle\n"
                                              "mark\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", "sound dualOnSound", "sound magnumAndBoostSound"},
                     "isHenshin=true count=0 L.active=false R.active=false"},
        BeltScenario{"GigantCombinesLikeItsBase", "fill left gigantBreaker\nfill right boost\npush left\nsettle\n"
                                                  "push right\nsettle\n"
                                                  "mark\nbelt press left\nsettle",
                     {S, "sound zombieActiveSound", "sound dualOnSound", "sound zombieAndBoostSound"},
                     "isHenshin=true"},
        BeltScenario{"DualOnWithoutCombination", "fill left ninja\nfill right kuuga\npush left\nsettle\npush right\n"
                                                 "settle\n"
                                                 "mark\nbelt press right\nsettle",
                     {S, "sound legendActiveSound", "sound dualOnSound", "sound ninjaHenshinSound",
                      "sound kuugaHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"OnenessHenshinsAloneBesideAnother", "fill left oneness\nfill right ninja\npush left\nsettle\n"
                                                          "push right\nsettle\n"
                                                          "mark\nbelt press left\nsettle",
                     {S, "sound onenessActiveSound", "sound onenessHenshinSound"}, "isHenshin=true"},
        BeltScenario{"TwoPlosionRageHenshinOnce", "fill left plosionrage\nfill right plosionrage\npush left\nsettle\n"
                                                  "push right\nsettle\n"
                                                  "mark\nbelt press left\nsettle",
                     {S, "sound plosionrageActiveSound", "sound plosionrageHenshinSound"}, "isHenshin=true"},
        BeltScenario{"BesidePoweredBuilderOnlyActive", "fill left ninja\nfill right poweredBuilder\npush left\n"
                                                       "settle\npush right\nsettle\n"
                                                       "mark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false count=0 L.active=false"},
        BeltScenario{"BesideFeverslotOnlyActive", "fill left feverslot\nfill right ninja\npush left\nsettle\n"
                                                  "push right\nsettle\n"
                                                  "mark\nbelt press right\nsettle",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false"},
        BeltScenario{"BesideFanmadeIXOnlyActive", "fill left ninja\nfill right fanmade10\npush left\nsettle\n"
                                                  "push right\nsettle\n"
                                                  "mark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false"},
        BeltScenario{"LazerBesideBoost2", "fill left lazer\nfill right boost2\npush left\nsettle\npush right\n"
                                          "settle\n"
                                          "mark\nbelt press left\nsettle",
                     {S, "sound lazerActiveSound", "sound boostTwoAndLazerSound"}, "isHenshin=true"},
        BeltScenario{"LazerBesideOtherOnlyActive", "fill left ninja\nfill right lazer\npush left\nsettle\n"
                                                   "push right\nsettle\n"
                                                   "mark\nbelt press right\nsettle",
                     {S, "sound lazerActiveSound"}, "isHenshin=false"},
        BeltScenario{"JetBesideCannonOnlyActive", "fill left jet\nfill right cannon\npush left\nsettle\npush right\n"
                                                  "settle\n"
                                                  "mark\nbelt press left\nsettle",
                     {S, "sound specialActiveSound"}, "isHenshin=false"},
        BeltScenario{"CannonBesideJet", "fill left jet\nfill right cannon\npush left\nsettle\npush right\nsettle\n"
                                        "mark\nbelt press right\nsettle",
                     {S, "sound commandCannonActiveSound", S, "sound commandCannonHenshinSound"},
                     "isHenshin=true count=0 R.active=false"},
        BeltScenario{"NotInTheDriverOnlyActive", "fill left magnum\nsettle\n"
                                                 "mark\nbelt press left\nsettle", {S, "sound magnumActiveSound"},
                     "isHenshin=false L.active=false"},
        BeltScenario{"EmptiedSlotPlaysNothing", "fill left magnum\nsettle\nclear left\n"
                                                "mark\nbelt press left\nsettle", {S}, "isHenshin=false"},
        BeltScenario{"PickedBuckleBesideIsDropped", "fill left ninja\npush left\nsettle\nfill right kuuga\n"
                                                    "mark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", "sound ninjaHenshinSound", "sound ninjaReadyFightSound"},
                     "isHenshin=true R.name=none R.henshinSound=none"},
        BeltScenario{"QuickSecondPressRestartsSingle", "fill left ninja\npush left\nsettle\n"
                                                       "mark\nbelt press left\nwait 50\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaActiveSound", "sound ninjaHenshinSound",
                      "sound ninjaReadyFightSound"},
                     "isHenshin=true"},
        BeltScenario{"PressAfterHenshinFinishes", "fill left ninja\npush left\nsettle\nbelt press left\nsettle\n"
                                                  "mark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"PressDuringDualOnStartsHenshinAgain",
                     "fill left magnum\nfill right boost\npush left\nsettle\npush right\nsettle\n"
                     "mark\nbelt press left\nuntil sound dualOnSound\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", "sound dualOnSound", S, "sound magnumActiveSound",
                      "sound dualOnSound", "sound magnumAndBoostSound"},
                     "isHenshin=true"},
        BeltScenario{"PressDuringCombinationFinishes",
                     "fill left magnum\nfill right boost\npush left\nsettle\npush right\nsettle\n"
                     "mark\nbelt press left\nuntil sound magnumAndBoostSound\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", "sound dualOnSound", "sound magnumAndBoostSound", S,
                      "sound magnumActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"StopDuringDualOnLeavesBeltUntransformed",
                     "fill left magnum\nfill right boost\npush left\nsettle\npush right\nsettle\n"
                     "mark\nbelt press left\nuntil sound dualOnSound\nstop\nsettle",
                     {S, "sound magnumActiveSound", "sound dualOnSound", S}, "isHenshin=false"},
        BeltScenario{"StopDuringActiveKeepsActiveSet", "fill left ninja\npush left\nsettle\n"
                                                       "mark\nbelt press left\nwait 50\nstop\nsettle",
                     {S, "sound ninjaActiveSound", S}, "isHenshin=false L.active=true"},
        BeltScenario{"OtherSlotStillActiveSkipsTheCall", "fill left oneness\nfill right shinobi\npush left\nsettle\n"
                                                         "push right\nsettle\n"
                                                         "mark\nbelt press left\nwait 50\nbelt press right\nsettle",
                     {S, "sound onenessActiveSound", S, "sound shinobiActiveSound"},
                     "isHenshin=true L.active=true R.active=false"}),
    scenarioName);

// isHenshin is written at one exact step of each chain; probe it on both sides of that step.
TEST(BeltHenshinTiming, SingleTransformsWhenTheActiveSoundEnds)
{
    BeltFixture f;
    // The script ends in until rather than settle so that the chain is held with ninjaActiveSound
    // still playing; settle would run on past the step under test and isHenshin would already be
    // true.
    f.steps("fill left ninja\npush left\nsettle\nbelt press left\nuntil sound ninjaActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    EXPECT_EQ(f.flag("L.active"), "true");
    // Running only to this end line, not to the end of the chain, shows that the transform does
    // not wait for ninjaHenshinSound or ninjaReadyFightSound. The slot's active flag has dropped
    // by the same point.
    f.until("end ninjaActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
    EXPECT_EQ(f.flag("L.active"), "false");
}

TEST(BeltHenshinTiming, OrdinaryDualOnTransformsWhenDualOnSoundEnds)
{
    BeltFixture f;
    // With two buckles that transform together the flag comes one sound later than for a single
    // one: magnumActiveSound is over when dualOnSound starts, yet isHenshin is still false. That
    // gap is why a second press or a stop during dualOnSound finds the belt untransformed in the
    // table above.
    f.steps("fill left magnum\nfill right boost\npush left\nsettle\npush right\nsettle\nbelt press left\n"
            "until sound dualOnSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    f.until("end dualOnSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

TEST(BeltHenshinTiming, CannonTransformsAtThePress)
{
    BeltFixture f;
    // No until or settle follows the press, so the flag is read before the script waits for any
    // sound, where ninja alone has to get through its active sound first. The pressed side
    // matters: with the same two buckles in the belt, the table shows a press on the jet leaving
    // isHenshin false.
    f.steps("fill left jet\nfill right cannon\npush left\nsettle\npush right\nsettle\nbelt press right");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

TEST(BeltHenshinTiming, LazerBesideBoost2TransformsWhenItsActiveSoundEnds)
{
    BeltFixture f;
    // Both buckles are in the belt, but this chain has no dualOnSound, so the flag hangs on
    // lazerActiveSound, the first sound after the press. It does not wait for
    // boostTwoAndLazerSound to finish.
    f.steps("fill left lazer\nfill right boost2\npush left\nsettle\npush right\nsettle\nbelt press left\n"
            "until sound lazerActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    f.until("end lazerActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

// The dropped buckle's rack and the selector that shows it go to "none"; while the belt is
// turned that selector is the one on the other side.
TEST(BeltHenshinDrop, DropsTheBuckleBesideTheBeltOnItsOwnSide)
{
    struct Case {
        const char* steps;
        const char* rack;
        const char* selector;
    };
    // The first two cases mirror each other: the pushed buckle stays, and kuuga, picked on the
    // other side but not pushed in, is dropped. The third repeats the first with a turn before the
    // press. Kuuga still sits in the right slot and its rack is still buckleListRight, but the
    // selector to clear is now selectBuckleLeft.
    for (const Case& c : {Case{"fill left ninja\npush left\nsettle\nfill right kuuga\n"
                               "mark\nbelt press left", "areaDesireDriver.buckleListRight", "selectBuckleRight"},
                          Case{"fill right ninja\npush right\nsettle\nfill left kuuga\n"
                               "mark\nbelt press right", "areaDesireDriver.buckleListLeft", "selectBuckleLeft"},
                          Case{"fill left ninja\npush left\nsettle\nfill right kuuga\nturn\n"
                               "mark\nbelt press left", "areaDesireDriver.buckleListRight",
                               "selectBuckleLeft"}}) {
        BeltFixture f;
        f.steps(c.steps);
        SCOPED_TRACE(c.steps);
        EXPECT_TRUE(f.app.trace().has(std::string("goto ") + c.rack + " none")) << f.app.trace().str();
        EXPECT_TRUE(f.app.trace().has(std::string("goto ") + c.selector + " none")) << f.app.trace().str();
        // The text matches the goto lines of both selectors, so a count of 1 means the other
        // selector, the one for the pushed buckle, was not sent anywhere.
        EXPECT_EQ(f.app.trace().count("goto selectBuckle"), 1u);
        // Comparing the two bools with != holds only when exactly one slot is empty, so the test
        // fails both if kuuga survives and if the pushed ninja is lost with it.
        EXPECT_TRUE(f.member().buckleLeft.empty() != f.member().buckleRight.empty());
    }
}

// The drop sends only the racks and one selector: the revolve-on button keeps the look the last
// refresh gave it, yet a turn is accepted since no named slot is left outside the belt.
TEST(BeltHenshinDrop, RevolveOnKeepsItsDisabledLookButTurns)
{
    BeltFixture f;
    f.steps("fill left ninja\npush left\nsettle\nfill right kuuga");
    // Refreshed by hand while kuuga is named but not pushed in, the state that disables the
    // revolve-on button. The check after it is an ASSERT, since a button that did not read disable
    // here would make the later comparison meaningless.
    f.app.shell().setArrowForSelectBuckleLeftAndRight();
    ASSERT_EQ(f.app.shell().at("revolveOn").frameLabel(), "disable");
    f.steps("belt press left");
    // The press must have emptied the right slot before the look is compared; otherwise disable
    // would simply be the right look for a kuuga still waiting outside the belt, not a leftover.
    ASSERT_TRUE(f.member().buckleRight.empty());
    EXPECT_EQ(f.app.shell().at("revolveOn").frameLabel(), "disable");
    // The tap goes through the button itself, so it shows that the disable label still on display
    // does not block the turn. Rotation and isRevolveon are read after settle.
    f.app.run("tap revolveOn\nsettle");
    EXPECT_TRUE(f.member().isRevolveon);
    EXPECT_EQ(f.belt().rotation(), 180);
    EXPECT_EQ(f.app.shell().at("revolveOn").frameLabel(), "none") << "the turn's refresh";
}

}  // namespace
}  // namespace bs::test

// Presses outside the boost family: single henshin, dual-on, and when the belt transforms.
#include "belt_fixture.h"

namespace bs::test {
namespace {

const std::string S = "stopall";

class BeltHenshin : public ::testing::TestWithParam<BeltScenario> {};
TEST_P(BeltHenshin, PlaysItsChain) { runScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Desire, BeltHenshin,
    ::testing::Values(
        BeltScenario{"SingleWithReadyFight", "L=ninja inL s | pL s",
                     {S, "sound ninjaActiveSound", "sound ninjaHenshinSound", "sound ninjaReadyFightSound"},
                     "isHenshin=true L.active=false"},
        BeltScenario{"MagnumSPHasNoReadyFight", "L=magnumSP inL s | pL s",
                     {S, "sound magnumActiveSound", "sound magnumSPHenshinSound"}, "isHenshin=true"},
        BeltScenario{"LegendSingle", "R=kuuga inR s | pR s",
                     {S, "sound legendActiveSound", "sound kuugaHenshinSound", "sound otherReadyFightSound"},
                     "isHenshin=true"},
        BeltScenario{"LazerAloneTransformsWithoutACall", "L=lazer inL s | pL s", {S, "sound lazerActiveSound"},
                     "isHenshin=true"},
        BeltScenario{"DualOnWithCombination", "L=magnum R=boost inL s inR s | pL s",
                     {S, "sound magnumActiveSound", "sound dualOnSound", "sound magnumAndBoostSound"},
                     "isHenshin=true count=0 L.active=false R.active=false"},
        BeltScenario{"GigantCombinesLikeItsBase", "L=gigantBreaker R=boost inL s inR s | pL s",
                     {S, "sound zombieActiveSound", "sound dualOnSound", "sound zombieAndBoostSound"},
                     "isHenshin=true"},
        BeltScenario{"DualOnWithoutCombination", "L=ninja R=kuuga inL s inR s | pR s",
                     {S, "sound legendActiveSound", "sound dualOnSound", "sound ninjaHenshinSound",
                      "sound kuugaHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"OnenessHenshinsAloneBesideAnother", "L=oneness R=ninja inL s inR s | pL s",
                     {S, "sound onenessActiveSound", "sound onenessHenshinSound"}, "isHenshin=true"},
        BeltScenario{"TwoPlosionRageHenshinOnce", "L=plosionrage R=plosionrage inL s inR s | pL s",
                     {S, "sound plosionrageActiveSound", "sound plosionrageHenshinSound"}, "isHenshin=true"},
        BeltScenario{"BesidePoweredBuilderOnlyActive", "L=ninja R=poweredBuilder inL s inR s | pL s",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false count=0 L.active=false"},
        BeltScenario{"BesideFeverslotOnlyActive", "L=feverslot R=ninja inL s inR s | pR s",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false"},
        BeltScenario{"BesideFanmadeIXOnlyActive", "L=ninja R=fanmade10 inL s inR s | pL s",
                     {S, "sound ninjaActiveSound"}, "isHenshin=false"},
        BeltScenario{"LazerBesideBoost2", "L=lazer R=boost2 inL s inR s | pL s",
                     {S, "sound lazerActiveSound", "sound boostTwoAndLazerSound"}, "isHenshin=true"},
        BeltScenario{"LazerBesideOtherOnlyActive", "L=ninja R=lazer inL s inR s | pR s",
                     {S, "sound lazerActiveSound"}, "isHenshin=false"},
        BeltScenario{"JetBesideCannonOnlyActive", "L=jet R=cannon inL s inR s | pL s",
                     {S, "sound specialActiveSound"}, "isHenshin=false"},
        BeltScenario{"CannonBesideJet", "L=jet R=cannon inL s inR s | pR s",
                     {S, "sound commandCannonActiveSound", S, "sound commandCannonHenshinSound"},
                     "isHenshin=true count=0 R.active=false"},
        BeltScenario{"NotInTheDriverOnlyActive", "L=magnum s | pL s", {S, "sound magnumActiveSound"},
                     "isHenshin=false L.active=false"},
        BeltScenario{"EmptiedSlotPlaysNothing", "L=magnum s clearL | pL s", {S}, "isHenshin=false"},
        BeltScenario{"PickedBuckleBesideIsDropped", "L=ninja inL s R=kuuga | pL s",
                     {S, "sound ninjaActiveSound", "sound ninjaHenshinSound", "sound ninjaReadyFightSound"},
                     "isHenshin=true R.name=none R.henshinSound=none"},
        BeltScenario{"QuickSecondPressRestartsSingle", "L=ninja inL s | pL w50 pL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaActiveSound", "sound ninjaHenshinSound",
                      "sound ninjaReadyFightSound"},
                     "isHenshin=true"},
        BeltScenario{"PressAfterHenshinFinishes", "L=ninja inL s pL s | pL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"PressDuringDualOnStartsHenshinAgain",
                     "L=magnum R=boost inL s inR s | pL until:sound_dualOnSound pL s",
                     {S, "sound magnumActiveSound", "sound dualOnSound", S, "sound magnumActiveSound",
                      "sound dualOnSound", "sound magnumAndBoostSound"},
                     "isHenshin=true"},
        BeltScenario{"PressDuringCombinationFinishes",
                     "L=magnum R=boost inL s inR s | pL until:sound_magnumAndBoostSound pL s",
                     {S, "sound magnumActiveSound", "sound dualOnSound", "sound magnumAndBoostSound", S,
                      "sound magnumActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"StopDuringDualOnLeavesBeltUntransformed",
                     "L=magnum R=boost inL s inR s | pL until:sound_dualOnSound stop s",
                     {S, "sound magnumActiveSound", "sound dualOnSound", S}, "isHenshin=false"},
        BeltScenario{"StopDuringActiveKeepsActiveSet", "L=ninja inL s | pL w50 stop s",
                     {S, "sound ninjaActiveSound", S}, "isHenshin=false L.active=true"},
        BeltScenario{"OtherSlotStillActiveSkipsTheCall", "L=oneness R=shinobi inL s inR s | pL w50 pR s",
                     {S, "sound onenessActiveSound", S, "sound shinobiActiveSound"},
                     "isHenshin=true L.active=true R.active=false"}),
    scenarioName);

// isHenshin is written at one exact step of each chain; probe it on both sides of that step.
TEST(BeltHenshinTiming, SingleTransformsWhenTheActiveSoundEnds)
{
    BeltFixture f;
    f.steps("L=ninja inL s pL until:sound_ninjaActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    EXPECT_EQ(f.flag("L.active"), "true");
    f.until("end ninjaActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
    EXPECT_EQ(f.flag("L.active"), "false");
}

TEST(BeltHenshinTiming, OrdinaryDualOnTransformsWhenDualOnSoundEnds)
{
    BeltFixture f;
    f.steps("L=magnum R=boost inL s inR s pL until:sound_dualOnSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    f.until("end dualOnSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

TEST(BeltHenshinTiming, CannonTransformsAtThePress)
{
    BeltFixture f;
    f.steps("L=jet R=cannon inL s inR s pR");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

TEST(BeltHenshinTiming, LazerBesideBoost2TransformsWhenItsActiveSoundEnds)
{
    BeltFixture f;
    f.steps("L=lazer R=boost2 inL s inR s pL until:sound_lazerActiveSound");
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
    for (const Case& c : {Case{"L=ninja inL s R=kuuga | pL", "areaDesireDriver.buckleListRight", "selectBuckleRight"},
                          Case{"R=ninja inR s L=kuuga | pR", "areaDesireDriver.buckleListLeft", "selectBuckleLeft"},
                          Case{"L=ninja inL s R=kuuga turn | pL", "areaDesireDriver.buckleListRight",
                               "selectBuckleLeft"}}) {
        BeltFixture f;
        f.steps(c.steps);
        SCOPED_TRACE(c.steps);
        EXPECT_TRUE(f.app.trace().has(std::string("goto ") + c.rack + " none")) << f.app.trace().str();
        EXPECT_TRUE(f.app.trace().has(std::string("goto ") + c.selector + " none")) << f.app.trace().str();
        EXPECT_EQ(f.app.trace().count("goto selectBuckle"), 1u);
        EXPECT_TRUE(f.member().buckleLeft.empty() != f.member().buckleRight.empty());
    }
}

// The drop sends only the racks and one selector: the revolve-on button keeps the look the last
// refresh gave it, yet a turn is accepted since no named slot is left outside the belt.
TEST(BeltHenshinDrop, RevolveOnKeepsItsDisabledLookButTurns)
{
    BeltFixture f;
    f.steps("L=ninja inL s R=kuuga");
    f.app.shell().setArrowForSelectBuckleLeftAndRight();
    ASSERT_EQ(f.app.shell().at("revolveOn").frameLabel(), "disable");
    f.steps("pL");
    ASSERT_TRUE(f.member().buckleRight.empty());
    EXPECT_EQ(f.app.shell().at("revolveOn").frameLabel(), "disable");
    f.app.run("tap revolveOn\nsettle");
    EXPECT_TRUE(f.member().isRevolveon);
    EXPECT_EQ(f.belt().rotation(), 180);
    EXPECT_EQ(f.app.shell().at("revolveOn").frameLabel(), "none") << "the turn's refresh";
}

}  // namespace
}  // namespace bs::test

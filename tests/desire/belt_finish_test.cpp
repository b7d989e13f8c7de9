// Finishes once the belt has transformed: single, pair, boost and Boost Time, IX.
#include "belt_fixture.h"

namespace bs::test {
namespace {

const std::string S = "stopall";

// Both in, transformed, Boost Time on.
#define BOOST_TIME_PAIR(left, right, boostSide) \
    "L=" left " R=" right " inL s inR s b" boostSide " s b" boostSide " w50 b" boostSide " s"

class BeltFinish : public ::testing::TestWithParam<BeltScenario> {};
TEST_P(BeltFinish, PlaysItsChain) { runScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Desire, BeltFinish,
    ::testing::Values(
        BeltScenario{"Single", "L=ninja inL s pL s | pL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"PairLeftSpeaksFirst", "L=magnum R=boost inL s inR s pL s | bR s",
                     {S, "sound boostActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"PairPressedOnTheOther", "L=magnum R=boost inL s inR s pL s | pL s",
                     {S, "sound magnumActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"Oneness", "L=oneness inL s pL s | pL s",
                     {S, "sound onenessActiveSound", S, "sound onenessFinishSound"}, "isHenshin=true"},
        BeltScenario{"CannonBesideJet", "L=jet R=cannon inL s inR s pR s | pR s",
                     {S, "sound commandCannonActiveSound", S, "sound commandCannonFinishSound"}, "isHenshin=true"},
        BeltScenario{"TwoPlosionRage", "L=plosionrage R=plosionrage inL s inR s pL s | pR s",
                     {S, "sound plosionrageActiveSound", S, "sound specialHyperSound", "sound specialHyperSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"GrandVictoryMagnumSPOnBoostPress", BOOST_TIME_PAIR("magnumSP", "boost", "R") " | bR s",
                     {S, "sound boostActiveSound", S, "sound magnumSPBoostGrandVictory"},
                     "isBoostTime=false count=0"},
        BeltScenario{"GrandVictoryMagnumSPOnItsOwnPress", BOOST_TIME_PAIR("magnumSP", "boost", "R") " | pL s",
                     {S, "sound magnumActiveSound", S, "sound magnumSPBoostGrandVictory"},
                     "isBoostTime=false count=0"},
        BeltScenario{"GrandVictoryZombieSP", BOOST_TIME_PAIR("boost", "zombieSP", "L") " | bL s",
                     {S, "sound boostActiveSound", S, "sound zombieSPBoostGrandVictory"}, "isBoostTime=false"},
        BeltScenario{"PairInBoostTime", BOOST_TIME_PAIR("ninja", "boost", "R") " | pL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", "sound boostFinishNameSound",
                      "sound boostGrandSound", "sound victorySound", "sound victoryFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"QuickSecondPressPairSkipsGrandVictory", BOOST_TIME_PAIR("magnumSP", "boost", "R") " | bR w50 bR s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound magnumFinishNameSound",
                      "sound boostFinishNameSound", "sound boostGrandSound", "sound victorySound",
                      "sound victoryFinishSound"},
                     "isBoostTime=false count=0"},
        BeltScenario{"LoneBoostInBoostTimeSinglePress", "L=boost inL s bL s bL w50 bL s | bL s",
                     {S, "sound boostActiveSound", S, "sound boostFinishNameSound", S, "sound boostGrandSound", S,
                      "sound strikeSound", S, "sound boostFinishSound"},
                     "isBoostTime=false isHenshin=true"},
        BeltScenario{"LoneBoostInBoostTimeQuickPress", "L=boost inL s bL s bL w50 bL s | bL w50 bL s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound boostFinishNameSound", S,
                      "sound boostGrandSound", S, "sound strikeSound", S, "sound boostFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"LoneBoostOutsideBoostTime", "L=boost inL s bL s | bL s",
                     {S, "sound boostActiveSound", S, "sound boostFinishNameSound", S, "sound strikeSound", S,
                      "sound boostFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"IXStrike", "L=boost3 R=boost9 inL s inR s bR s | bR s",
                     {S, "sound boost9ActiveSound", S, "sound boost9StrikeSound"}, "isBoostTime=false"},
        BeltScenario{"Boost9spStrike", "L=boost3sp R=boost9sp inL s inR s bR s | bR s",
                     {S, "sound boost9SPActiveSound", S, "sound boost9StrikeSound"}, "isBoostTime=false"},
        BeltScenario{"IXBoostTimeStart", "L=boost3 R=boostX9 inL s inR s bR s | bR w50 bR s",
                     {S, "sound boostX9ActiveSound", S, "sound boostX9Active2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"IXVictoryInBoostTimeSinglePress", "R=boost3 L=boostGold9 inL s inR s bL s bL w50 bL s | bL s",
                     {S, "sound doomtorviActiveSound", S, "sound doomtorviVictorySound"}, "isBoostTime=false"},
        BeltScenario{"IXVictoryInBoostTimeQuickPress", "L=boost3sp R=boost9sp inL s inR s bR s bR w50 bR s | bR w50 bR s",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPActive2Sound", "sound boost9SPVictorySound"},
                     "isBoostTime=false"},
        BeltScenario{"MarkIIIBesideIXFinishesAsAPair", "L=boost3 R=boost9 inL s inR s bR s | bL s",
                     {S, "sound boost3ActiveSound", S, "sound boostFinishNameSound", "sound specialHyperSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"StopDuringPairChainKeepsBoostTime",
                     BOOST_TIME_PAIR("ninja", "boost", "R") " | pL until:sound_boostFinishNameSound stop s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", "sound boostFinishNameSound", S},
                     "isBoostTime=true isHenshin=true"},
        BeltScenario{"BoostTakenOutInBoostTime", BOOST_TIME_PAIR("ninja", "boost", "R") " clearR | pL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isBoostTime=true isHenshin=true"},
        BeltScenario{"SlotEmptiedMidFinishEndsTheChain", "L=ninja inL s pL s | pL until:sound_ninjaActiveSound clearL s",
                     {S, "sound ninjaActiveSound", S}, "isHenshin=true"},
        BeltScenario{"SlotEmptiedDuringStrikeEndsTheChain", "L=ninja inL s pL s | pL until:sound_strikeSound clearL s",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S},
                     "isHenshin=true"},
        BeltScenario{"PressNotInTheDriverAfterHenshin", "L=ninja inL s pL s R=kuuga | pR s",
                     {S, "sound legendActiveSound", S, "sound kuugaFinishNameSound", S, "sound strikeSound", S,
                      "sound legendFinishSound"},
                     "isHenshin=true"}),
    scenarioName);

// The single boost chain reads Boost Time when its finish name ends; the pair chain clears it
// only when the second finish name ends.
TEST(BeltFinishTiming, PairChainClearsBoostTimeAfterTheSecondFinishName)
{
    BeltFixture f;
    f.steps(BOOST_TIME_PAIR("ninja", "boost", "R") " pL until:sound_boostFinishNameSound");
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    f.until("end boostFinishNameSound");
    EXPECT_EQ(f.flag("isBoostTime"), "false");
}

TEST(BeltFinishTiming, SingleBoostChainClearsBoostTimeWhenTheFinishNameEnds)
{
    BeltFixture f;
    f.steps("L=boost inL s bL s bL w50 bL s bL until:sound_boostFinishNameSound");
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    f.until("end boostFinishNameSound");
    EXPECT_EQ(f.flag("isBoostTime"), "false");
}

}  // namespace
}  // namespace bs::test

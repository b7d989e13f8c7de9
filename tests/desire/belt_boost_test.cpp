// Boost-family presses: the tap count, the boost henshin and dual-on, Boost Time.
#include "belt_fixture.h"

namespace bs::test {
namespace {

const std::string S = "stopall";

class BeltBoost : public ::testing::TestWithParam<BeltScenario> {};
TEST_P(BeltBoost, PlaysItsChain) { runScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Desire, BeltBoost,
    ::testing::Values(
        BeltScenario{"SinglePress", "L=boost inL s | bL s",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true isBoostTime=false count=0"},
        BeltScenario{"QuickSecondPressBeforeHenshin", "L=boost inL s | bL w50 bL s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", S, "sound boostHenshinSound",
                      "sound boostReadyFightSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"CutPressKeepsTheCount", "L=boost inL s bL w50 stop s | bL s",
                     {S, "sound boostActive2Sound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"BoostTime", "L=boost inL s bL s | bL w50 bL s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound boostTimeSound",
                      "loop boostTimeLoopSound"},
                     "isHenshin=true isBoostTime=true count=0"},
        BeltScenario{"BoostTimeBesideMagnumSP", "L=magnumSP R=boost inL s inR s bR s | bR w50 bR s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound",
                      "sound boostTimeMagnumBeforeLoopSound", "loop boostTimeSPLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostTimeBesideZombieSP", "L=boost R=zombieSP inL s inR s bL s | bL w50 bL s",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound",
                      "sound boostTimeZombieBeforeLoopSound", "loop boostTimeSPLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeMarkIIIStartsBoostTimeAsIX", "L=fanmade7 inL s bL s | bL w50 bL s",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound",
                      "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeX3StartsBoostTimeAsX9", "R=fanmade9 inR s bR s | bR w50 bR s",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeGold3StartsBoostTimeAsGold9", "L=fanmade11 inL s bL s | bL w50 bL s",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound", "sound doomtorvisBoostTimeSound",
                      "loop doomtorvisBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"Boost9StartsItsDynamicBoostTime", "L=boost9 inL s bL s | bL w50 bL s",
                     {S, "sound boost9ActiveSound", S, "sound boost9Active2Sound",
                      "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"Boost9spStartsItsOwnCallWithTheBoost9Loop", "R=boost9sp inR s bR s | bR w50 bR s",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPActive2Sound",
                      "sound boost9SPDynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostX9StartsItsBoostTime", "L=boostX9 inL s bL s | bL w50 bL s",
                     {S, "sound boostX9ActiveSound", S, "sound boostX9Active2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostGold9StartsItsBoostTime", "R=boostGold9 inR s bR s | bR w50 bR s",
                     {S, "sound doomtorviActiveSound", S, "sound doomtorviActive2Sound",
                      "sound doomtorvisBoostTimeSound", "loop doomtorvisBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BlockedBesideShinobi", "L=shinobi R=boost inL s inR s | bR s", {},
                     "isHenshin=false count=0"},
        BeltScenario{"BlockedBesideOneness", "L=boost R=oneness inL s inR s | bL s", {}, "count=0"},
        BeltScenario{"BlockedBesidePoweredBuilder", "L=poweredBuilder R=boost inL s inR s | bR w50 bR s", {},
                     "count=0"},
        BeltScenario{"BlockedBesideFeverslot", "L=boost R=feverslot inL s inR s | bL s", {}, "count=0"},
        BeltScenario{"MarkIIIBlockedBesideItsIX", "L=boost3 R=boost9 inL s inR s | bL s", {},
                     "isHenshin=false count=0"},
        BeltScenario{"Boost2BesideLazerStopsNothing", "L=lazer R=boost2 inL s inR s | bR w50 bR s",
                     {"sound boost2ActiveSound", "sound boostActive2Sound"}, "isHenshin=false count=0"},
        BeltScenario{"DualOnWithCombination", "L=ninja R=boost inL s inR s | bR s",
                     {S, "sound boostActiveSound", S, "sound dualOnSound", "sound ninjaAndBoostSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"DualOnWithoutCombination", "L=kuuga R=boost inL s inR s | bR s",
                     {S, "sound boostActiveSound", S, "sound dualOnSound", "sound kuugaHenshinSound",
                      "sound boostHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"IXHenshinsAloneBesideItsMarkIII", "L=boost3 R=boost9 inL s inR s | bR s",
                     {S, "sound boost9ActiveSound", S, "sound boost9HenshinSound"},
                     "isHenshin=true L.active=false R.active=false"},
        BeltScenario{"Boost9spHenshin", "L=boost3sp R=boost9sp inL s inR s | bR s",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPHenshinSound"}, "isHenshin=true"},
        BeltScenario{"FanmadeIXBesideStopsNothing", "L=fanmade8 R=boost inL s inR s | bR s",
                     {"sound boostActiveSound", "sound dualOnSound", "sound boost9HenshinSound",
                      "sound boostHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"PickedBuckleBesideIsDropped", "L=boost inL s R=ninja | bL s",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true R.name=none"},
        BeltScenario{"HenshinEndsBoostTime", "L=boost inL s bL s bL w50 bL s unhenshin | bL s",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true isBoostTime=false"}),
    scenarioName);

// The boost dual-on transforms the belt as "dualOnSound" starts, not when it ends.
TEST(BeltBoostTiming, BoostDualOnTransformsAtDualOnStart)
{
    BeltFixture f;
    f.steps("L=ninja R=boost inL s inR s bR until:sound_boostActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    f.until("sound dualOnSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

// A single boost henshin transforms when the active sound ends, before the henshin call.
TEST(BeltBoostTiming, SingleTransformsWhenTheActiveSoundEnds)
{
    BeltFixture f;
    f.steps("L=boost inL s bL until:sound_boostActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    EXPECT_EQ(f.flag("count"), "1");
    f.until("end boostActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
    EXPECT_EQ(f.flag("count"), "0");
}

// Boost Time is decided when the second active sound ends, not at the press.
TEST(BeltBoostTiming, BoostTimeStartsWhenTheSecondActiveSoundEnds)
{
    BeltFixture f;
    f.steps("L=boost inL s bL s bL w50 bL");
    EXPECT_EQ(f.flag("isBoostTime"), "false");
    EXPECT_EQ(f.flag("count"), "2");
    f.until("end boostActive2Sound");
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    EXPECT_EQ(f.flag("count"), "0");
}

}  // namespace
}  // namespace bs::test

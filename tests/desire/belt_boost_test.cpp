// Boost-family presses: the tap count, the boost henshin and dual-on, Boost Time.
#include "belt_fixture.h"

namespace bs::test {
namespace {

// The event expected when a press stops whatever is playing. Its place in a chain is part of what
// is tested: it stands before each active sound, and a quick second press brings it in again
// before the second one. Rows without it, such as Boost2BesideLazerStopsNothing and
// FanmadeIXBesideStopsNothing, check that the same kind of press leaves the other sounds alone.
const std::string S = "stopall";

// An empty fixture that ties the suite to its parameter type. The four values of a scenario are,
// in order, the case name, the steps, the expected events and the expected flags. Steps before
// "mark" only build up the state, and the event list starts after it, which is why the henshin
// sounds of an earlier press do not appear in the Boost Time chains. A flag left out of the last
// string is not pinned by that row.
class BeltBoost : public ::testing::TestWithParam<BeltScenario> {};
// The rows share this one body, so a new case is a new row and not new code. gtest builds a fresh
// fixture object for each parameter, so no row may lean on what another one did: a row that needs
// a transformed belt makes its own first press and settles before "mark".
TEST_P(BeltBoost, PlaysItsChain) { runScenario(GetParam()); }

// A boost press raises the count and plays an active sound, and the outcome is chosen when that
// sound ends. A second press 50 later cuts the first sound and plays the second active sound, yet
// before the henshin it still leads to a henshin. Once transformed, the same two presses start
// Boost Time, with a sound and a loop that depend on the buckle and its neighbour. In
// CutPressKeepsTheCount the count goes 1, stop, 2, so it outlives a stop. An empty chain with
// count=0 means that a blocked press neither sounds nor leaves a count behind.
INSTANTIATE_TEST_SUITE_P(
    Desire, BeltBoost,
    ::testing::Values(
        BeltScenario{"SinglePress", "fill left boost\npush left\nsettle\nmark\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true isBoostTime=false count=0"},
        BeltScenario{"QuickSecondPressBeforeHenshin", "fill left boost\npush left\nsettle\n"
                                                      "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", S, "sound boostHenshinSound",
                      "sound boostReadyFightSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"CutPressKeepsTheCount", "fill left boost\npush left\nsettle\nbelt boost left\nwait 50\nstop\n"
                                              "settle\n"
                                              "mark\nbelt boost left\nsettle",
                     {S, "sound boostActive2Sound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"BoostTime", "fill left boost\npush left\nsettle\nbelt boost left\nsettle\n"
                                  "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound boostTimeSound",
                      "loop boostTimeLoopSound"},
                     "isHenshin=true isBoostTime=true count=0"},
        BeltScenario{"BoostTimeBesideMagnumSP", "fill left magnumSP\nfill right boost\npush left\nsettle\n"
                                                "push right\nsettle\nbelt boost right\nsettle\n"
                                                "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound",
                      "sound boostTimeMagnumBeforeLoopSound", "loop boostTimeSPLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostTimeBesideZombieSP", "fill left boost\nfill right zombieSP\npush left\nsettle\n"
                                                "push right\nsettle\nbelt boost left\nsettle\n"
                                                "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound",
                      "sound boostTimeZombieBeforeLoopSound", "loop boostTimeSPLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeMarkIIIStartsBoostTimeAsIX", "fill left fanmade7\npush left\nsettle\nbelt boost left\n"
                                                          "settle\n"
                                                          "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound",
                      "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeX3StartsBoostTimeAsX9", "fill right fanmade9\npush right\nsettle\nbelt boost right\n"
                                                     "settle\n"
                                                     "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"FanmadeGold3StartsBoostTimeAsGold9", "fill left fanmade11\npush left\nsettle\nbelt boost left\n"
                                                           "settle\n"
                                                           "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boost3ActiveSound", S, "sound boostActive2Sound", "sound doomtorvisBoostTimeSound",
                      "loop doomtorvisBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"Boost9StartsItsDynamicBoostTime", "fill left boost9\npush left\nsettle\nbelt boost left\n"
                                                        "settle\n"
                                                        "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boost9ActiveSound", S, "sound boost9Active2Sound",
                      "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"Boost9spStartsItsOwnCallWithTheBoost9Loop", "fill right boost9sp\npush right\nsettle\n"
                                                                  "belt boost right\nsettle\n"
                                                                  "mark\nbelt boost right\nwait 50\n"
                                                                  "belt boost right\nsettle",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPActive2Sound",
                      "sound boost9SPDynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostX9StartsItsBoostTime", "fill left boostX9\npush left\nsettle\nbelt boost left\nsettle\n"
                                                  "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boostX9ActiveSound", S, "sound boostX9Active2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BoostGold9StartsItsBoostTime", "fill right boostGold9\npush right\nsettle\nbelt boost right\n"
                                                     "settle\n"
                                                     "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound doomtorviActiveSound", S, "sound doomtorviActive2Sound",
                      "sound doomtorvisBoostTimeSound", "loop doomtorvisBoostTimeLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"BlockedBesideShinobi", "fill left shinobi\nfill right boost\npush left\nsettle\npush right\n"
                                             "settle\n"
                                             "mark\nbelt boost right\nsettle", {},
                     "isHenshin=false count=0"},
        BeltScenario{"BlockedBesideOneness", "fill left boost\nfill right oneness\npush left\nsettle\npush right\n"
                                             "settle\n"
                                             "mark\nbelt boost left\nsettle", {}, "count=0"},
        BeltScenario{"BlockedBesidePoweredBuilder", "fill left poweredBuilder\nfill right boost\npush left\nsettle\n"
                                                    "push right\nsettle\n"
                                                    "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle", {},
                     "count=0"},
        BeltScenario{"BlockedBesideFeverslot", "fill left boost\nfill right feverslot\npush left\nsettle\n"
                                               "push right\nsettle\n"
                                               "mark\nbelt boost left\nsettle", {}, "count=0"},
        BeltScenario{"MarkIIIBlockedBesideItsIX", "fill left boost3\nfill right boost9\npush left\nsettle\n"
                                                  "push right\nsettle\n"
                                                  "mark\nbelt boost left\nsettle", {},
                     "isHenshin=false count=0"},
        BeltScenario{"Boost2BesideLazerStopsNothing", "fill left lazer\nfill right boost2\npush left\nsettle\n"
                                                      "push right\nsettle\n"
                                                      "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {"sound boost2ActiveSound", "sound boostActive2Sound"}, "isHenshin=false count=0"},
        BeltScenario{"DualOnWithCombination", "fill left ninja\nfill right boost\npush left\nsettle\npush right\n"
                                              "settle\n"
                                              "mark\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound dualOnSound", "sound ninjaAndBoostSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"DualOnWithoutCombination", "fill left kuuga\nfill right boost\npush left\nsettle\npush right\n"
                                                 "settle\n"
                                                 "mark\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound dualOnSound", "sound kuugaHenshinSound",
                      "sound boostHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"IXHenshinsAloneBesideItsMarkIII", "fill left boost3\nfill right boost9\npush left\nsettle\n"
                                                        "push right\nsettle\n"
                                                        "mark\nbelt boost right\nsettle",
                     {S, "sound boost9ActiveSound", S, "sound boost9HenshinSound"},
                     "isHenshin=true L.active=false R.active=false"},
        BeltScenario{"Boost9spHenshin", "fill left boost3sp\nfill right boost9sp\npush left\nsettle\npush right\n"
                                        "settle\n"
                                        "mark\nbelt boost right\nsettle",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPHenshinSound"}, "isHenshin=true"},
        BeltScenario{"FanmadeIXBesideStopsNothing", "fill left fanmade8\nfill right boost\npush left\nsettle\n"
                                                    "push right\nsettle\n"
                                                    "mark\nbelt boost right\nsettle",
                     {"sound boostActiveSound", "sound dualOnSound", "sound boost9HenshinSound",
                      "sound boostHenshinSound", "sound readyFightOtherSound"},
                     "isHenshin=true"},
        BeltScenario{"PickedBuckleBesideIsDropped", "fill left boost\npush left\nsettle\nfill right ninja\n"
                                                    "mark\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true R.name=none"},
        BeltScenario{"HenshinEndsBoostTime", "fill left boost\npush left\nsettle\nbelt boost left\nsettle\n"
                                             "belt boost left\nwait 50\nbelt boost left\nsettle\nunhenshin\n"
                                             "mark\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostHenshinSound", "sound boostReadyFightSound"},
                     "isHenshin=true isBoostTime=false"}),
    scenarioName);

// The boost dual-on transforms the belt as "dualOnSound" starts, not when it ends.
TEST(BeltBoostTiming, BoostDualOnTransformsAtDualOnStart)
{
    // The rows of the table end in "settle", so a transformation that comes too early or too late
    // within a chain looks the same there. Driving the fixture by hand lets the flags be read
    // between two sounds.
    BeltFixture f;
    // Both buckles are pushed in, so the press leads to the dual-on and not to a single henshin.
    // The script ends on "until" because a "settle" would run the chain to its end and lose the
    // moment to be checked.
    f.steps("fill left ninja\nfill right boost\npush left\nsettle\npush right\nsettle\nbelt boost right\n"
            "until sound boostActiveSound");
    // The press has been taken and its sound has begun, but the belt must not have changed yet.
    // Without this check the later "true" would prove nothing about when it happened.
    EXPECT_EQ(f.flag("isHenshin"), "false");
    // Names only the event to wait for, so the stop that comes between the active sound and this
    // one is passed over.
    f.until("sound dualOnSound");
    // The combination sound, ninjaAndBoostSound, is still to come here. A belt that changed only
    // at the end of the chain would fail this line and still pass the DualOnWithCombination row.
    EXPECT_EQ(f.flag("isHenshin"), "true");
}

// A single boost henshin transforms when the active sound ends, before the henshin call.
TEST(BeltBoostTiming, SingleTransformsWhenTheActiveSoundEnds)
{
    BeltFixture f;
    // With one slot filled the press takes the single path: active sound, stop, boostHenshinSound,
    // boostReadyFightSound. The steps halt at the first of these.
    f.steps("fill left boost\npush left\nsettle\nbelt boost left\nuntil sound boostActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "false");
    // The press is held as a count of 1 while its sound plays. A second press within this window
    // would make it 2 and bring in boostActive2Sound, as in QuickSecondPressBeforeHenshin.
    EXPECT_EQ(f.flag("count"), "1");
    // Waits for an "end" event, since the change belongs to the close of this sound and not to the
    // start of the next one.
    f.until("end boostActiveSound");
    EXPECT_EQ(f.flag("isHenshin"), "true");
    // The count is spent together with the change, from 1 to 0. If it stayed at 1, the next single
    // press would be taken for the second of a pair.
    EXPECT_EQ(f.flag("count"), "0");
}

// Boost Time is decided when the second active sound ends, not at the press.
TEST(BeltBoostTiming, BoostTimeStartsWhenTheSecondActiveSoundEnds)
{
    BeltFixture f;
    // The first press and its "settle" transform the belt and bring the count back to 0. The next
    // two presses, 50 apart, are the ones that ask for Boost Time. There is no "settle" after the
    // last, so the checks run while the second active sound has yet to end.
    f.steps("fill left boost\npush left\nsettle\nbelt boost left\nsettle\nbelt boost left\nwait 50\nbelt boost left");
    EXPECT_EQ(f.flag("isBoostTime"), "false");
    // Presses are counted at once, 0 to 1 to 2, although nothing has been decided from them so
    // far.
    EXPECT_EQ(f.flag("count"), "2");
    // The first active sound was cut by the second press, so the end of the second one is the
    // event that settles the outcome.
    f.until("end boostActive2Sound");
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    // Back to 0 as Boost Time begins, so that the next press counts as a first one and can lead to
    // a single-press finish.
    EXPECT_EQ(f.flag("count"), "0");
}

}  // namespace
}  // namespace bs::test

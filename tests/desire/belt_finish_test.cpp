// Finishes once the belt has transformed: single, pair, boost and Boost Time, IX.
#include "belt_fixture.h"

namespace bs::test {
namespace {

// The trace line for a global stop, which soundLines() matches whole and keeps among the started
// sounds; a stop of one channel is dropped from that list. Its place in an expected list therefore
// matters. In "Single" it stands before each of the four sounds, so every step of the lone chain
// begins by silencing everything. In the pair scenarios the second finish name, victorySound and
// victoryFinishSound follow one another with no S between them, so an added or lost global stop
// fails the comparison even when the sounds themselves are right.
const std::string S = "stopall";

// Both in, transformed, Boost Time on.
#define BOOST_TIME_PAIR(left, right, boostSide)                                                     \
    "fill left " left "\nfill right " right "\npush left\nsettle\npush right\nsettle\nbelt boost " boostSide \
    "\nsettle\nbelt boost " boostSide "\nwait 50\nbelt boost " boostSide "\nsettle"

// Holds no state of its own: runScenario builds a new BeltFixture for each parameter, so
// transformation, Boost Time and the press count can't leak from one scenario into the next.
// Everything a scenario depends on has to be in its own script, which is why each one fills and
// pushes its slots and makes the transforming press before "mark". Only the finish after "mark" is
// compared, except in "IXBoostTimeStart", where the marked presses start Boost Time instead.
class BeltFinish : public ::testing::TestWithParam<BeltScenario> {};
// The sound list is compared for exact equality, so an extra, missing or reordered sound fails.
// The flags are read once, after the last step, and only those named in the string are checked:
// "isBoostTime=false count=0" says nothing about isHenshin. An "error" line in the trace fails the
// scenario too, since a handler that throws is logged and the run carries on. These are EXPECT
// checks, so a wrong sound list doesn't hide a wrong flag.
TEST_P(BeltFinish, PlaysItsChain) { runScenario(GetParam()); }

// What separates presses is the pause: "settle" lets a chain play out, while "wait 50" makes the
// next press a quick second one, heard as boostActive2Sound or its like. BOOST_TIME_PAIR uses
// both: one boost press to transform, then two 50 apart to start Boost Time. It ends in "settle"
// without a newline, so text joined to it must begin with "\n", or the last command would run into
// "mark". With magnumSP and boost, one press in Boost Time gives magnumSPBoostGrandVictory, but
// two quick ones give the ordinary pair chain with boostGrandSound. GoogleTest needs each name
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Desire, BeltFinish,
    ::testing::Values(
        BeltScenario{"Single", "fill left ninja\npush left\nsettle\nbelt press left\nsettle\n"
                               "mark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"PairLeftSpeaksFirst", "fill left magnum\nfill right boost\npush left\nsettle\npush right\n"
                                            "settle\nbelt press left\nsettle\n"
                                            "mark\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true count=0"},
        BeltScenario{"PairPressedOnTheOther", "fill left magnum\nfill right boost\npush left\nsettle\npush right\n"
                                              "settle\nbelt press left\nsettle\n"
                                              "mark\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"Oneness", "fill left oneness\npush left\nsettle\nbelt press left\nsettle\n"
                                "mark\nbelt press left\nsettle",
                     {S, "sound onenessActiveSound", S, "sound onenessFinishSound"}, "isHenshin=true"},
        BeltScenario{"CannonBesideJet", "fill left jet\nfill right cannon\npush left\nsettle\npush right\nsettle\n"
                                        "belt press right\nsettle\n"
                                        "mark\nbelt press right\nsettle",
                     {S, "sound commandCannonActiveSound", S, "sound commandCannonFinishSound"}, "isHenshin=true"},
        BeltScenario{"TwoPlosionRage", "fill left plosionrage\nfill right plosionrage\npush left\nsettle\n"
                                       "push right\nsettle\nbelt press left\nsettle\n"
                                       "mark\nbelt press right\nsettle",
                     {S, "sound plosionrageActiveSound", S, "sound specialHyperSound", "sound specialHyperSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"GrandVictoryMagnumSPOnBoostPress", BOOST_TIME_PAIR("magnumSP", "boost", "right")
                     "\n"
                     "mark\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound magnumSPBoostGrandVictory"},
                     "isBoostTime=false count=0"},
        BeltScenario{"GrandVictoryMagnumSPOnItsOwnPress", BOOST_TIME_PAIR("magnumSP", "boost", "right")
                     "\n"
                     "mark\nbelt press left\nsettle",
                     {S, "sound magnumActiveSound", S, "sound magnumSPBoostGrandVictory"},
                     "isBoostTime=false count=0"},
        // Outside Boost Time the pair is a plain pair: no grand victory.
        BeltScenario{"MagnumSPBesideBoostOutsideBoostTimeOnBoostPress",
                     "fill left magnumSP\nfill right boost\npush left\nsettle\npush right\nsettle\n"
                     "belt press left\nsettle\n"
                     "mark\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound magnumFinishNameSound", "sound boostFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isBoostTime=false count=0"},
        BeltScenario{"ZombieSPBesideBoostOutsideBoostTimeOnItsOwnPress",
                     "fill left boost\nfill right zombieSP\npush left\nsettle\npush right\nsettle\n"
                     "belt press right\nsettle\n"
                     "mark\nbelt press right\nsettle",
                     {S, "sound zombieActiveSound", S, "sound boostFinishNameSound", "sound zombieFinishNameSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"GrandVictoryZombieSP", BOOST_TIME_PAIR("boost", "zombieSP", "left") "\n"
                                                                                          "mark\nbelt boost left\n"
                                                                                          "settle",
                     {S, "sound boostActiveSound", S, "sound zombieSPBoostGrandVictory"}, "isBoostTime=false"},
        BeltScenario{"PairInBoostTime", BOOST_TIME_PAIR("ninja", "boost", "right") "\nmark\nbelt press left\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", "sound boostFinishNameSound",
                      "sound boostGrandSound", "sound victorySound", "sound victoryFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"QuickSecondPressPairSkipsGrandVictory", BOOST_TIME_PAIR("magnumSP", "boost", "right")
                     "\n"
                     "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound magnumFinishNameSound",
                      "sound boostFinishNameSound", "sound boostGrandSound", "sound victorySound",
                      "sound victoryFinishSound"},
                     "isBoostTime=false count=0"},
        BeltScenario{"LoneBoostInBoostTimeSinglePress", "fill left boost\npush left\nsettle\nbelt boost left\n"
                                                        "settle\nbelt boost left\nwait 50\nbelt boost left\nsettle\n"
                                                        "mark\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostFinishNameSound", S, "sound boostGrandSound", S,
                      "sound strikeSound", S, "sound boostFinishSound"},
                     "isBoostTime=false isHenshin=true"},
        BeltScenario{"LoneBoostInBoostTimeQuickPress", "fill left boost\npush left\nsettle\nbelt boost left\nsettle\n"
                                                       "belt boost left\nwait 50\nbelt boost left\nsettle\n"
                                                       "mark\nbelt boost left\nwait 50\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostActive2Sound", "sound boostFinishNameSound", S,
                      "sound boostGrandSound", S, "sound strikeSound", S, "sound boostFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"LoneBoostOutsideBoostTime", "fill left boost\npush left\nsettle\nbelt boost left\nsettle\n"
                                                  "mark\nbelt boost left\nsettle",
                     {S, "sound boostActiveSound", S, "sound boostFinishNameSound", S, "sound strikeSound", S,
                      "sound boostFinishSound"},
                     "isBoostTime=false"},
        BeltScenario{"IXStrike", "fill left boost3\nfill right boost9\npush left\nsettle\npush right\nsettle\n"
                                 "belt boost right\nsettle\n"
                                 "mark\nbelt boost right\nsettle",
                     {S, "sound boost9ActiveSound", S, "sound boost9StrikeSound"}, "isBoostTime=false"},
        BeltScenario{"Boost9spStrike", "fill left boost3sp\nfill right boost9sp\npush left\nsettle\npush right\n"
                                       "settle\nbelt boost right\nsettle\n"
                                       "mark\nbelt boost right\nsettle",
                     {S, "sound boost9SPActiveSound", S, "sound boost9StrikeSound"}, "isBoostTime=false"},
        BeltScenario{"IXBoostTimeStart", "fill left boost3\nfill right boostX9\npush left\nsettle\npush right\n"
                                         "settle\nbelt boost right\nsettle\n"
                                         "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound boostX9ActiveSound", S, "sound boostX9Active2Sound", "sound boostX9BoostTimeSound",
                      "loop boostX9FinishLoopSound"},
                     "isBoostTime=true"},
        BeltScenario{"IXVictoryInBoostTimeSinglePress", "fill right boost3\nfill left boostGold9\npush left\nsettle\n"
                                                        "push right\nsettle\nbelt boost left\nsettle\n"
                                                        "belt boost left\nwait 50\nbelt boost left\nsettle\n"
                                                        "mark\nbelt boost left\nsettle",
                     {S, "sound doomtorviActiveSound", S, "sound doomtorviVictorySound"}, "isBoostTime=false"},
        BeltScenario{"IXVictoryInBoostTimeQuickPress", "fill left boost3sp\nfill right boost9sp\npush left\nsettle\n"
                                                       "push right\nsettle\nbelt boost right\nsettle\n"
                                                       "belt boost right\nwait 50\nbelt boost right\nsettle\n"
                                                       "mark\nbelt boost right\nwait 50\nbelt boost right\nsettle",
                     {S, "sound boost9SPActiveSound", S, "sound boost9SPActive2Sound", "sound boost9SPVictorySound"},
                     "isBoostTime=false"},
        BeltScenario{"MarkIIIBesideIXFinishesAsAPair", "fill left boost3\nfill right boost9\npush left\nsettle\n"
                                                       "push right\nsettle\nbelt boost right\nsettle\n"
                                                       "mark\nbelt boost left\nsettle",
                     {S, "sound boost3ActiveSound", S, "sound boostFinishNameSound", "sound specialHyperSound",
                      "sound victorySound", "sound victoryFinishSound"},
                     "isHenshin=true"},
        BeltScenario{"StopDuringPairChainKeepsBoostTime",
                     BOOST_TIME_PAIR("ninja", "boost", "right") "\n"
                                                                "mark\nbelt press left\n"
                                                                "until sound boostFinishNameSound\nstop\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", "sound boostFinishNameSound", S},
                     "isBoostTime=true isHenshin=true"},
        BeltScenario{"BoostTakenOutInBoostTime", BOOST_TIME_PAIR("ninja", "boost", "right") "\nclear right\n"
                                                                                            "mark\nbelt press left\n"
                                                                                            "settle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S,
                      "sound ninjaFinishSound"},
                     "isBoostTime=true isHenshin=true"},
        BeltScenario{"SlotEmptiedMidFinishEndsTheChain", "fill left ninja\npush left\nsettle\nbelt press left\n"
                                                         "settle\n"
                                                         "mark\nbelt press left\nuntil sound ninjaActiveSound\n"
                                                         "clear left\nsettle",
                     {S, "sound ninjaActiveSound", S}, "isHenshin=true"},
        BeltScenario{"SlotEmptiedDuringStrikeEndsTheChain", "fill left ninja\npush left\nsettle\nbelt press left\n"
                                                            "settle\n"
                                                            "mark\nbelt press left\nuntil sound strikeSound\n"
                                                            "clear left\nsettle",
                     {S, "sound ninjaActiveSound", S, "sound ninjaFinishNameSound", S, "sound strikeSound", S},
                     "isHenshin=true"},
        BeltScenario{"PressNotInTheDriverAfterHenshin", "fill left ninja\npush left\nsettle\nbelt press left\n"
                                                        "settle\nfill right kuuga\n"
                                                        "mark\nbelt press right\nsettle",
                     {S, "sound legendActiveSound", S, "sound kuugaFinishNameSound", S, "sound strikeSound", S,
                      "sound legendFinishSound"},
                     "isHenshin=true"}),
    scenarioName);

// The single boost chain reads Boost Time when its finish name ends; the pair chain clears it
// only when the second finish name ends.
TEST(BeltFinishTiming, PairChainClearsBoostTimeAfterTheSecondFinishName)
{
    // Driven step by step instead of through runScenario, which reads flags only once the whole
    // script has run. "PairInBoostTime" already shows that the flag ends up false; it can't show
    // at which point of the chain that happens.
    BeltFixture f;
    // The macro leaves the belt transformed and in Boost Time with ninja left and boost right. The
    // press on ninja then plays ninjaActiveSound, ninjaFinishNameSound and boostFinishNameSound in
    // that order, and "until" returns as the last of these starts, with the chain still running.
    // No "mark" is needed because the sound list isn't compared here.
    f.steps(BOOST_TIME_PAIR("ninja", "boost", "right") "\nbelt press left\nuntil sound boostFinishNameSound");
    // The press, the active sound and the first finish name are already behind at this point, so
    // clearing the flag at any of those would fail here. "StopDuringPairChainKeepsBoostTime"
    // relies on the same rule: a stop during the second name leaves Boost Time on.
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    // Waits for the trace line of the sound's end, not for "settle", which would also play out
    // boostGrandSound, victorySound and victoryFinishSound and so lose the moment being tested.
    f.until("end boostFinishNameSound");
    // The flag must already be false with the rest of the chain still to come. Moving the clear to
    // the end of the chain would still pass "PairInBoostTime" but fail here.
    EXPECT_EQ(f.flag("isBoostTime"), "false");
}

// A lone boost has just one finish name, so the flag goes at the end of that name and not of a
// second. The same moment decides whether boostGrandSound is played: the lists of
// "LoneBoostInBoostTimeSinglePress" and "LoneBoostOutsideBoostTime" differ only by that sound and
// the stop before it. The read has to come before the clear, or the grand sound would be lost.
TEST(BeltFinishTiming, SingleBoostChainClearsBoostTimeWhenTheFinishNameEnds)
{
    // A new app with its own belt, so the Boost Time this test needs has to be built up again from
    // an empty script.
    BeltFixture f;
    // Spelled out because BOOST_TIME_PAIR fills both slots, which would lead to the pair chain. Of
    // the four boost presses, the first transforms, the second and third, 50 apart, start Boost
    // Time, and the fourth, made after a "settle", is a single press that begins the finish. The
    // script stops as the finish name starts.
    f.steps("fill left boost\npush left\nsettle\nbelt boost left\nsettle\nbelt boost left\nwait 50\nbelt boost left\n"
            "settle\nbelt boost left\nuntil sound boostFinishNameSound");
    // Boost Time outlasts the press and boostActiveSound. If either cleared it, the chain would
    // find it off when the name ends and go straight to strikeSound.
    EXPECT_EQ(f.flag("isBoostTime"), "true");
    // Stops at the end of the name, before the grand, strike and finish sounds have been played
    // out.
    f.until("end boostFinishNameSound");
    // Together with the check before it, this pins the clear to the stretch between the start and
    // the end of the finish name, where the final flag in the scenario table would also accept a
    // later one.
    EXPECT_EQ(f.flag("isBoostTime"), "false");
}

}  // namespace
}  // namespace bs::test

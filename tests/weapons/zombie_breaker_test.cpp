// The zombie breaker: the held blade counted in display frames, the poison charge and the
// tactical break.
#include "weapon_fixture.h"
#include "weapons/zombie_breaker.h"

namespace bs::test {
namespace {

using Case = WeaponCase<BreakerWeapon>;

class ZombieBreaker : public ::testing::TestWithParam<Case> {};

TEST_P(ZombieBreaker, Plays) { runWeaponCase(GetParam(), "zombiebreaker", "breakerWeapon"); }

// Press and release are separate steps so that a case can let display frames pass between them;
// "tap" leaves no room for that. Each macro ends in a newline and joins the string literals beside
// it, so the next step must follow directly.
#define PRESS "press areaWeapon.breakerWeapon.activeButtonOver\n"
#define RELEASE "release areaWeapon.breakerWeapon.activeButtonOver\n"
#define PUSH "tap areaWeapon.breakerWeapon.pushButton\n"

// The state after a finished hold: not holding, the frame count back at 0 and the button's held
// look off. It has the signature of a case's state function, so some cases pass it as it is and
// others call it before their own checks.
void atRest(const BreakerWeapon& w)
{
    EXPECT_FALSE(w.holding());
    EXPECT_EQ(w.numberAttackLong, 0);
    EXPECT_EQ(w.at("activeButton").currentLabel(), "none");
}

// The long attack starts on the tenth held frame: a release after nine gives the plain attack,
// while "frames 10" is enough to start the long call.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieBreaker,
    ::testing::Values(
        Case{"TapIsAPlainAttack", "settle\nmark\ntap areaWeapon.breakerWeapon.activeButtonOver\nsettle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"ReleaseAfterNineFramesIsAPlainAttack", "settle\nmark\n" PRESS "frames 9\n" RELEASE "settle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"TenthFrameStartsTheLongAttackAndTheReleaseEndsIt",
             "settle\nmark\n" PRESS "frames 10\nsettle\n" RELEASE "settle",
             {"sound zombieBreakerLongAttackSound", "loop zombieBreakerLoopLongAttackSound", "stopall",
              "sound zombieBreakerLongAttackEndSound"},
             [](const BreakerWeapon& w) {
                 // The release spent the long attack: its end sound played and the mark is
                 // cleared, so the next release is a plain one.
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }},
        Case{"ReleaseBeforeTheLongCallEndsIsAPlainAttack", "settle\nmark\n" PRESS "frames 11\n" RELEASE "settle",
             {"sound zombieBreakerLongAttackSound", "stopall", "sound zombieBreakerAttackSound"},
             [](const BreakerWeapon& w) {
                 // At frame 11 the long call has started but not ended. The release cuts it and
                 // counts as a plain attack, with no end sound.
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }},
        Case{"HeldLookWhileHeld", "settle\nmark\n" PRESS "frames 3", {},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 // One count per display frame; at 3 no sound is due yet.
                 EXPECT_EQ(w.numberAttackLong, 3);
                 EXPECT_EQ(w.at("activeButton").currentLabel(), "active");
             }},
        Case{"ReleaseAwayKeepsCountingAndAPressDoesNotRestart",
             "settle\nmark\n" PRESS
                 "frames 5\nrelease\nframes 4\n" PRESS "frames 1", {"sound zombieBreakerLongAttackSound"},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 // 5 + 4 + 1 frames: neither the release away nor the second press resets the
                 // count, so the long attack starts on the last frame.
                 EXPECT_EQ(w.numberAttackLong, 10);
             }},
        Case{"ReleaseOverAnotherControlDoesNotEndTheHold",
             "settle\nmark\n" PRESS "frames 2\nrelease areaWeapon.breakerWeapon.pushButton\nframes 2", {},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 // Two frames before the stray release and two after it.
                 EXPECT_EQ(w.numberAttackLong, 4);
             }},
        Case{"ReleaseOnTheControlAfterAPressElsewhereIsARelease",
                 "settle\n"
                 "mark\npress areaWeapon.breakerWeapon.pushButton\n" RELEASE "settle",
             {"stopall", "sound zombieBreakerAttackSound"},
             [](const BreakerWeapon& w) {
                 // The release alone triggers the attack, though the press began on another
                 // control.
                 atRest(w);
                 EXPECT_FALSE(w.isPushPoisonCharge) << "no tap on the push button came of it";
             }},
        Case{"HoldReleasedAwayEndsAtTheNextReleaseOnTheControl",
             "settle\n" PRESS "frames 2\nrelease\nframes 3\nmark\n" PRESS RELEASE "settle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"FirstPushChargesPoisonWithoutStopping", "settle\nmark\n" PUSH "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound"},
             [](const BreakerWeapon& w) {
                 // The first push only charges; the finisher is not ready until a second push.
                 EXPECT_TRUE(w.isPushPoisonCharge);
                 EXPECT_FALSE(w.isFinishPoisonCharge);
                 EXPECT_EQ(w.at("animationBlade").currentLabel(), "active");
             }},
        Case{"SecondPushReadiesAndTheReleaseBreaks",
             "settle\nmark\n" PUSH "settle\n" PUSH "settle\n" PRESS "frames 2\n" RELEASE "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound", "stopall",
              "sound zombieBreakerPoisonChargeReadySound", "loop zombieBreakerLoopFinishSound", "stopall",
              "sound zombieBreakerTacticalBreakSound", "sound zombieBreakerTacticalBreakFinishSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 // The break clears both poison flags, so the next charge begins again from the
                 // first push.
                 EXPECT_FALSE(w.isPushPoisonCharge);
                 EXPECT_FALSE(w.isFinishPoisonCharge);
                 EXPECT_EQ(w.at("animationBlade").currentLabel(), "none");
                 EXPECT_EQ(w.at("pushButton").currentLabel(), "none")
                     << "the spent finisher's ready light goes out";
             }},
        Case{"ThirdPushChargesAgainAndTheFinisherStaysReady",
             "settle\n" PUSH "settle\n" PUSH "settle\nmark\n" PUSH "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound"},
             [](const BreakerWeapon& w) {
                 // The third push plays the charge sounds again, with no "stopall" before them,
                 // and sets the charge flag without taking the ready finisher away.
                 EXPECT_TRUE(w.isPushPoisonCharge);
                 EXPECT_TRUE(w.isFinishPoisonCharge);
             }},
        Case{"BreakOverALongAttackLeavesItMarkedForTheNextRelease",
             "settle\n" PUSH "settle\n" PUSH "settle\nmark\n" PRESS "frames 10\nsettle\n" RELEASE "settle\n"
             "tap areaWeapon.breakerWeapon.activeButtonOver\nsettle",
             {"sound zombieBreakerLongAttackSound", "loop zombieBreakerLoopLongAttackSound", "stopall",
              "sound zombieBreakerTacticalBreakSound", "sound zombieBreakerTacticalBreakFinishSound", "stopall",
              "sound zombieBreakerLongAttackEndSound"},
             [](const BreakerWeapon& w) {
                 // The first release plays the break, which takes precedence over the long attack
                 // but leaves its mark set. The later tap therefore plays the long attack's end
                 // sound instead of a plain attack, and only then is the mark cleared.
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }}),
    weaponCaseName<BreakerWeapon>);

TEST(ZombieBreakerHold, RemovingTheWeaponMidHoldEndsTheTicks)
{
    WeaponFixture f;
    f.summon("zombiebreaker");
    // Three frames are counted, well short of the tenth that starts the long attack.
    f.steps("settle\npress areaWeapon.breakerWeapon.activeButtonOver\nframes 3");
    f.app.run("tap displayHenshinWeapon.removeButton");
    // Twenty more frames would take the count from 3 to 23, far past the tenth, if the removed
    // weapon were still counting.
    f.steps("frames 20\nsettle");
    // No "mark" is set, so this looks through the trace from the summon on.
    EXPECT_FALSE(f.app.trace().has("sound zombieBreakerLongAttackSound"));
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

}  // namespace
}  // namespace bs::test

// The zombie breaker: the held blade counted in display frames, the poison charge and the
// tactical break.
#include "weapon_fixture.h"
#include "weapons/zombie_breaker.h"

namespace bs::test {
namespace {

using Case = WeaponCase<BreakerWeapon>;

class ZombieBreaker : public ::testing::TestWithParam<Case> {};

TEST_P(ZombieBreaker, Plays) { runWeaponCase(GetParam(), "zombiebreaker", "breakerWeapon"); }

#define PRESS "press breakerWeapon.activeButtonOver;"
#define RELEASE "release breakerWeapon.activeButtonOver;"
#define PUSH "tap breakerWeapon.pushButton;"

void atRest(const BreakerWeapon& w)
{
    EXPECT_FALSE(w.holding());
    EXPECT_EQ(w.numberAttackLong, 0);
    EXPECT_EQ(w.at("activeButton").currentLabel(), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieBreaker,
    ::testing::Values(
        Case{"TapIsAPlainAttack", "settle;|;tap breakerWeapon.activeButtonOver;settle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"ReleaseAfterNineFramesIsAPlainAttack", "settle;|;" PRESS "frames 9;" RELEASE "settle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"TenthFrameStartsTheLongAttackAndTheReleaseEndsIt",
             "settle;|;" PRESS "frames 10;settle;" RELEASE "settle",
             {"sound zombieBreakerLongAttackSound", "loop zombieBreakerLoopLongAttackSound", "stopall",
              "sound zombieBreakerLongAttackEndSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }},
        Case{"ReleaseBeforeTheLongCallEndsIsAPlainAttack", "settle;|;" PRESS "frames 11;" RELEASE "settle",
             {"sound zombieBreakerLongAttackSound", "stopall", "sound zombieBreakerAttackSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }},
        Case{"HeldLookWhileHeld", "settle;|;" PRESS "frames 3", {},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 EXPECT_EQ(w.numberAttackLong, 3);
                 EXPECT_EQ(w.at("activeButton").currentLabel(), "active");
             }},
        Case{"ReleaseAwayKeepsCountingAndAPressDoesNotRestart",
             "settle;|;" PRESS "frames 5;release;frames 4;" PRESS "frames 1", {"sound zombieBreakerLongAttackSound"},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 EXPECT_EQ(w.numberAttackLong, 10);
             }},
        Case{"ReleaseOverAnotherControlDoesNotEndTheHold",
             "settle;|;" PRESS "frames 2;release breakerWeapon.pushButton;frames 2", {},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.holding());
                 EXPECT_EQ(w.numberAttackLong, 4);
             }},
        Case{"ReleaseOnTheControlAfterAPressElsewhereIsARelease",
             "settle;|;press breakerWeapon.pushButton;" RELEASE "settle", {"stopall", "sound zombieBreakerAttackSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 EXPECT_FALSE(w.isPushPoisonCharge) << "no tap on the push button came of it";
             }},
        Case{"HoldReleasedAwayEndsAtTheNextReleaseOnTheControl",
             "settle;" PRESS "frames 2;release;frames 3;|;" PRESS RELEASE "settle",
             {"stopall", "sound zombieBreakerAttackSound"}, atRest},
        Case{"FirstPushChargesPoisonWithoutStopping", "settle;|;" PUSH "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound"},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.isPushPoisonCharge);
                 EXPECT_FALSE(w.isFinishPoisonCharge);
                 EXPECT_EQ(w.at("animationBlade").currentLabel(), "active");
             }},
        Case{"SecondPushReadiesAndTheReleaseBreaks",
             "settle;|;" PUSH "settle;" PUSH "settle;" PRESS "frames 2;" RELEASE "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound", "stopall",
              "sound zombieBreakerPoisonChargeReadySound", "loop zombieBreakerLoopFinishSound", "stopall",
              "sound zombieBreakerTacticalBreakSound", "sound zombieBreakerTacticalBreakFinishSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 EXPECT_FALSE(w.isPushPoisonCharge);
                 EXPECT_FALSE(w.isFinishPoisonCharge);
                 EXPECT_EQ(w.at("animationBlade").currentLabel(), "none");
             }},
        Case{"ThirdPushChargesAgainAndTheFinisherStaysReady",
             "settle;" PUSH "settle;" PUSH "settle;|;" PUSH "settle",
             {"sound zombieBreakerPoisonChargeSound", "loop zombieBreakerPoisonChargeLoopSound"},
             [](const BreakerWeapon& w) {
                 EXPECT_TRUE(w.isPushPoisonCharge);
                 EXPECT_TRUE(w.isFinishPoisonCharge);
             }},
        Case{"BreakOverALongAttackLeavesItMarkedForTheNextRelease",
             "settle;" PUSH "settle;" PUSH "settle;|;" PRESS "frames 10;settle;" RELEASE "settle;"
             "tap breakerWeapon.activeButtonOver;settle",
             {"sound zombieBreakerLongAttackSound", "loop zombieBreakerLoopLongAttackSound", "stopall",
              "sound zombieBreakerTacticalBreakSound", "sound zombieBreakerTacticalBreakFinishSound", "stopall",
              "sound zombieBreakerLongAttackEndSound"},
             [](const BreakerWeapon& w) {
                 atRest(w);
                 EXPECT_FALSE(w.isAttackLong);
             }}),
    weaponCaseName<BreakerWeapon>);

TEST(ZombieBreakerHold, RemovingTheWeaponMidHoldEndsTheTicks)
{
    WeaponFixture f;
    f.summon("zombiebreaker");
    f.w("settle;press breakerWeapon.activeButtonOver;frames 3");
    f.app.run("tap displayHenshinWeapon.removeButton");
    f.w("frames 20;settle");
    EXPECT_FALSE(f.app.trace().has("sound zombieBreakerLongAttackSound"));
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

}  // namespace
}  // namespace bs::test

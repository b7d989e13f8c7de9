// The qb9 weapon: gun and blade, the charge, and its own channel list.
#include "weapon_fixture.h"
#include "weapons/qb9_weapon.h"

namespace bs::test {
namespace {

using Case = WeaponCase<Qb9Weapon>;

class Qb9 : public ::testing::TestWithParam<Case> {};

TEST_P(Qb9, Plays) { runWeaponCase(GetParam(), "qb9", "qb9Weapon"); }

// Each macro ends in a newline, so a case can join it to the string literals around it as one
// whole step.
#define TRIGGER "tap areaWeapon.qb9Weapon.activeButtonOver\n"
#define CHARGE "tap areaWeapon.qb9Weapon.pullButton\n"
#define MODE "tap areaWeapon.qb9Weapon.viewfinder\n"

// Builds the end check of a case. It captures by value because the returned lambda is stored in
// the case table and runs long after this call has returned.
auto state(bool gun, bool gunArmed, bool bladeArmed)
{
    return [=](const Qb9Weapon& w) {
        EXPECT_EQ(w.isQB9GunMode, gun);
        EXPECT_EQ(w.isQB9GunFinish, gunArmed);
        EXPECT_EQ(w.isQU9BladeFinish, bladeArmed);
        // The viewfinder's look has to follow the mode: "none" for the gun and "active" for the
        // blade.
        EXPECT_EQ(w.at("viewfinder").currentLabel(), gun ? "none" : "active");
    };
}

// The finisher is armed when the charge call ends, for the mode in force at that moment. A mode
// tap 100 into the call therefore arms the blade, while a global stop during the call arms
// nothing. A mode tap after arming clears the finisher, so the next trigger is a plain blade
// attack, though it still stops the charge loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, Qb9,
    ::testing::Values(
        Case{"GunAttackStopsNothing", "settle\n"
                                      "mark\n" TRIGGER, {"sound qb9GunAttackSound"}, state(true, false, false)},
        Case{"ChargeArmsTheGunFinisherWhenItsCallEnds", "settle\nmark\n" CHARGE "settle",
             {"sound qb9BoostChargeSound", "loop qb9BoostChargeLoopSound"}, state(true, true, false)},
        Case{"GunFinisherStopsOnlyTheWeaponsLoop", "settle\n" CHARGE "settle\nmark\n" TRIGGER,
             {"stop qb9BoostChargeLoopSound", "sound qb9BoostTacticalVictorySound"},
             [](const Qb9Weapon& w) {
                 // The trigger spends the finisher, so the armed flag is false again although the
                 // charge had set it.
                 state(true, false, false)(w);
                 EXPECT_EQ(w.at("effectGun").currentLabel(), "active");
             }},
        Case{"BladeModeAndItsAttack", "settle\nmark\n" MODE "settle\n" TRIGGER,
             {"sound qb9BladeModeSound", "sound qb9BladeAttackSound"}, state(false, false, false)},
        Case{"BladeFinisher", "settle\n" MODE "settle\n" CHARGE "settle\nmark\n" TRIGGER,
             {"stop qb9BoostChargeLoopSound", "sound qb9BladeBoostTacticalVictorySound"}, state(false, false, false)},
        Case{"ModeTapDuringTheChargeCallArmsTheNewMode", "settle\nmark\n" CHARGE "wait 100\n" MODE "settle",
             {"sound qb9BoostChargeSound", "sound qb9BladeModeSound", "loop qb9BoostChargeLoopSound"},
             state(false, false, true)},
        Case{"ModeTapDisarmsAndTheLoopPlaysOnUntilTheTrigger", "settle\n" CHARGE "settle\n"
                                                                                 "mark\n" MODE "settle\n" TRIGGER,
             {"sound qb9BladeModeSound", "stop qb9BoostChargeLoopSound", "sound qb9BladeAttackSound"},
             state(false, false, false)},
        Case{"GlobalStopDuringTheChargeCallLeavesItDisarmed", "settle\nmark\n" CHARGE "wait 100\nstop\nsettle",
             {"sound qb9BoostChargeSound", "stopall"}, state(true, false, false)},
        Case{"BackToGun", "settle\n" MODE "mark\n" MODE, {"sound qb9GunModeSound"},
             state(true, false, false)}),
    weaponCaseName<Qb9Weapon>);

TEST(Qb9Channels, EveryChannelJoinsTheListUntilATriggerOrChargeEmptiesIt)
{
    WeaponFixture f;
    f.summon("qb9");
    auto& w = f.weapon<Qb9Weapon>("qb9Weapon");
    EXPECT_TRUE(w.stopAllSoundArr.empty());
    // The two taps go to the blade and back to the gun, so the charge below arms the gun's
    // finisher.
    f.steps("tap areaWeapon.qb9Weapon.viewfinder\ntap areaWeapon.qb9Weapon.viewfinder\nsettle");
    EXPECT_EQ(w.stopAllSoundArr.size(), 2u);  // ended channels stay listed
    // The size is 2 before and after this step, but the entries differ: the charge drops the two
    // mode sounds and then adds its own two. Without the emptying it would be 4.
    f.steps("tap areaWeapon.qb9Weapon.pullButton\nsettle");
    EXPECT_EQ(w.stopAllSoundArr.size(), 2u);  // the charge call and its loop
    f.steps("stop\nmark\ntap areaWeapon.qb9Weapon.activeButtonOver");
    // Channels cut by the global stop are stopped again harmlessly; the finisher armed before
    // the stop stays armed.
    EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"sound qb9BoostTacticalVictorySound"}));
    // The trigger dropped both charge channels and listed its finisher sound.
    EXPECT_EQ(w.stopAllSoundArr.size(), 1u);
}

}  // namespace
}  // namespace bs::test

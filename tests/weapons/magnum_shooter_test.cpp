// The magnum shooter: handgun and rifle, the charger's finishers and the mode change call.
#include "weapon_fixture.h"
#include "weapons/magnum_shooter.h"

namespace bs::test {
namespace {

using Case = WeaponCase<ShooterWeapon>;

// The flags come in a fixed order: handgun mode, handgun finisher armed, rifle finisher armed.
// Mode and arming are checked apart because a finisher can stay armed after the mode has moved on,
// as when a charge and a mode change overlap.
void expectState(const ShooterWeapon& w, bool handgun, bool handgunArmed, bool rifleArmed)
{
    EXPECT_EQ(w.isHandgunMode, handgun);
    EXPECT_EQ(w.isHandgunFinish, handgunArmed);
    EXPECT_EQ(w.isRifleFinish, rifleArmed);
}

class MagnumShooter : public ::testing::TestWithParam<Case> {};

// Every case summons a fresh weapon in its own fixture, so no mode or finisher carries over from
// one case to the next.
TEST_P(MagnumShooter, Plays) { runWeaponCase(GetParam(), "40x", "shooterWeapon"); }

// A case's sound list covers only what follows its "mark"; steps before it just bring the weapon
// to the starting state. The list is compared whole and in order, so an extra "stopall" fails a
// case as surely as a missing sound. A null state function skips the state check, as in
// RifleAttack.
INSTANTIATE_TEST_SUITE_P(
    Cases, MagnumShooter,
    ::testing::Values(
        Case{"HandgunAttack", "settle\nmark\ntap areaWeapon.shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) { expectState(w, true, false, false); }},
        Case{"HandgunChargeThenChargeFinisherWithMuzzle",
             "settle\n"
             "mark\ntap areaWeapon.shooterWeapon.pullButton\nsettle\n"
             "tap areaWeapon.shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterBulletChargeSound", "stopall",
              "sound magnumShooterChargeFinisherSound"},
             [](const ShooterWeapon& w) {
                 // The charge had armed the handgun finisher; the trigger spends it, so no flag is
                 // left set.
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("effectGun").currentLabel(), "active");
             }},
        Case{"ArmedFinisherStaysThroughAnotherCharge",
             "settle\ntap areaWeapon.shooterWeapon.pullButton\nsettle\n"
             "mark\ntap areaWeapon.shooterWeapon.pullButton\nsettle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterBulletChargeSound"},
             [](const ShooterWeapon& w) { expectState(w, true, true, false); }},
        Case{"ModeTapSwitchesToRifleWhenTheChangeCallEnds",
             "settle\nmark\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterRifleModeSound"},
             [](const ShooterWeapon& w) {
                 // The mode flips when the change call ends, not at the tap, which is why the
                 // script settles before this check.
                 expectState(w, false, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");
             }},
        Case{"RifleAttack", "settle\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
                            "mark\ntap areaWeapon.shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterRifleAttackSound"}, nullptr},
        Case{"RifleChargeLoopsAndArmsTheTacticalShoot",
             "settle\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
             "mark\ntap areaWeapon.shooterWeapon.pullButton\nsettle\n"
             "tap areaWeapon.shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterChargeSound",
              "loop magnumShooterChargeLoopSound", "stopall", "sound magnumShooterTacticalShootSound"},
             [](const ShooterWeapon& w) { expectState(w, false, false, false); }},
        Case{"TacticalShootIsArmedDuringTheChargeCall",
             "settle\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
             "mark\ntap areaWeapon.shooterWeapon.pullButton\n"
             "until sound magnumShooterChargeSound\ntap areaWeapon.shooterWeapon.activeButtonOver\nsettle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterChargeSound", "stopall",
              "sound magnumShooterTacticalShootSound"},
             [](const ShooterWeapon& w) { expectState(w, false, false, false); }},
        Case{"RifleLoopPlaysThroughAModeTapThatDisarms",
             "settle\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
             "tap areaWeapon.shooterWeapon.pullButton\nsettle\n"
             "mark\n"
             "tap areaWeapon.shooterWeapon.changeModeButton\nsettle\ntap areaWeapon.shooterWeapon.activeButtonOver",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterHandgunModeSound", "stopall",
              "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) {
                 // The mode tap adds no "stopall", so the charge loop runs on until the trigger
                 // stops it. The rifle finisher is gone by then: the trigger gives a plain handgun
                 // attack.
                 expectState(w, true, false, false);
                 // Going back to the handgun takes the sight away again.
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "none");
             }},
        Case{"TriggerCutsTheChangeCallAndTheModeStays",
             "settle\n"
             "mark\ntap areaWeapon.shooterWeapon.changeModeButton\nwait 500\n"
             "tap areaWeapon.shooterWeapon.activeButtonOver\nsettle",
             {"sound magnumShooterModeChangeSound", "stopall", "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) {
                 // The trigger comes 500 ms into the change call and its "stopall" cuts that call.
                 // The switch waits for the call's end, so it never happens and no rifle mode
                 // sound follows.
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");  // the sight changed at the tap
             }},
        Case{"ModeTapDisarmsAnArmedFinisher",
             "settle\ntap areaWeapon.shooterWeapon.pullButton\nsettle\n"
             "tap areaWeapon.shooterWeapon.changeModeButton\nwait 100\n"
             "mark\n"
             "tap areaWeapon.shooterWeapon.pullButton\nwait 200",
             {"stopall", "sound magnumShooterBulletChargerEngageSound"},
             [](const ShooterWeapon& w) { expectState(w, true, false, false); }},
        Case{"TwoModeTapsInOneCallEndInTheStartingMode",
             "settle\n"
             "mark\ntap areaWeapon.shooterWeapon.changeModeButton\nwait 100\n"
             "tap areaWeapon.shooterWeapon.changeModeButton\nsettle",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterModeChangeSound",
              "sound magnumShooterRifleModeSound", "sound magnumShooterHandgunModeSound"},
             [](const ShooterWeapon& w) {
                 // Both change calls run to their end and each flips the mode once: handgun to
                 // rifle, then rifle to handgun.
                 expectState(w, true, false, false);
                 // The sight follows the mode in force at the tap. Both taps came while the
                 // handgun was still in force, so both set it to "active", and the two flips
                 // afterwards leave it there.
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");
             }},
        Case{"ChargeArmsInTheModeInForceWhenTheEngageCallEnds",
             // The mode tap lands during the engage call; the charge still arms the handgun, and
             // the rifle charge after the switch drops that finisher for its own.
             "settle\n"
             "mark\ntap areaWeapon.shooterWeapon.pullButton\nwait 100\n"
             "tap areaWeapon.shooterWeapon.changeModeButton\nsettle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterModeChangeSound",
              "sound magnumShooterBulletChargeSound", "sound magnumShooterRifleModeSound"},
             [](const ShooterWeapon& w) { expectState(w, false, true, false); }}),
    weaponCaseName<ShooterWeapon>);

// Overlaps a handgun charge with the change to the rifle, which carries an armed handgun finisher
// into rifle mode, then charges the rifle on top of it.
TEST(MagnumShooterArming, ARifleChargeNeverLeavesBothFinishersArmed)
{
    WeaponFixture f;
    f.summon("40x");
    // The mode tap 100 ms after the first pull lets the engage call end in handgun mode and arm
    // that finisher before the switch. The last step stops as the rifle's charge call starts, not
    // at its end, so the check below shows the arming is already done by then.
    f.steps("settle\ntap areaWeapon.shooterWeapon.pullButton\nwait 100\n"
            "tap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
        "tap areaWeapon.shooterWeapon.pullButton\nuntil sound magnumShooterChargeSound");
    auto& w = f.weapon<ShooterWeapon>("shooterWeapon");
    expectState(w, false, false, true);
    // With one finisher armed, the trigger has one possible outcome: a single stop and the rifle's
    // shot.
    f.steps("mark\ntap areaWeapon.shooterWeapon.activeButtonOver");
    EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"stopall", "sound magnumShooterTacticalShootSound"}));
}

// The mirror: the rifle armed as its mode changes back to the handgun, then a handgun charge.
// The first trigger fires the handgun finisher, the second is a plain handgun shot.
TEST(MagnumShooterArming, AHandgunChargeNeverLeavesBothFinishersArmed)
{
    WeaponFixture f;
    f.summon("40x");
    // The first change puts the rifle in force. The pull's engage call then ends before the second
    // change call does, so the charge arms the rifle just before the mode returns to the handgun.
    f.steps("settle\ntap areaWeapon.shooterWeapon.changeModeButton\nsettle\n"
            "tap areaWeapon.shooterWeapon.pullButton\nwait 100\n"
            "tap areaWeapon.shooterWeapon.changeModeButton\nsettle");
    auto& w = f.weapon<ShooterWeapon>("shooterWeapon");
    // These two are the starting point of the test, so they assert: without a rifle finisher
    // carried into handgun mode, the charge below would have nothing to drop.
    ASSERT_TRUE(w.isHandgunMode);
    ASSERT_TRUE(w.isRifleFinish) << "the rifle armed before the change call ended";
    f.steps("tap areaWeapon.shooterWeapon.pullButton\nsettle");
    // Arming the handgun dropped the rifle's finisher.
    expectState(w, true, true, false);
    // The second trigger shows that nothing else was left armed; a leftover finisher would sound
    // here in place of the plain attack.
    f.steps("mark\ntap areaWeapon.shooterWeapon.activeButtonOver\nsettle\ntap areaWeapon.shooterWeapon.activeButtonOver");
    EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"stopall", "sound magnumShooterChargeFinisherSound", "stopall",
                                                         "sound magnumShooterHandgunAttack"}));
}

// Leaves the weapon in rifle mode with its finisher armed and the sight on, so that each value
// checked after the second summon differs from the one left behind.
TEST(MagnumShooterArming, ANewSummonStartsInHandgunDisarmed)
{
    WeaponFixture f;
    f.summon("40x");
    f.steps("tap areaWeapon.shooterWeapon.changeModeButton\nsettle\ntap areaWeapon.shooterWeapon.pullButton\nsettle");
    f.summon("none");
    f.summon("40x");
    // Looked up after the second summon, so the checks read the weapon now on show.
    auto& w = f.weapon<ShooterWeapon>("shooterWeapon");
    expectState(w, true, false, false);
    EXPECT_EQ(w.at("viewfinder").currentLabel(), "none");
    // No "mark" is set in this test, so the trace still holds both arrivals, one sound for each
    // summon.
    EXPECT_EQ(f.app.trace().count("sound magnumShooterSound"), 2u);
}

}  // namespace
}  // namespace bs::test

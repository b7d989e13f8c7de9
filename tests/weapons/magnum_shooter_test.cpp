// The magnum shooter: handgun and rifle, the charger's finishers and the mode change call.
#include "weapon_fixture.h"
#include "weapons/magnum_shooter.h"

namespace bs::test {
namespace {

using Case = WeaponCase<ShooterWeapon>;

void expectState(const ShooterWeapon& w, bool handgun, bool handgunArmed, bool rifleArmed)
{
    EXPECT_EQ(w.isHandgunMode, handgun);
    EXPECT_EQ(w.isHandgunFinish, handgunArmed);
    EXPECT_EQ(w.isRifleFinish, rifleArmed);
}

class MagnumShooter : public ::testing::TestWithParam<Case> {};

TEST_P(MagnumShooter, Plays) { runWeaponCase(GetParam(), "40x", "shooterWeapon"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, MagnumShooter,
    ::testing::Values(
        Case{"HandgunAttack", "settle;|;tap shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) { expectState(w, true, false, false); }},
        Case{"HandgunChargeThenChargeFinisherWithMuzzle",
             "settle;|;tap shooterWeapon.pullButton;settle;tap shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterBulletChargeSound", "stopall",
              "sound magnumShooterChargeFinisherSound"},
             [](const ShooterWeapon& w) {
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("effectGun").currentLabel(), "active");
             }},
        Case{"ArmedFinisherStaysThroughAnotherCharge",
             "settle;tap shooterWeapon.pullButton;settle;|;tap shooterWeapon.pullButton;settle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterBulletChargeSound"},
             [](const ShooterWeapon& w) { expectState(w, true, true, false); }},
        Case{"ModeTapSwitchesToRifleWhenTheChangeCallEnds",
             "settle;|;tap shooterWeapon.changeModeButton;settle",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterRifleModeSound"},
             [](const ShooterWeapon& w) {
                 expectState(w, false, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");
             }},
        Case{"RifleAttack", "settle;tap shooterWeapon.changeModeButton;settle;|;tap shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterRifleAttackSound"}, nullptr},
        Case{"RifleChargeLoopsAndArmsTheTacticalShoot",
             "settle;tap shooterWeapon.changeModeButton;settle;|;tap shooterWeapon.pullButton;settle;"
             "tap shooterWeapon.activeButtonOver",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterChargeSound",
              "loop magnumShooterChargeLoopSound", "stopall", "sound magnumShooterTacticalShootSound"},
             [](const ShooterWeapon& w) { expectState(w, false, false, false); }},
        Case{"TacticalShootIsArmedDuringTheChargeCall",
             "settle;tap shooterWeapon.changeModeButton;settle;|;tap shooterWeapon.pullButton;"
             "until sound magnumShooterChargeSound;tap shooterWeapon.activeButtonOver;settle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterChargeSound", "stopall",
              "sound magnumShooterTacticalShootSound"},
             [](const ShooterWeapon& w) { expectState(w, false, false, false); }},
        Case{"RifleLoopPlaysThroughAModeTapThatDisarms",
             "settle;tap shooterWeapon.changeModeButton;settle;tap shooterWeapon.pullButton;settle;|;"
             "tap shooterWeapon.changeModeButton;settle;tap shooterWeapon.activeButtonOver",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterHandgunModeSound", "stopall",
              "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) {
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "none");
             }},
        Case{"TriggerCutsTheChangeCallAndTheModeStays",
             "settle;|;tap shooterWeapon.changeModeButton;wait 500;tap shooterWeapon.activeButtonOver;settle",
             {"sound magnumShooterModeChangeSound", "stopall", "sound magnumShooterHandgunAttack"},
             [](const ShooterWeapon& w) {
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");  // the sight changed at the tap
             }},
        Case{"ModeTapDisarmsAnArmedFinisher",
             "settle;tap shooterWeapon.pullButton;settle;tap shooterWeapon.changeModeButton;wait 100;|;"
             "tap shooterWeapon.pullButton;wait 200",
             {"stopall", "sound magnumShooterBulletChargerEngageSound"},
             [](const ShooterWeapon& w) { expectState(w, true, false, false); }},
        Case{"TwoModeTapsInOneCallEndInTheStartingMode",
             "settle;|;tap shooterWeapon.changeModeButton;wait 100;tap shooterWeapon.changeModeButton;settle",
             {"sound magnumShooterModeChangeSound", "sound magnumShooterModeChangeSound",
              "sound magnumShooterRifleModeSound", "sound magnumShooterHandgunModeSound"},
             [](const ShooterWeapon& w) {
                 expectState(w, true, false, false);
                 EXPECT_EQ(w.at("viewfinder").currentLabel(), "active");
             }},
        Case{"ChargeArmsInTheModeInForceWhenTheEngageCallEnds",
             // The mode tap lands during the engage call; the charge still arms the handgun, and
             // the rifle charge after the switch drops that finisher for its own.
             "settle;|;tap shooterWeapon.pullButton;wait 100;tap shooterWeapon.changeModeButton;settle",
             {"stopall", "sound magnumShooterBulletChargerEngageSound", "sound magnumShooterModeChangeSound",
              "sound magnumShooterBulletChargeSound", "sound magnumShooterRifleModeSound"},
             [](const ShooterWeapon& w) { expectState(w, false, true, false); }}),
    weaponCaseName<ShooterWeapon>);

TEST(MagnumShooterArming, ARifleChargeNeverLeavesBothFinishersArmed)
{
    WeaponFixture f;
    f.summon("40x");
    f.w("settle;tap shooterWeapon.pullButton;wait 100;tap shooterWeapon.changeModeButton;settle;"
        "tap shooterWeapon.pullButton;until sound magnumShooterChargeSound");
    auto& w = f.weapon<ShooterWeapon>("shooterWeapon");
    expectState(w, false, false, true);
    f.w("|;tap shooterWeapon.activeButtonOver");
    EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"stopall", "sound magnumShooterTacticalShootSound"}));
}

TEST(MagnumShooterArming, ANewSummonStartsInHandgunDisarmed)
{
    WeaponFixture f;
    f.summon("40x");
    f.w("tap shooterWeapon.changeModeButton;settle;tap shooterWeapon.pullButton;settle");
    f.summon("none");
    f.summon("40x");
    auto& w = f.weapon<ShooterWeapon>("shooterWeapon");
    expectState(w, true, false, false);
    EXPECT_EQ(w.at("viewfinder").currentLabel(), "none");
    EXPECT_EQ(f.app.trace().count("sound magnumShooterSound"), 2u);
}

}  // namespace
}  // namespace bs::test

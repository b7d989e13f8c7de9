// The ninja dueler: single and twin blades, rounds up to 3 and the tactical slash and finish.
#include "weapon_fixture.h"
#include "weapons/ninja_dueler.h"

namespace bs::test {
namespace {

using Case = WeaponCase<DuelerWeapon>;

class NinjaDueler : public ::testing::TestWithParam<Case> {};

// The weapon is summoned as "ninjadueler" and looked up as duelerWeapon.
TEST_P(NinjaDueler, Plays) { runWeaponCase(GetParam(), "ninjadueler", "duelerWeapon"); }

#define ROTATE "tap areaWeapon.duelerWeapon.rotateButton\n"
#define ATTACK "tap areaWeapon.duelerWeapon.buttonOver\n"
#define SWITCH "tap areaWeapon.duelerWeapon.changeModeButton\n"

// The switch button's label is checked along with the flags: none for the single blade, active for
// the twin blades. A case that changes isSingleBlade thus also proves that the button followed.
auto state(bool single, int round, bool finish)
{
    return [=](const DuelerWeapon& w) {
        EXPECT_EQ(w.isSingleBlade, single);
        EXPECT_EQ(w.duelerRound, round);
        EXPECT_EQ(w.isDuelerFinish, finish);
        EXPECT_EQ(w.at("changeModeButton").currentLabel(), single ? "none" : "active");
    };
}

// A rotate tap raises the round and arms the finish, and the attack spends both. Two taps give
// round 2, so the attack plays the tactical slash and the round returns to 0; three give the
// tactical finish. A fourth tap stays at 3 and repeats the round three call. Switching blades at
// round 2 drops the round, so the next attack is a plain one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinjaDueler,
    ::testing::Values(
        Case{"SingleAttackWithTheArrow", "settle\nmark\n" ATTACK, {"stopall", "sound duelerSingleAttackSound"},
             [](const DuelerWeapon& w) {
                 // Builds the shared check and runs it at once, which leaves room for the arrow
                 // check after it.
                 state(true, 0, false)(w);
                 EXPECT_EQ(w.at("arrowAnimation").currentLabel(), "active");
             }},
        Case{"TwinAttack", "settle\n" SWITCH "mark\n" ATTACK, {"stopall", "sound duelerTwinAttackSound"},
             state(false, 0, false)},
        Case{"RoundOneCallThenItsLoop", "settle\nmark\n" ROTATE "settle",
             {"stopall", "sound duelerRoundOneSound", "loop duelerRoundLoopFinishSound"}, state(true, 1, true)},
        Case{"RoundTwoSlashSingle", "settle\n" ROTATE ROTATE "settle\nmark\n" ATTACK,
             {"stopall", "sound duelerTacticalSlashSingleSound"}, state(true, 0, false)},
        Case{"RoundThreeFinishTwin", "settle\n" SWITCH ROTATE ROTATE ROTATE "mark\n" ATTACK,
             {"stopall", "sound duelerTacticalFinishTwinSound"}, state(false, 0, false)},
        Case{"RoundsStayAtThree", "settle\n" ROTATE ROTATE ROTATE "mark\n" ROTATE "settle",
             {"stopall", "sound duelerRoundThreeSound", "loop duelerRoundLoopFinishSound"}, state(true, 3, true)},
        Case{"BladeSwitchDropsTheRound", "settle\n" ROTATE ROTATE "mark\n" SWITCH ATTACK,
             {"stopall", "sound duelerTwinBladeSound", "stopall", "sound duelerTwinAttackSound"},
             state(false, 0, false)},
        Case{"SwitchBackToSingle", "settle\n" SWITCH "mark\n" SWITCH, {"stopall", "sound duelerSingleBladeSound"},
             state(true, 0, false)}),
    weaponCaseName<DuelerWeapon>);

TEST(NinjaDuelerRound, TheLastCallChosenIsKept)
{
    WeaponFixture f;
    f.summon("ninjadueler");
    // The second tap comes with no settle between, while the first round's call may still be
    // running. The member must then hold the round two call, not the one chosen first.
    f.steps("tap areaWeapon.duelerWeapon.rotateButton\ntap areaWeapon.duelerWeapon.rotateButton");
    EXPECT_EQ(f.weapon<DuelerWeapon>("duelerWeapon").soundRoundDueler.name(), "duelerRoundTwoSound");
}

}  // namespace
}  // namespace bs::test

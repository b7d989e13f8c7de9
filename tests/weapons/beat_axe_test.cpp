// The beat axe: three music modes, loop levels up to 3 and the finisher of mode and level.
#include "weapon_fixture.h"
#include "weapons/beat_axe.h"

namespace bs::test {
namespace {

using Case = WeaponCase<BeatAxeWeapon>;

class BeatAxe : public ::testing::TestWithParam<Case> {};

// "beatAxe" is the name that gets summoned, "beataxeWeapon" the one the weapon is looked up and
// tapped by.
TEST_P(BeatAxe, Plays) { runWeaponCase(GetParam(), "beatAxe", "beataxeWeapon"); }

// These are macros so that the literals join at compile time. Each ends in a line break, so LOOP
// LOOP "settle" becomes three script steps.
#define LOOP "tap areaWeapon.beataxeWeapon.loopButtonOver\n"
#define ATTACK "tap areaWeapon.beataxeWeapon.activeButton\n"
#define MODE "tap areaWeapon.beataxeWeapon.changeModeButton\n"

// Returns a check to run on the weapon after the script. The mode is compared as text, so it must
// be spelled just as the weapon holds it.
auto state(const char* mode, int level, bool finish)
{
    return [=](const BeatAxeWeapon& w) {
        EXPECT_EQ(w.beatAxeMode, mode);
        EXPECT_EQ(w.numberClickBeatAxe, level);
        EXPECT_EQ(w.isBeatAxeFinish, finish);
    };
}

// The expected events leave out what was played before "mark". In LevelsStopAtThree three taps
// reach level 3 first, and the fourth repeats the level 3 call and loop. In
// ModeTapStopsTheLoopButKeepsTheLevel two taps give level 2, the mode tap keeps it, and the attack
// plays the new mode's call with Finish2 before the level returns to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeatAxe,
    ::testing::Values(
        Case{"PlainAttack", "settle\nmark\n" ATTACK "settle", {"stopall", "sound beatAxeAttackSound"},
             state("rock fire", 0, false)},
        Case{"LoopLevelOneInRockFire", "settle\nmark\n" LOOP "settle",
             {"stopall", "sound beatAxeBeforeLoop1Sound", "loop beatAxeRockFireLoop1Sound"},
             state("rock fire", 1, true)},
        Case{"LevelTwoFinisher", "settle\n" LOOP "settle\n" LOOP "settle\nmark\n" ATTACK "settle",
             // the attack's stop, then the finish step's own
             {"stopall", "stopall", "sound beatAxeTacticalFireSound", "sound beatAxeFinish2Sound"},
             state("rock fire", 0, false)},
        Case{"LevelsStopAtThree", "settle\n" LOOP LOOP LOOP "mark\n" LOOP "settle",
             {"stopall", "sound beatAxeBeforeLoop3Sound", "loop beatAxeRockFireLoop3Sound"},
             state("rock fire", 3, true)},
        Case{"ModesCycleWithTheirCalls", "settle\nmark\n" MODE MODE MODE "settle",
             {"stopall", "sound beatAxeMetalThunderSound", "stopall", "sound beatAxeFunkBlizzardSound", "stopall",
              "sound beatAxeRockFireSound"},
             state("rock fire", 0, false)},
        Case{"ModeTapStopsTheLoopButKeepsTheLevel",
             "settle\n" LOOP LOOP "settle\nmark\n" MODE "settle\n" ATTACK "settle",
             {"stopall", "sound beatAxeMetalThunderSound", "stopall", "stopall", "sound beatAxeTacticalThunderSound",
              "sound beatAxeFinish2Sound"},
             state("metal thuder", 0, false)},
        Case{"LevelRaisedAfterAModeTapUsesTheNewModesLoop", "settle\n" LOOP MODE MODE "mark\n" LOOP "settle",
             {"stopall", "sound beatAxeBeforeLoop2Sound", "loop beatAxeFunkBlizzardLoop2Sound"},
             state("funk blizzard", 2, true)},
        Case{"AttackAfterTheFinisherIsPlainAgain", "settle\n" LOOP ATTACK "settle\nmark\n" ATTACK "settle",
             {"stopall", "sound beatAxeAttackSound"}, state("rock fire", 0, false)}),
    weaponCaseName<BeatAxeWeapon>);

TEST(BeatAxeStart, EquipSoundOnlyAndEveryStartFresh)
{
    WeaponFixture f;
    f.app.clearTrace();
    f.summon("beatAxe");
    // Leaves the weapon away from its starting state, in the second mode with a loop level raised,
    // so that the second summon has something to reset.
    f.steps("tap areaWeapon.beataxeWeapon.changeModeButton\ntap areaWeapon.beataxeWeapon.loopButtonOver");
    f.summon("none");
    // Cleared after the weapon is put away, so that the list below holds the second summon's
    // sounds alone.
    f.app.clearTrace();
    f.summon("beatAxe");
    // The whole list is compared, so one extra sound, such as a call left from the first summon,
    // fails the test.
    EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"sound beatAxeSound"}));
    state("rock fire", 0, false)(f.weapon<BeatAxeWeapon>("beataxeWeapon"));
}

}  // namespace
}  // namespace bs::test

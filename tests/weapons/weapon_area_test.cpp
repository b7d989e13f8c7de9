// The weapon area and the weapon button: summons, removal, the qb9 arrival and its automatic
// summon after a boost9sp henshin, the Bujin sword, and which controls stop every sound.
#include "weapon_fixture.h"
#include "weapons/qb9_weapon.h"
#include "weapons/weapon_area.h"

namespace bs::test {
namespace {

// The label picks the frame of the weapon area, and the clip is the child expected on that frame;
// the two names differ for every weapon.
struct Summon {
    const char* label;
    const char* clip;
    const char* equip;  // "" for none
};

std::ostream& operator<<(std::ostream& os, const Summon& s) { return os << s.label; }

class WeaponSummon : public ::testing::TestWithParam<Summon> {};

// Over a running standby loop: the weapon shows, its equip sound plays and nothing is stopped.
TEST_P(WeaponSummon, ShowsTheWeaponOverWhatIsSounding)
{
    const Summon& s = GetParam();
    WeaponFixture f;
    // Starts the ninja's standby loop, the sound a summon could wrongly cut. The mark comes after
    // it, so the loop's own start is not among the events compared below.
    f.steps("fill left ninja\npush left\nsettle\nmark");
    f.summon(s.label);
    EXPECT_EQ(f.app.runner.find("displayHenshinWeapon").currentLabel(), "remove");
    EXPECT_TRUE(f.app.shell().at("areaWeapon").child(s.clip)) << f.app.trace().str();
    std::vector<std::string> expected;
    // This call belongs to the page's pick and not to the weapon, so it is not in the equip
    // column. The qb9 row therefore expects one sound and the bujinsword row none.
    if (std::string(s.label) == "qb9")
        expected.push_back("sound qb9Sound");
    if (*s.equip)
        expected.push_back(std::string("sound ") + s.equip);
    EXPECT_EQ(f.soundEvents(), expected);
    f.app.run("settle");
    // The loop began before the mark, so this holds only if nothing since then has ended or
    // stopped it, the end of the equip call included.
    EXPECT_TRUE(f.playing("loopDesireSound"));
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

INSTANTIATE_TEST_SUITE_P(Labels, WeaponSummon,
                         ::testing::Values(Summon{"40x", "shooterWeapon", "magnumShooterSound"},
                                           Summon{"zombiebreaker", "breakerWeapon", "zombieBreakerSound"},
                                           Summon{"beatAxe", "beataxeWeapon", "beatAxeSound"},
                                           Summon{"qb9", "qb9Weapon", ""},
                                           Summon{"raisingsword", "raisingWeapon", "raisingSwordSound"},
                                           Summon{"ninjadueler", "duelerWeapon", "ninjaDuelerSound"},
                                           Summon{"bujinsword", "bujinSword", ""}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST(WeaponButton, RemoveEmptiesTheAreaAndLeavesTheWeaponsLoopPlaying)
{
    WeaponFixture f;
    f.summon("zombiebreaker");
    // One push and a settle carry the poison charge through its call into its loop, which is the
    // sound the removal has to leave alone.
    f.steps("tap areaWeapon.breakerWeapon.pushButton\nsettle\nmark");
    f.app.run("tap displayHenshinWeapon.removeButton");
    EXPECT_EQ(f.app.runner.find("areaWeapon").currentLabel(), "none");
    EXPECT_EQ(f.app.runner.find("displayHenshinWeapon").currentLabel(), "none");
    EXPECT_EQ(f.app.shell().at("areaWeapon").child("breakerWeapon"), nullptr);
    // The long wait would also catch a stop that came some time after the removal.
    f.app.run("wait 5000");
    EXPECT_TRUE(f.playing("zombieBreakerPoisonChargeLoopSound")) << f.app.trace().str();
    // The button opens the weapon page again.
    EXPECT_TRUE(f.app.shell().at("displayHenshinWeapon").child("activeButton"));
}

TEST(WeaponButton, AtNoneItOpensTheWeaponPageAndLeavesTheAreaAlone)
{
    WeaponFixture f;
    // Building the fixture may already have sent the area to a frame; only what the tap does
    // should count.
    f.app.clearTrace();
    f.app.run("tap displayHenshinWeapon.activeButton");
    EXPECT_FALSE(f.app.trace().has("goto areaWeapon"));
    if (f.app.shell().child("areaMenuOther"))
        EXPECT_EQ(f.app.runner.find("areaMenuOther").currentLabel(), "weapon");
    else  // the popup is not on this screen: the tap ends with the missing clip named
        EXPECT_TRUE(f.app.trace().has("error no clip areaMenuOther")) << f.app.trace().str();
}

// The remove look is shown again at each summon. If its handler were added each time without
// replacing the last, one tap would run several of them and send the area to "none" more than
// once.
TEST(WeaponButton, EachRemoveLookIsWiredOnce)
{
    WeaponFixture f;
    for (int i = 0; i < 3; ++i) {
        f.summon("beatAxe");
        f.app.run("tap displayHenshinWeapon.removeButton");
    }
    // Only the fourth round is counted. Its summon sends the area to "beatAxe", so the single
    // "none" must come from the tap; handlers piling up over the rounds would make it 4.
    f.app.clearTrace();
    f.summon("beatAxe");
    f.app.run("tap displayHenshinWeapon.removeButton");
    EXPECT_EQ(f.app.trace().count("goto areaWeapon none"), 1u) << f.app.trace().str();
}

TEST(Qb9Arrival, PlaysToFrame26AndStopsThere)
{
    WeaponFixture f;
    f.summon("qb9");
    // Long enough for the area to run on past frame 26 if nothing stopped it there.
    f.app.run("wait 3000");
    Clip& area = f.app.runner.find("areaWeapon");
    EXPECT_EQ(area.currentFrame(), 26);
    EXPECT_FALSE(area.isPlaying());
    EXPECT_TRUE(area.child("qb9Weapon"));
}

// Played again over a shown qb9, or summoned after a removal: a fresh weapon with an empty list,
// whose trigger leaves the earlier weapon's charge loop playing.
TEST(Qb9Arrival, ALaterQb9StartsFreshAndLeavesTheOldLoopAlone)
{
    for (bool removedFirst : {false, true}) {
        SCOPED_TRACE(removedFirst ? "removed first" : "played again");
        WeaponFixture f;
        f.summon("qb9");
        // Leaves the first weapon as far from fresh as possible: in blade mode, with the blade
        // finisher armed, a filled channel list and the charge loop playing. Any of these carried
        // over would show in the checks below.
        f.steps("tap areaWeapon.qb9Weapon.viewfinder\ntap areaWeapon.qb9Weapon.pullButton\nsettle");
        if (removedFirst)
            f.app.run("tap displayHenshinWeapon.removeButton");
        f.summon("qb9");
        // Fetched after the second summon, because a reference to the first weapon would not show
        // what the new one starts with.
        auto& fresh = f.weapon<Qb9Weapon>("qb9Weapon");
        EXPECT_TRUE(fresh.isQB9GunMode);
        EXPECT_FALSE(fresh.isQU9BladeFinish);
        EXPECT_TRUE(fresh.stopAllSoundArr.empty());
        f.steps("mark\ntap areaWeapon.qb9Weapon.activeButtonOver");
        // A plain gun attack with no stop before it: the finisher was not inherited, and the empty
        // list gives the trigger no channel to stop.
        EXPECT_EQ(f.soundEvents(), (std::vector<std::string>{"sound qb9GunAttackSound"}));
        EXPECT_TRUE(f.playing("qb9BoostChargeLoopSound"));
    }
}

// After a boost9sp henshin the belt sends for the qb9 weapon, which replaces whatever is shown
// without its call and without stopping that weapon's sounds.
TEST(Qb9Arrival, AutoSummonReplacesAShownWeapon)
{
    WeaponFixture f;
    f.steps("fill left boost3sp\nfill right boost9sp\npush left\nsettle\npush right\nsettle\nbelt boost right");
    f.until("sound boost9SPHenshinSound");
    // The automatic summon is timed from the henshin sound, so this moment is the zero point for
    // the wait below.
    Millis henshin = f.now();
    // Puts another weapon in the area while the automatic summon is still pending, and the rotate
    // tap gives it a loop that must outlive its clip.
    f.summon("ninjadueler");
    f.steps("tap areaWeapon.duelerWeapon.rotateButton\nsettle\nmark");
    // Waits only for what is left of the 17000 after the henshin: if the dueler's steps took 4000,
    // the wait is 13000. Those steps must therefore take less than 17000 in all. The extra frame
    // is needed because the qb9 clip appears one frame after the area reaches its label.
    f.app.run("wait " + std::to_string(henshin + 17000 - f.now()) + "\nframes 1");
    EXPECT_EQ(f.app.runner.find("areaWeapon").currentLabel(), "qb9");
    EXPECT_EQ(f.app.runner.find("displayHenshinWeapon").currentLabel(), "remove");
    Clip& area = f.app.shell().at("areaWeapon");
    EXPECT_EQ(area.child("duelerWeapon"), nullptr);
    ASSERT_TRUE(area.child("qb9Weapon"));
    // A summon from the page plays this call first; the automatic one must not.
    EXPECT_FALSE(f.app.trace().has("sound qb9Sound"));
    EXPECT_FALSE(f.app.trace().has("stop"));
    EXPECT_TRUE(f.playing("duelerRoundLoopFinishSound"));
    // It plays like one summoned from the page.
    f.steps("tap areaWeapon.qb9Weapon.pullButton\nsettle\ntap areaWeapon.qb9Weapon.activeButtonOver");
    EXPECT_TRUE(f.app.trace().has("sound qb9BoostTacticalVictorySound"));
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

struct BujinCase {
    const char* name;
    const char* script;
    std::vector<std::string> sounds;
    // Whether the sword is armed once the script has ended, not at some point during it.
    bool armed;
};

std::ostream& operator<<(std::ostream& os, const BujinCase& c) { return os << c.name; }

class BujinSword : public ::testing::TestWithParam<BujinCase> {};

TEST_P(BujinSword, ArmsAttacksAndDisarms)
{
    const BujinCase& c = GetParam();
    WeaponFixture f;
    f.steps("fill left ninja\npush left\nsettle");
    f.summon("bujinsword");
    // The mark is put in front here, so the case scripts hold only their taps and the belt's and
    // summon's sounds stay out of the comparison.
    f.steps(std::string("mark\n") + c.script);
    EXPECT_EQ(f.soundEvents(), c.sounds);
    // The armed flag is kept on the area and not on the sword's clip, so it does not go away with
    // the clip and has to be reset for each new sword. The cast to a reference throws if the area
    // is of another type.
    auto& area = dynamic_cast<WeaponArea&>(f.app.runner.find("areaWeapon"));
    EXPECT_EQ(area.bujinActive, c.armed);
    // The blade's look must agree with the flag at all times a case can end.
    EXPECT_EQ(f.app.runner.find("areaWeapon.bujinSword.blade").currentLabel(), c.armed ? "active" : "none");
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

// The first blade tap only arms, so three taps give two attack sounds. Attacking keeps the sword
// armed. After blade, hold, blade the sword ends armed without a sound, because the last tap arms
// it again instead of attacking.
INSTANTIATE_TEST_SUITE_P(
    Cases, BujinSword,
    ::testing::Values(BujinCase{"FirstBladeTapArmsSilently", "tap areaWeapon.bujinSword.blade", {}, true},
                      BujinCase{"ArmedBladeAttacksOverEverySoundAndOverlaps",
                                "tap areaWeapon.bujinSword.blade\ntap areaWeapon.bujinSword.blade\n"
                                "tap areaWeapon.bujinSword.blade",
                                {"sound bujinSwordAttackSound", "sound bujinSwordAttackSound"}, true},
                      BujinCase{"HoldDisarms", "tap areaWeapon.bujinSword.blade\ntap areaWeapon.bujinSword.hold\n"
                                               "tap areaWeapon.bujinSword.blade", {},
                                true},
                      BujinCase{"HoldWhileDisarmedDoesNothing", "tap areaWeapon.bujinSword.hold", {}, false},
                      BujinCase{"ANewSummonStartsDisarmed", "tap areaWeapon.bujinSword.blade\n"
                                                            "tap areaWeapon.bujinSword.blade",
                                {"sound bujinSwordAttackSound"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BujinSwordSummon, StartsDisarmedEveryTime)
{
    WeaponFixture f;
    f.summon("bujinsword");
    // Arms the first sword, so a flag surviving the change of weapon would turn the next single
    // tap into an attack.
    f.steps("tap areaWeapon.bujinSword.blade");
    f.summon("none");
    f.summon("bujinsword");
    f.steps("mark\ntap areaWeapon.bujinSword.blade");
    EXPECT_TRUE(f.soundEvents().empty());  // arming again, not an attack
    EXPECT_TRUE(dynamic_cast<WeaponArea&>(f.app.runner.find("areaWeapon")).bujinActive);
}

// Which weapon controls cut the belt's standby loop (every sound stopped) and which play over it.
struct Control {
    const char* label;
    const char* tap;
    // Concerns the global stop alone; a control marked false may still stop channels of its own
    // weapon.
    bool stopsEverySound;
};

std::ostream& operator<<(std::ostream& os, const Control& c) { return os << c.label << " " << c.tap; }

class WeaponControlSound : public ::testing::TestWithParam<Control> {};

TEST_P(WeaponControlSound, StopsEverySoundOrPlaysOver)
{
    const Control& c = GetParam();
    WeaponFixture f;
    f.steps("fill left ninja\npush left\nsettle");
    f.summon(c.label);
    // Settling before the mark lets the equip call finish, so the trace compared holds only the
    // effect of the one tap.
    f.steps(std::string("settle\nmark\ntap areaWeapon.") + c.tap);
    EXPECT_EQ(f.app.trace().has("stopall"), c.stopsEverySound) << f.app.trace().str();
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

// Each row is the first tap on a freshly summoned weapon, and the answer can change with its
// state. The breaker's first push plays over the loop but its second stops everything, and the
// raising sword's attack stops everything once the raise is armed.
INSTANTIATE_TEST_SUITE_P(
    Controls, WeaponControlSound,
    ::testing::Values(Control{"40x", "shooterWeapon.activeButtonOver", true},
                      Control{"40x", "shooterWeapon.pullButton", true},
                      Control{"40x", "shooterWeapon.changeModeButton", false},
                      Control{"zombiebreaker", "breakerWeapon.pushButton", false},
                      Control{"zombiebreaker", "breakerWeapon.activeButtonOver", true},
                      Control{"beatAxe", "beataxeWeapon.changeModeButton", true},
                      Control{"beatAxe", "beataxeWeapon.loopButtonOver", true},
                      Control{"beatAxe", "beataxeWeapon.activeButton", true},
                      Control{"qb9", "qb9Weapon.activeButtonOver", false},
                      Control{"qb9", "qb9Weapon.pullButton", false},
                      Control{"qb9", "qb9Weapon.viewfinder", false},
                      Control{"raisingsword", "raisingWeapon.activeButtonOver", false},
                      Control{"raisingsword", "raisingWeapon.raiseButton", false},
                      Control{"ninjadueler", "duelerWeapon.buttonOver", true},
                      Control{"ninjadueler", "duelerWeapon.changeModeButton", true},
                      Control{"ninjadueler", "duelerWeapon.rotateButton", true},
                      Control{"bujinsword", "bujinSword.blade", false},
                      Control{"bujinsword", "bujinSword.hold", false}),
    [](const auto& info) {
        // The label alone would repeat, as with the three rows for 40x, and test names must be
        // unique, so the control is added.
        std::string n = std::string(info.param.label) + "_" + info.param.tap;
        // Test names may hold only letters, digits and underscores, so the dot in the path is
        // replaced: "40x_shooterWeapon_pullButton". The cast is needed because isalnum is
        // undefined for negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

}  // namespace
}  // namespace bs::test

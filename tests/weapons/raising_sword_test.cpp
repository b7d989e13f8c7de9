// The raising sword: A and B attacks, the light, the raise, and the command cannon that moves
// into the Desire slot opposite the jet.
#include "weapon_fixture.h"
#include "weapons/raising_sword.h"

namespace bs::test {
namespace {

#define ATTACK "tap areaWeapon.raisingWeapon.activeButtonOver\n"
#define RAISE "tap areaWeapon.raisingWeapon.raiseButton\n"
#define CANNON "tap areaWeapon.raisingWeapon.cannon.activeButton\n"

// Differs from WeaponCase in having belt steps that run before the summon, and in a check that
// also receives the fixture, because the cannon's move changes the belt's slots as well as the
// weapon.
struct SwordCase {
    const char* name;
    const char* belt;    // belt fixture steps before the summon
    const char* script;  // weapon commands after it
    std::vector<std::string> sounds;
    // Called without a test for empty, so every case must supply one; calling an empty
    // std::function throws.
    std::function<void(WeaponFixture&, RaisingWeapon&)> state;
};

std::ostream& operator<<(std::ostream& os, const SwordCase& c) { return os << c.name; }

class RaisingSword : public ::testing::TestWithParam<SwordCase> {};

TEST_P(RaisingSword, Plays)
{
    const SwordCase& c = GetParam();
    WeaponFixture f;
    // The belt has to be ready first: whether the cannon comes attached is settled by what the
    // belt holds when the weapon is summoned.
    f.steps(c.belt);
    f.summon("raisingsword");
    f.steps(c.script);
    EXPECT_EQ(f.soundEvents(), c.sounds) << f.app.trace().str();
    c.state(f, f.weapon<RaisingWeapon>("raisingWeapon"));
    // A step that names a missing clip leaves an error in the trace, so a wrong path cannot pass
    // as a control that stayed silent.
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

// For cases where only the cannon and the attack count matter. The count moves only while the
// cannon is attached: three attacks without it still end at 0.
auto cannon(bool shown, int count)
{
    return [=](WeaponFixture&, RaisingWeapon& w) {
        EXPECT_EQ(w.cannonShown(), shown);
        EXPECT_EQ(w.raisingNumberAttack, count);
    };
}

// The cannon gone into the slot on `side`, its rack on the "cannon" page, the belt untransformed.
auto moved(char side)
{
    // The move takes the whole charge state with it: the count returns to 0 and both ready flags
    // drop, so a moved cannon leaves nothing armed on the sword.
    return [=](WeaponFixture& f, RaisingWeapon& w) {
        EXPECT_FALSE(w.cannonShown());
        EXPECT_EQ(w.raisingNumberAttack, 0);
        EXPECT_FALSE(w.isReadyCharge);
        EXPECT_FALSE(w.isReadyLight);
        EXPECT_EQ(f.slot(side).name, "cannon");
        EXPECT_FALSE(f.slot(side).indriver);
        EXPECT_FALSE(f.member().isHenshin);
        // The rack and the select button must both follow the side that was filled; for 'R' these
        // are buckleListRight and selectBuckleRight.
        std::string rack = side == 'L' ? "buckleListLeft" : "buckleListRight";
        EXPECT_EQ(f.app.runner.find("areaDesireDriver." + rack).currentLabel(), "cannon");
        EXPECT_EQ(f.app.runner.find(side == 'L' ? "selectBuckleLeft" : "selectBuckleRight").currentLabel(), "active");
    };
}

// The cannon comes only with a jet pushed into the belt and the other slot empty. From there the
// path is three counted attacks, one cannon tap to charge and a second to move. The tactical
// raising does not count: with two attacks made and the raise armed, the next attack is the
// finisher and leaves the count at 2, and the one after it makes 3 and readies the light.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaisingSword,
    ::testing::Values(
        SwordCase{"WithoutTheCannonEveryAttackIsBAndUncounted", "", "settle\nmark\n" ATTACK ATTACK ATTACK,
                  {"sound raisingSwordAttackBSound", "sound raisingSwordAttackBSound", "sound raisingSwordAttackBSound"},
                  cannon(false, 0)},
        SwordCase{"JetAloneInTheBeltAttachesTheCannon",
                  "fill left jet\npush left\nsettle", "mark", {}, cannon(true, 0)},
        SwordCase{"JetAloneOnTheRightToo", "fill right jet\npush right\nsettle", "mark", {}, cannon(true, 0)},
        SwordCase{"JetBesideTheBeltDoesNot", "fill left jet", "mark", {}, cannon(false, 0)},
        SwordCase{"JetWithAPartnerDoesNot",
                  "fill left jet\npush left\nsettle\nfill right magnum", "mark", {}, cannon(false, 0)},
        SwordCase{"ThirdAAttackReadiesTheLight",
                  "fill left jet\npush left\nsettle", "settle\nmark\n" ATTACK ATTACK ATTACK ATTACK,
                  {"sound raisingSwordAttackASound", "sound raisingSwordAttackASound", "sound raisingSwordAttackASound",
                   "sound raising_sword_fullcharge_start", "sound raisingSwordAttackASound"},
                  [](WeaponFixture&, RaisingWeapon& w) {
                      // The count runs on past the threshold: four attacks give 4, yet the full
                      // charge start sound is heard once, right after the third, and the light
                      // stays ready.
                      EXPECT_EQ(w.raisingNumberAttack, 4);
                      EXPECT_TRUE(w.isReadyLight);
                      EXPECT_EQ(w.at("light").currentLabel(), "ready");
                  }},
        SwordCase{"CannonTapBeforeTheThirdAttackDoesNothing",
                  "fill left jet\npush left\nsettle", "settle\n" ATTACK ATTACK "mark\n" CANNON,
                  {},
                  [](WeaponFixture& f, RaisingWeapon& w) {
                      EXPECT_FALSE(w.isReadyCharge);
                      // The trace also shows that the button's animation was not started, so with
                      // only two attacks counted the tap is ignored altogether instead of merely
                      // being silent.
                      EXPECT_FALSE(f.app.trace().has("playfrom areaWeapon.raisingWeapon.cannon.activeButton"));
                  }},
        SwordCase{"FullChargeThenItsLoop",
                  "fill left jet\npush left\nsettle",
                  "settle\n" ATTACK ATTACK ATTACK "settle\nmark\n" CANNON "settle",
                  {"sound raisingSwordFullChargeSound", "loop raisingSwordFullChargeLoopSound"},
                  [](WeaponFixture&, RaisingWeapon& w) {
                      // This flag makes the next cannon tap the move instead of another charge.
                      EXPECT_TRUE(w.isReadyCharge);
                      // Charging uses up the ready light, which goes back to "none" while the
                      // cannon's own button turns "active".
                      EXPECT_EQ(w.at("light").currentLabel(), "none");
                      EXPECT_EQ(w.at({"cannon", "activeButton"}).currentLabel(), "active");
                  }},
        SwordCase{"MoveFillsTheRightSlotAndStopsNothing", "fill left jet\npush left\nsettle",
                  "settle\n" ATTACK ATTACK ATTACK "settle\n" CANNON "settle\nmark\n" CANNON "settle",
                  {"sound buckleOutSound"}, moved('R')},
        SwordCase{"MoveFillsTheLeftSlotBesideARightJet", "fill right jet\npush right\nsettle",
                  "settle\n" ATTACK ATTACK ATTACK CANNON "mark\n" CANNON, {"sound buckleOutSound"}, moved('L')},
        SwordCase{"MoveReplacesAPartnerPlacedAfterTheCannonCame", "fill left jet\npush left\nsettle",
                  "fill right magnum\n" ATTACK ATTACK ATTACK CANNON "mark\n" CANNON, {"sound buckleOutSound"},
                  moved('R')},
        SwordCase{"MoveAfterTheJetLeftFillsNothingAndStopsEverySound", "fill left jet\npush left\nsettle",
                  "settle\n" ATTACK ATTACK ATTACK CANNON "clear left\nmark\n" CANNON,
                  {"sound buckleOutSound", "stopall"},
                  [](WeaponFixture& f, RaisingWeapon& w) {
                      // The cannon leaves the sword and the count is reset just as in a real move,
                      // but with no jet in the belt there is no opposite slot to fill. Unlike a
                      // real move, this one stops every sound.
                      cannon(false, 0)(f, w);
                      EXPECT_EQ(f.slot('R').name, "");
                      EXPECT_FALSE(w.isReadyLight);
                  }},
        SwordCase{"RaiseArmsTheTacticalRaising", "", "settle\nmark\n" RAISE "settle\n" RAISE ATTACK,
                  {"sound raiseChargeSound", "loop commandCannonLoopSound", "stopall", "sound tacticalRaisingSound"},
                  [](WeaponFixture&, RaisingWeapon& w) {
                      // The second raise tap adds no sound and keeps the finisher armed. The
                      // attack then spends it, stopping every sound before its own call.
                      EXPECT_FALSE(w.isRaiseFinish);
                      EXPECT_EQ(w.at("light").currentLabel(), "active");
                  }},
        SwordCase{"TacticalRaisingIsNotCounted",
                  "fill left jet\npush left\nsettle", "settle\n" ATTACK ATTACK RAISE "mark\n" ATTACK ATTACK,
                  {"stopall", "sound tacticalRaisingSound", "sound raisingSwordAttackASound",
                   "sound raising_sword_fullcharge_start"},
                  cannon(true, 3)}),
    [](const ::testing::TestParamInfo<SwordCase>& info) { return std::string(info.param.name); });

// A jet that is in its slot but not pushed in does not count at the summon, so the weapon starts
// without the cannon. Once the jet is pushed, loadCannonBuckle attaches it.
TEST(RaisingSwordCannon, ALaterJetPressAttachesItAndItStaysWhenTheJetLeaves)
{
    WeaponFixture f;
    f.steps("fill left jet");
    f.summon("raisingsword");
    auto& w = f.weapon<RaisingWeapon>("raisingWeapon");
    EXPECT_FALSE(w.cannonShown());
    f.steps("push left\nsettle");
    f.handle([&] { w.loadCannonBuckle(); });
    EXPECT_TRUE(w.cannonShown());
    // This belt, with no jet and a partner on the right, would refuse the cannon at a summon; an
    // attached one must survive it.
    f.steps("clear left\nfill right magnum");
    f.handle([&] { w.loadCannonBuckle(); });  // never hides it
    EXPECT_TRUE(w.cannonShown());
    // A new summon judges the belt afresh, and it now holds only the magnum, so the cannon is
    // gone. The weapon is looked up again because w refers to the earlier one.
    f.summon("none");
    f.summon("raisingsword");
    EXPECT_FALSE(f.weapon<RaisingWeapon>("raisingWeapon").cannonShown());
}

TEST(RaisingSwordCannon, TheMoveUntransformsTheBeltAndTheLoopsPlayOn)
{
    WeaponFixture f;
    f.steps("fill left jet\npush left\nsettle");
    f.summon("raisingsword");
    // Starts both loops, the full charge one from the cannon and the command cannon one from the
    // raise, so that the move has something it could cut.
    f.steps("settle\n" ATTACK ATTACK ATTACK CANNON "settle\n" RAISE "settle");
    // Set directly instead of playing a henshin, whose sounds would mix with the two loops under
    // test.
    f.member().isHenshin = true;
    f.steps(CANNON "settle");
    EXPECT_EQ(f.slot('R').name, "cannon");
    EXPECT_FALSE(f.member().isHenshin);
    EXPECT_TRUE(f.playing("raisingSwordFullChargeLoopSound")) << f.app.trace().str();
    EXPECT_TRUE(f.playing("commandCannonLoopSound")) << f.app.trace().str();
}

}  // namespace
}  // namespace bs::test

// The belt's start, its entry form, the IX summon and the qb9 weapon's delayed arrival.
#include "belt_fixture.h"

namespace bs::test {
namespace {

TEST(BeltStart, EquipSoundPlaysOverWhatIsSoundingAndTheBeltRestsEmpty)
{
    // A bare Harness is used because BeltFixture settles in its constructor. Here the trace is
    // read straight after the tap on playButton, with everything recorded since the program
    // started still in it.
    Harness app;
    app.run("wait 3000\ntap playButton");
    auto t = app.trace();
    EXPECT_EQ(t.count("sound desrireDriverSound"), 1u);
    EXPECT_FALSE(t.has("stopall"));
    for (const char* rack : {"buckleListLeft", "buckleListRight", "buckleListRightOver"})
        EXPECT_TRUE(t.has(std::string("goto areaDesireDriver.") + rack + " none")) << rack;
    EXPECT_EQ(t.count("goto areaDesireDriver.ledLeft."), 5u);
    EXPECT_EQ(t.count("goto areaDesireDriver.ledRight."), 2u);
    for (const std::string& line : t.kind("goto")) {
        if (line.rfind("areaDesireDriver.led", 0) == 0) {
            EXPECT_EQ(line.substr(line.rfind(' ') + 1), "none") << line;
        }
    }
    EXPECT_FALSE(t.has("error")) << t.str();
}

// Every entry to the Desire screen starts the belt anew: the count back at 0, the equip sound again.
TEST(BeltStart, ReentryStartsAFreshBelt)
{
    BeltFixture f;
    f.steps("fill left boost\npush left\nsettle\nbelt boost left\nwait 50\nstop");
    // The boost press has counted 1 and the stop leaves it there. Without this check the 0
    // expected after re-entry could pass on a belt that had counted nothing.
    EXPECT_EQ(f.belt().numberBoostTime, 1);
    f.app.clearTrace();
    f.handle([&] { f.app.shell().gotoAndStop("vision"); });
    f.handle([&] { f.app.shell().gotoAndStop("desire"); });
    // belt() looks the belt up by name on each call, so this reads the one in place after
    // re-entry. A reference kept from before the screen change could belong to the old belt.
    EXPECT_EQ(f.belt().numberBoostTime, 0);
    EXPECT_TRUE(f.app.trace().has("sound desrireDriverSound"));
}

TEST(BeltEntryForm, TogglesAndStopsTheStandbyLoopBothWays)
{
    BeltFixture f;
    f.steps("fill left ninja\npush left\nsettle\nmark");
    f.app.run("tap areaDesireDriver.selectIdCore");
    EXPECT_TRUE(f.app.trace().hasInOrder({"stopall", "goto areaDesireDriver.idCoreAll torvis", "sound entrySound",
                                          "playfrom areaForm.formBase active"}))
        << f.app.trace().str();
    EXPECT_EQ(f.flag("entryFormShow"), "true");

    f.steps("fill right kuuga\npush right\nsettle\nmark");  // a standby loop again
    f.app.run("tap areaDesireDriver.selectIdCore");
    auto t = f.app.trace();
    EXPECT_TRUE(t.hasInOrder({"stopall", "goto areaForm.formBase none", "goto areaDesireDriver.idCoreAll none"}))
        << t.str();
    EXPECT_EQ(f.soundLines(), std::vector<std::string>{"stopall"});  // hiding the form plays nothing
    EXPECT_EQ(f.flag("entryFormShow"), "false");
}

TEST(BeltEntryForm, ShowsTheCurrentCoreAndItsCrackCall)
{
    BeltFixture f;
    f.member().coreId = "jyamato";
    f.app.shell().isCrackIdCore = true;
    f.app.clearTrace();
    f.app.run("tap areaDesireDriver.selectIdCore");
    EXPECT_TRUE(f.app.trace().has("goto areaDesireDriver.idCoreAll jyamato"));
    EXPECT_TRUE(f.app.trace().has("sound entryCrackSound"));
    EXPECT_FALSE(f.app.trace().has("sound entrySound"));
}

// ixSide is the slot that receives the IX, opposite the buckle that summons it. key is the name
// stored in that slot and page the rack label shown for it; the two can differ, as boost9sp is
// shown on page boost9.
struct SummonCase {
    const char* steps;
    const char* key;
    char ixSide;
    const char* page;
    const char* call;
    const char* loop;
};

// Only the first row fills both slots, so its IX replaces a magnum already pushed in; in the other
// three the receiving slot is empty.
const SummonCase kSummons[] = {
    {
     "fill left boost3\nfill right magnum\npush left\nsettle\npush right\nsettle\nbelt press right\nsettle",
     "boost9", 'R', "boost9", "boost9Sound", "boost9LoopBeforeSetSound"},
    {"fill right boost3sp\npush right\nsettle", "boost9sp", 'L', "boost9", "boost9SPSound", "boost9SPLoopSound"},
    {"fill left fanmade1\npush left\nsettle", "boostX9", 'R', "boostX9", "boostX9Sound", "boostX9LoopBeforeSetSound"},
    {
     "fill right boostGold3\npush right\nsettle",
     "boostGold9", 'L', "boostGold9", "doomtorviSound", "doomtorviLoopBeforeSetSound"},
};

// Runs the case up to the summon (which the summon button does after stopping every sound).
void summon(BeltFixture& f, const SummonCase& c)
{
    f.steps(c.steps);
    // Set by hand so that the isBoostTime=false expected later is a real change. The stop below
    // comes before mark, which keeps its stopall out of the compared sounds. The summon step names
    // the summoning side, so the first case, with ixSide R, runs "summon left boost9".
    f.member().isBoostTime = true;
    f.steps(std::string("stop\nmark\nsummon ") + (c.ixSide == 'R' ? "left " : "right ") + c.key + "\nsettle");
}

TEST(BeltSummon, IXGoesIntoTheOtherSlotAndUntransformsTheBelt)
{
    for (const SummonCase& c : kSummons) {
        SCOPED_TRACE(c.key);
        BeltFixture f;
        summon(f, c);
        EXPECT_EQ(f.soundLines(), (std::vector<std::string>{std::string("sound ") + c.call,
                                                            std::string("loop ") + c.loop}));
        f.expectFlags("isHenshin=false isBoostTime=false");
        BuckleSlot& ix = f.slot(c.ixSide);
        EXPECT_EQ(ix.name, c.key);
        // The IX only waits in its rack and still has to be pushed in, while the buckle that
        // summoned it stays in the belt.
        EXPECT_FALSE(ix.indriver);
        EXPECT_TRUE(f.slot(c.ixSide == 'R' ? 'L' : 'R').indriver);
        std::string rack = std::string("goto areaDesireDriver.") + (c.ixSide == 'L' ? "buckleListLeft" : "buckleListRight");
        EXPECT_TRUE(f.app.trace().hasInOrder({rack + " none", rack + " " + c.page})) << f.app.trace().str();
    }
}

// The IX page is entered afresh, the over-rack cleared with a right-hand IX, the selectors refreshed.
TEST(BeltSummon, ShowsTheIXPageAndRefreshesTheSelectors)
{
    for (const SummonCase& c : kSummons) {
        SCOPED_TRACE(c.key);
        BeltFixture f;
        summon(f, c);
        const char* rack = c.ixSide == 'L' ? "areaDesireDriver.buckleListLeft" : "areaDesireDriver.buckleListRight";
        EXPECT_EQ(f.app.runner.find(rack).frameLabel(), c.page);
        // Comparing with the side checks both directions: a right-hand IX must clear the
        // over-rack, and a left-hand one must leave it alone.
        EXPECT_EQ(f.app.trace().has("goto areaDesireDriver.buckleListRightOver none"), c.ixSide == 'R');
        EXPECT_TRUE(f.app.trace().has(std::string("goto selectBuckle") + (c.ixSide == 'L' ? "Left" : "Right") +
                                      " active"))
            << f.app.trace().str();
        EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
    }
}

// The boost9sp henshin sends for the qb9 weapon 17000 ms after the henshin starts.
class BeltQb9 : public ::testing::Test {
protected:
    BeltFixture f;
    Millis henshinAt = 0;

    // Stops as the henshin sound starts, so henshinAt is the moment the 17000 ms are counted from.
    // It has to run before any waitUntil based on henshinAt.
    void henshin()
    {
        f.steps("fill left boost3sp\nfill right boost9sp\npush left\nsettle\npush right\nsettle\nbelt boost right");
        f.until("sound boost9SPHenshinSound");
        henshinAt = f.now();
    }
    void waitUntil(Millis t) { f.app.run("wait " + std::to_string(t - f.now())); }
    bool arrived() const
    {
        return f.app.trace().has("goto displayHenshinWeapon remove") && f.app.trace().has("playfrom areaWeapon qb9");
    }
};

TEST_F(BeltQb9, ArrivesAfter17000msWhateverIsPressedMeanwhile)
{
    henshin();
    // A finish and a Boost Time press, then every sound stopped.
    f.steps("wait 1000\nbelt boost right\nwait 50\nbelt boost right\nstop");
    // One millisecond early, then exactly on time. waitUntil takes off what has already passed: if
    // 1050 ms have gone by, the two waits are 15949 ms and 1 ms.
    waitUntil(henshinAt + 16999);
    EXPECT_FALSE(arrived());
    waitUntil(henshinAt + 17000);
    EXPECT_TRUE(f.app.trace().hasInOrder({"goto displayHenshinWeapon remove", "playfrom areaWeapon qb9"}))
        << f.app.trace().str();
    EXPECT_FALSE(f.app.trace().has("sound qb9Sound"));
    EXPECT_FALSE(f.app.trace().has("error"));
}

TEST_F(BeltQb9, EachHenshinStartsItsOwnDelay)
{
    henshin();
    Millis first = henshinAt;
    // unhenshin makes the next boost press start a henshin again instead of a finish.
    f.steps("wait 2000\nunhenshin\nbelt boost right");
    // Runs one event at a time so that now() gives the start of the second henshin itself. The
    // loop counts to 2 because the first start is still in the trace.
    while (f.app.trace().count("sound boost9SPHenshinSound") < 2)
        f.app.stage().loop().runOne(f.now() + 60000);
    Millis second = f.now();
    // The second henshin starts at least 2000 ms after the first, so by now only the first delay
    // has run out. The count of 2 further down shows that the two delays neither cancel nor
    // replace each other.
    waitUntil(first + 17000);
    EXPECT_EQ(f.app.trace().count("playfrom areaWeapon qb9"), 1u);
    waitUntil(second + 17000);
    EXPECT_EQ(f.app.trace().count("playfrom areaWeapon qb9"), 2u);
}

TEST_F(BeltQb9, DroppedWhenTheDesireScreenIsLeft)
{
    henshin();
    f.handle([&] { f.app.shell().gotoAndStop("vision"); });
    waitUntil(henshinAt + 20000);
    EXPECT_FALSE(arrived());
    EXPECT_FALSE(f.app.trace().has("error")) << f.app.trace().str();
}

TEST_F(BeltQb9, OnlyBoost9spSendsForIt)
{
    // The 20000 ms wait begins after the henshin has settled, so it outlasts a 17000 ms delay
    // started anywhere in the chain.
    f.steps("fill left boost3\nfill right boost9\npush left\nsettle\npush right\nsettle\nbelt boost right\nsettle\n"
            "wait 20000");
    EXPECT_FALSE(arrived());
}

}  // namespace
}  // namespace bs::test

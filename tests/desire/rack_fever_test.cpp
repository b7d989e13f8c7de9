#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_rack.h"
#include "harness.h"

namespace bs::test {
namespace {

// The Desire screen, driven only through runner commands: the fever slot picked from the
// menu on a side, its lever pressed, held for a number of display frames and released.
class FeverApp : public Harness {
public:
    FeverApp() { run("wait 3000\ntap playButton"); }

    static std::string rack(bool left) { return left ? "buckleListLeft" : "buckleListRight"; }
    std::string lever(bool left) const { return rack(left) + ".feverslotActiveButton"; }

    // `item` is the menu instance: menuItemFeverslot or one of the eight fever items.
    void pick(bool left, const std::string& item = "menuItemFeverslot")
    {
        run(std::string("tap ") + (left ? "selectBuckleLeft" : "selectBuckleRight") +
            "\ntap areaMenuList.menuSelectUpgrade\ntap areaMenuList." + item);
    }
    void insert(bool left) { run("tap " + rack(left) + ".feverslotRB\nsettle"); }
    void spin(bool left, int frames)
    {
        run("press " + lever(left) + "\nframes " + std::to_string(frames) + "\nrelease " + lever(left));
    }
    std::string window(bool left) { return runner.find(rack(left) + ".selectedAnimation").frameLabel(); }
    int leverFrame(bool left) { return runner.find(rack(left) + ".buttonAnimation").currentFrame(); }
    BuckleRack& rackClip(bool left)
    {
        return dynamic_cast<BuckleRack&>(runner.find("areaDesireDriver." + rack(left)));
    }
};

struct Spin {
    int ticks;
    const char* result;
    const char* nameSound;
    const char* henshinSound;
};

// From rest the reel shows each symbol for two ticks and boost for three (its two and the
// tick that wraps): 15 ticks a turn.
const Spin kSpins[] = {
    {1, "beat", "feverslotBeat", "feverslotBeatHenshin"},
    {2, "beat", "feverslotBeat", "feverslotBeatHenshin"},
    {3, "monster", "feverslotMonster", "feverslotMonsterHenshin"},
    {4, "monster", "feverslotMonster", "feverslotMonsterHenshin"},
    {5, "ninja", "feverslotNinja", "feverslotNinjaHenshin"},
    {6, "ninja", "feverslotNinja", "feverslotNinjaHenshin"},
    {7, "zombie", "feverslotZombie", "feverslotZombieHenshin"},
    {8, "zombie", "feverslotZombie", "feverslotZombieHenshin"},
    {9, "magnum", "feverslotMagnum", "feverslotMagnumHenshin"},
    {10, "magnum", "feverslotMagnum", "feverslotMagnumHenshin"},
    {11, "fantasy", "feverslotFantasy", "feverslotFantasyHenshin"},
    {12, "fantasy", "feverslotFantasy", "feverslotFantasyHenshin"},
    {13, "boost", "boostFinishNameSound", "feverslotBoostHenshin"},
    {14, "boost", "boostFinishNameSound", "feverslotBoostHenshin"},
    {15, "boost", "boostFinishNameSound", "feverslotBoostHenshin"},
    {16, "beat", "feverslotBeat", "feverslotBeatHenshin"},
    {30, "boost", "boostFinishNameSound", "feverslotBoostHenshin"},
    {31, "beat", "feverslotBeat", "feverslotBeatHenshin"},
};

TEST(FeverSlot, TheFirstSpinInTheBeltTransformsWithTheSymbolTheReelStopsOn)
{
    for (const Spin& s : kSpins) {
        SCOPED_TRACE(std::to_string(s.ticks) + " ticks");
        FeverApp app;
        app.pick(true);
        app.insert(true);
        app.clearTrace();
        app.run("press " + app.lever(true));
        EXPECT_EQ(app.leverFrame(true), 11);
        app.run("frames " + std::to_string(s.ticks) + "\nrelease " + app.lever(true));
        EXPECT_EQ(app.window(true), s.result);
        EXPECT_EQ(app.leverFrame(true), 1);
        EXPECT_EQ(app.rackClip(true).fever().numberFever, 1);
        app.run("settle");
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"stopall", "sound feverslotLeverSound", "stopall", "sound feverslotSelectedSound",
                                  "end feverslotSelectedSound", "stopall", std::string("sound ") + s.nameSound,
                                  std::string("end ") + s.nameSound, std::string("sound ") + s.henshinSound}))
            << t.str();
        EXPECT_FALSE(t.has("sound feverslotVictorySound"));
        EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
        EXPECT_FALSE(t.has("error")) << t.str();
    }
}

TEST(FeverSlot, AHeldLeverLoopsItsSoundAndAReleaseEndsTheReelAtOnce)
{
    FeverApp app;
    app.pick(true);
    app.insert(true);
    app.clearTrace();
    app.run("press " + app.lever(true) + "\nwait 3000");
    EXPECT_TRUE(app.trace().hasInOrder({"sound feverslotLeverSound", "end feverslotLeverSound",
                                        "loop feverslotLeverLoopSound"}))
        << app.trace().str();
    app.run("release " + app.lever(true));
    const std::string settled = app.window(true);
    app.run("frames 7");
    EXPECT_EQ(app.window(true), settled);
    EXPECT_FALSE(app.rackClip(true).feverReelTurning());
}

// A release away from the lever, or over the buckle around it, does not end the hold: the
// reel turns on with the lever loop until the lever itself is pressed and released again; a
// second press adds no second tick.
TEST(FeverSlot, OnlyAReleaseOverTheLeverEndsTheHold)
{
    for (const char* elsewhere : {"", "buckleListLeft.feverslotRB", "selectBuckleRight"}) {
        SCOPED_TRACE(std::string("released over '") + elsewhere + "'");
        FeverApp app;
        app.pick(true);
        app.insert(true);
        app.run("press " + app.lever(true) + "\nframes 5\nrelease " + elsewhere);
        app.clearTrace();
        app.run("frames 4");
        EXPECT_TRUE(app.rackClip(true).feverReelTurning());
        EXPECT_EQ(app.window(true), "magnum");  // 9 ticks
        EXPECT_EQ(app.leverFrame(true), 11);
        EXPECT_FALSE(app.trace().has("sound feverslotSelectedSound"));
        EXPECT_FALSE(app.trace().has("stop"));
        app.run("press " + app.lever(true) + "\nframes 2\nrelease " + app.lever(true));
        EXPECT_EQ(app.window(true), "fantasy");  // 11 ticks, not 13
        app.run("settle");
        EXPECT_TRUE(app.trace().hasInOrder({"sound feverslotSelectedSound", "sound feverslotFantasy"}))
            << app.trace().str();
    }
}

struct Forced {
    const char* item;  // the menu instance
    const char* key;   // the fever item key it hands to the rack
    const char* result;
    const char* nameSound;
    const char* henshinSound;
};

const Forced kForced[] = {
    {"menuItemFeverslotMagnum", "feverMagnum", "magnum", "feverslotMagnum", "feverslotMagnumHenshin"},
    {"menuItemFeverslotZombie", "feverZombie", "zombie", "feverslotZombie", "feverslotZombieHenshin"},
    {"menuItemFeverslotNinja", "feverNinja", "ninja", "feverslotNinja", "feverslotNinjaHenshin"},
    {"menuItemFeverslotBeat", "feverBeat", "beat", "feverslotBeat", "feverslotBeatHenshin"},
    {"menuItemFeverslotMonster", "feverMonster", "monster", "feverslotMonster", "feverslotMonsterHenshin"},
    {"menuItemFeverslotFantasy", "feverFantasy", "fantasy", "feverslotFantasy", "feverslotFantasyHenshin"},
    {"menuItemFeverslotBoost", "feverBoost", "boost", "boostFinishNameSound", "feverslotBoostHenshin"},
    {"menuItemFeverslotGolden", "feverGolden", "golden", "feverslotGolden", "feverslotGoldenHenshin"},
};

// A fever item forces every release until its henshin; the lever used before the insert
// shows the forced symbol and inserts the buckle, cutting the selected sound; after the
// henshin the reel decides again and every release ends on the victory call.
TEST(FeverSlot, AFeverItemForcesTheResultUntilItsHenshin)
{
    for (const Forced& f : kForced) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(f.item) + (left ? " left" : " right"));
            FeverApp app;
            app.pick(left, f.item);
            EXPECT_EQ(app.shell().at("areaDesireDriver").at(FeverApp::rack(left)).frameLabel(), "feverslot");
            EXPECT_EQ(app.rackClip(left).fever().specialText, f.key);

            // The lever before the insert: a whole tap on it, reel held for no frame.
            app.clearTrace();
            app.run("tap " + app.lever(left) + "\nsettle");
            EXPECT_EQ(app.window(left), f.result);
            auto t = app.trace();
            EXPECT_TRUE(t.hasInOrder({"sound feverslotLeverSound", "sound feverslotSelectedSound", "stopall",
                                      "goto areaDesireDriver." + FeverApp::rack(left) + " feverslotIndriver",
                                      "sound feverslotSetSound", "loop feverslotLoopSound"}))
                << t.str();
            EXPECT_FALSE(t.has("end feverslotSelectedSound"));
            EXPECT_EQ(app.value("desireMember.isHenshin"), "false");

            // In the belt: still forced, whatever the reel shows.
            app.clearTrace();
            app.spin(left, 3);
            EXPECT_EQ(app.window(left), f.result);
            app.run("settle");
            t = app.trace();
            EXPECT_TRUE(t.hasInOrder({"sound feverslotSelectedSound", std::string("sound ") + f.nameSound,
                                      std::string("sound ") + f.henshinSound}))
                << t.str();
            EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
            EXPECT_EQ(app.rackClip(left).fever().specialText, "");

            // After the henshin: the reel's own symbol and the victory call.
            app.clearTrace();
            app.spin(left, 3);
            EXPECT_EQ(app.window(left), "monster");
            app.run("settle");
            t = app.trace();
            EXPECT_TRUE(t.hasInOrder({"sound feverslotSelectedSound", "end feverslotSelectedSound",
                                      "sound feverslotVictorySound"}))
                << t.str();
            EXPECT_FALSE(t.has("sound feverslotMonster"));
        }
    }
}

// A hold of the lever before the buckle is in, released over the lever, is a whole tap: the
// lever's reel stops, and the tap goes on to the buckle beneath, which goes into the belt.
TEST(FeverSlot, AHoldBesideTheBeltReleasedOverTheLeverInsertsTheBuckle)
{
    FeverApp app;
    app.pick(true);
    app.clearTrace();
    app.spin(true, 4);
    app.run("settle");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"sound feverslotSelectedSound", "goto areaDesireDriver.buckleListLeft feverslotIndriver",
                              "sound feverslotSetSound", "end feverslotSetSound", "loop feverslotLoopSound"}))
        << t.str();
    EXPECT_FALSE(t.has("sound feverslotMonster")) << "the spin beside the belt transforms nothing";
    EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "true");
    EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
    EXPECT_EQ(app.window(true), "monster");
}

// A release before the first tick on a fresh page has no result: the henshin replays the
// calls of this rack's previous fever henshin, or none, and the belt transforms all the same.
TEST(FeverSlot, ASpinWithoutAResultReplaysThePreviousHenshinCalls)
{
    FeverApp app;
    app.pick(true);
    app.insert(true);
    app.clearTrace();
    app.spin(true, 0);
    app.run("settle");
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    EXPECT_FALSE(app.trace().has("sound feverslotBeat"));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    auto after = app.trace().soundsStarted();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "sound feverslotSelectedSound");

    // A ninja henshin, then the buckle taken out and picked anew: the fresh page has no result.
    app.run("tap selectBuckleLeft");
    app.pick(true);
    app.insert(true);
    app.spin(true, 5);
    app.run("settle");
    ASSERT_TRUE(app.trace().has("sound feverslotNinjaHenshin"));
    app.run("tap selectBuckleLeft");
    app.pick(true);
    app.insert(true);
    EXPECT_EQ(app.rackClip(true).fever().result, "");
    app.clearTrace();
    app.spin(true, 0);
    app.run("settle");
    EXPECT_TRUE(app.trace().hasInOrder({"sound feverslotSelectedSound", "sound feverslotNinja",
                                        "sound feverslotNinjaHenshin"}))
        << app.trace().str();
}

// A release over the lever counts even when the press began elsewhere: no reel has turned, so
// the result is the last spin's, and with the buckle in and the belt untransformed it transforms.
TEST(FeverSlot, AReleaseOverTheLeverCountsWhenThePressBeganElsewhere)
{
    FeverApp app;
    app.pick(true);
    app.insert(true);
    app.clearTrace();
    app.run("press selectBuckleRight\nrelease " + app.lever(true) + "\nsettle");
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    EXPECT_TRUE(app.trace().has("sound feverslotSelectedSound")) << app.trace().str();
    EXPECT_FALSE(app.trace().has("goto areaMenuList active")) << "no tap on the selector came of it";
}

// Beside the belt the same release only stops the reel: a buckle not in the belt transforms
// nothing, and the release is no tap, so the buckle stays beside the belt.
TEST(FeverSlot, AReleaseOverTheLeverBesideTheBeltTransformsNothing)
{
    FeverApp app;
    app.pick(true);
    app.clearTrace();
    app.run("press selectBuckleRight\nrelease " + app.lever(true) + "\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(), (std::vector<std::string>{"sound feverslotSelectedSound"}))
        << app.trace().str();
    EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
    EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "false");
}

// Each rack has its own reel; the transformed flag is the belt's, so the second rack's
// release after the first one's henshin plays the victory call.
TEST(FeverSlot, BothRacksTurnTheirOwnReelsAndShareTheHenshin)
{
    FeverApp app;
    app.pick(true);
    app.insert(true);
    app.pick(false, "menuItemFeverslotGolden");
    app.insert(false);
    app.run("press " + app.lever(true) + "\nframes 2\nrelease");
    app.run("press " + app.lever(false) + "\nframes 5\nrelease " + app.lever(false));
    EXPECT_EQ(app.window(false), "golden");
    EXPECT_TRUE(app.rackClip(true).feverReelTurning());
    app.run("press " + app.lever(true) + "\nrelease " + app.lever(true));
    EXPECT_EQ(app.window(true), "zombie");  // 2 ticks, then 5 more while the right reel turned
    EXPECT_EQ(app.rackClip(false).fever().specialText, "feverGolden");
    app.clearTrace();
    app.run("settle");
    EXPECT_TRUE(app.trace().hasInOrder({"end feverslotSelectedSound", "sound feverslotZombie",
                                        "sound feverslotZombieHenshin"}))
        << app.trace().str();
    app.clearTrace();
    app.spin(false, 1);
    app.run("settle");
    EXPECT_TRUE(app.trace().hasInOrder({"sound feverslotSelectedSound", "sound feverslotVictorySound"}))
        << app.trace().str();
    EXPECT_FALSE(app.trace().has("sound feverslotGolden"));
}

// An eject while the lever is held drops the buckle; its reel stops turning, and the next
// showing of the page starts at rest.
TEST(FeverSlot, TheReelEndsWithItsPage)
{
    FeverApp app;
    app.pick(true);
    app.insert(true);
    app.run("press " + app.lever(true) + "\nframes 3\ntap selectBuckleLeft\nframes 5");
    EXPECT_FALSE(app.rackClip(true).feverReelTurning());
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    app.pick(true);
    EXPECT_EQ(app.rackClip(true).fever().numberFever, 1);
    EXPECT_EQ(app.rackClip(true).fever().result, "");
    EXPECT_EQ(app.window(true), "golden");
    EXPECT_EQ(app.leverFrame(true), 1);
}

}  // namespace
}  // namespace bs::test

// The racks' fan-made IX engines: an IX press while "fanmade8", "fanmade10" or "fanmade12" is
// in a slot plays the rack's own engine, which stops only its own channels (and the IX page
// the standby loops first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "rack_fixture.h"

namespace bs::test {
namespace {

class FanmadeApp : public RackApp {
public:
    // The key shown on its IX page, tapped in, its set sound played out and its wings opened by
    // a revolve-on turn.
    void ready(bool left, const std::string& key, const std::string& page)
    {
        steps("show " + side(left) + " " + std::string(key) + " " + std::string(page) + "\ntap " +
              RackApp::rackName(left) + "." + page + "RB");
        run("settle\ntap revolveOn\nsettle");
    }
    void press(bool left, const std::string& page)
    {
        run("tap " + RackApp::rackName(left) + "." + page + "RB.activeButton");
    }

    BuckleRack& rackClip(bool left) { return dynamic_cast<BuckleRack&>(rack(left)); }
    const FanmadeIxEngine& engine(bool left, const std::string& page)
    {
        const BoostPages& pages = rackClip(left).boostPages();
        if (page == "boost9")
            return pages.boost9Fanmade;
        return page == "boostX9" ? pages.boostX9Fanmade : pages.boostGold9Fanmade;
    }
    int beltCount() { return dynamic_cast<DesireDriverArea&>(belt()).numberBoostTime; }
};

using Sounds = std::vector<std::string>;

struct ChainCase {
    const char* what;
    bool left;
    const char* key;
    const char* page;
    const char* before;  // presses not looked at
    const char* taps;    // the presses heard
    Sounds heard;        // sounds started during `taps`
    const char* cut;     // a channel the taps must stop, "" for none to check
    bool henshin;        // the engine's henshin flag afterwards
    bool boostTime;      // the engine's Boost Time flag afterwards
};

TEST(FanmadeIX, EnginesPlayTheirFamilysChain)
{
    const ChainCase cases[] = {
        {"single tap transforms",
         true,
         "fanmade8",
         "boost9",
         "",
         "tap buckleListLeft.boost9RB.activeButton\nsettle",
         {"sound boost9ActiveSound", "sound boost9HenshinSound"},
         "boost9LoopSound",
         true,
         false},
        {"quick tap before henshin",
         false,
         "fanmade12",
         "boostGold9",
         "",
         "tap buckleListRight.boostGold9RB.activeButton\nwait 50\ntap buckleListRight.boostGold9RB.activeButton\n"
         "settle",
         {"sound doomtorviActiveSound", "sound doomtorviActive2Sound", "sound doomtorviHenshinSound"},
         "doomtorviActiveSound",
         true,
         false},
        {"single tap after henshin strikes",
         false,
         "fanmade10",
         "boostX9",
         "tap buckleListRight.boostX9RB.activeButton\nsettle",
         "tap buckleListRight.boostX9RB.activeButton\nsettle",
         {"sound boostX9ActiveSound", "sound boostX9StrikeSound"},
         "",
         true,
         false},
        {"quick tap after henshin starts Boost Time",
         false,
         "fanmade10",
         "boostX9",
         "tap buckleListRight.boostX9RB.activeButton\nsettle",
         "tap buckleListRight.boostX9RB.activeButton\nwait 50\ntap buckleListRight.boostX9RB.activeButton\nsettle",
         {"sound boostX9ActiveSound", "sound boostX9Active2Sound", "sound boostX9BoostTimeSound",
          "loop boostX9FinishLoopSound"},
         "",
         true,
         true},
        {"the boost9 Boost Time call plays once before its loop",
         true,
         "fanmade8",
         "boost9",
         "tap buckleListLeft.boost9RB.activeButton\nsettle",
         "tap buckleListLeft.boost9RB.activeButton\nwait 50\ntap buckleListLeft.boost9RB.activeButton\nsettle",
         {"sound boost9ActiveSound", "sound boost9Active2Sound", "sound boost9DynamicBoostTimeSound",
          "loop boost9DynamicBoostTimeLoopSound"},
         "",
         true,
         true},
        {"single tap in Boost Time ends it with the victory",
         false,
         "fanmade10",
         "boostX9",
         "tap buckleListRight.boostX9RB.activeButton\nsettle\ntap buckleListRight.boostX9RB.activeButton\nwait 50\n"
         "tap buckleListRight.boostX9RB.activeButton\nsettle",
         "tap buckleListRight.boostX9RB.activeButton\nsettle",
         {"sound boostX9ActiveSound", "sound boostX9VictorySound"},
         "boostX9FinishLoopSound",
         true,
         false},
        {"quick tap in Boost Time ends it with the victory",
         true,
         "fanmade12",
         "boostGold9",
         "tap buckleListLeft.boostGold9RB.activeButton\nsettle\ntap buckleListLeft.boostGold9RB.activeButton\n"
         "wait 50\ntap buckleListLeft.boostGold9RB.activeButton\nsettle",

             "tap buckleListLeft.boostGold9RB.activeButton\nwait 50\ntap buckleListLeft.boostGold9RB.activeButton\n"
             "settle",
         {"sound doomtorviActiveSound", "sound doomtorviActive2Sound", "sound doomtorviVictorySound"},
         "doomtorvisBoostTimeLoopSound",
         true,
         false},
        {"a tap during the henshin cuts it and strikes",
         true,
         "fanmade8",
         "boost9",
         "tap buckleListLeft.boost9RB.activeButton\nwait 600",
         "tap buckleListLeft.boost9RB.activeButton\nsettle",
         {"sound boost9ActiveSound", "sound boost9StrikeSound"},
         "boost9HenshinSound",
         true,
         false},
        // The Boost Time call is cut before its loop could follow; the engine is in Boost Time.
        {"a tap during the Boost Time call cuts it, no loop follows, and the victory ends it",
         true,
         "fanmade8",
         "boost9",
         "tap buckleListLeft.boost9RB.activeButton\nsettle\ntap buckleListLeft.boost9RB.activeButton\nwait 50\n"
         "tap buckleListLeft.boost9RB.activeButton\nwait 600",
         "tap buckleListLeft.boost9RB.activeButton\nsettle",
         {"sound boost9ActiveSound", "sound boost9VictorySound"},
         "boost9DynamicBoostTimeSound",
         true,
         false},
        {"a third quick tap plays the second active sound again",
         false,
         "fanmade8",
         "boost9",
         "tap buckleListRight.boost9RB.activeButton\nsettle",
         "tap buckleListRight.boost9RB.activeButton\nwait 50\ntap buckleListRight.boost9RB.activeButton\nwait 50\n"
         "tap buckleListRight.boost9RB.activeButton\nsettle",
         {"sound boost9ActiveSound", "sound boost9Active2Sound", "sound boost9Active2Sound",
          "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"},
         "boost9Active2Sound",
         true,
         true},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        FanmadeApp app;
        app.ready(c.left, c.key, c.page);
        app.steps(c.before);
        app.clearTrace();
        app.steps(c.taps);
        auto t = app.trace();
        EXPECT_EQ(t.soundsStarted(), c.heard) << t.str();
        EXPECT_FALSE(t.has("stopall")) << t.str();
        if (*c.cut) {
            EXPECT_TRUE(t.has("stop " + std::string(c.cut))) << t.str();
        }
        const FanmadeIxEngine& e = app.engine(c.left, c.page);
        EXPECT_EQ(e.fanmadeHenshin, c.henshin);
        EXPECT_EQ(e.fanmadeBoostTime, c.boostTime);
        EXPECT_EQ(e.numberBoostTime, 0);
        EXPECT_TRUE(app.shell().desireMember.isHenshin);
        EXPECT_EQ(app.beltCount(), 0) << "the belt's press is never reached";
        EXPECT_TRUE(app.noErrors()) << t.str();
    }
}

TEST(FanmadeIX, TheBoost9PageTakesTheSPCallForBoost9spBesideAFanmadeIX)
{
    FanmadeApp app;
    app.ready(false, "boost9sp", "boost9");
    app.steps("fill left fanmade10");  // beside the belt, after the turn a filled slot would stop
    app.clearTrace();
    app.steps(
        "tap buckleListRight.boost9RB.activeButton\nwait 50\ntap buckleListRight.boost9RB.activeButton\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(),
              (Sounds{"sound boost9SPActiveSound", "sound boost9SPActive2Sound", "sound boost9SPHenshinSound"}))
        << app.trace().str();
    EXPECT_EQ(app.rackClip(false).boostPages().boost9Active2Sound.name(), "boost9SPActive2Sound");
}

TEST(FanmadeIX, TheEngineLeavesTheBeltsBoostTimeAlone)
{
    for (bool beltBoostTime : {false, true}) {
        SCOPED_TRACE(beltBoostTime);
        FanmadeApp app;
        app.ready(true, "fanmade8", "boost9");
        app.shell().desireMember.isBoostTime = beltBoostTime;
        app.steps("tap buckleListLeft.boost9RB.activeButton\nsettle\ntap buckleListLeft.boost9RB.activeButton\n"
                  "wait 50\ntap buckleListLeft.boost9RB.activeButton\nsettle");
        ASSERT_TRUE(app.engine(true, "boost9").fanmadeBoostTime);
        EXPECT_EQ(app.shell().desireMember.isBoostTime, beltBoostTime);
        app.steps("tap buckleListLeft.boost9RB.activeButton\nsettle");
        EXPECT_EQ(app.shell().desireMember.isBoostTime, beltBoostTime);
    }
}

// Both racks' engines and any other sound play over each other; an engine stops only its own
// channels, and the IX press only the standby loops.
TEST(FanmadeIX, AnEngineStopsOnlyItsOwnChannelsAndTheStandbyLoops)
{
    FanmadeApp app;
    app.ready(true, "fanmade8", "boost9");
    app.ready(false, "fanmade10", "boostX9");
    // Each IX insert stopped the standby loops before it: the right one's plays.
    ASSERT_EQ(app.shell().soundLoopArray().size(), 1u);
    app.event([&] { app.shell().commonSound("boostTimeLoopSound").loop(); });
    app.clearTrace();

    app.steps("tap buckleListLeft.boost9RB.activeButton\nwait 50");
    auto t = app.trace();
    EXPECT_TRUE(t.has("stop boostX9LoopSound")) << "the other slot's standby loop\n" << t.str();
    app.steps("tap buckleListRight.boostX9RB.activeButton\nwait 50");
    t = app.trace();
    EXPECT_FALSE(t.has("stop boost9ActiveSound")) << "the right press leaves the left engine alone\n" << t.str();

    app.run("wait 600");  // both active calls have ended; both henshin calls play
    app.clearTrace();
    app.steps("tap buckleListLeft.boost9RB.activeButton");
    t = app.trace();
    EXPECT_TRUE(t.has("stop boost9HenshinSound")) << t.str();
    EXPECT_FALSE(t.has("stop boostX9HenshinSound")) << t.str();
    app.run("settle");
    t = app.trace();
    EXPECT_TRUE(t.has("end boostX9HenshinSound")) << t.str();
    EXPECT_TRUE(t.has("sound boost9StrikeSound")) << t.str();
    EXPECT_FALSE(t.has("stop boostTimeLoopSound")) << t.str();
    EXPECT_FALSE(t.has("stopall")) << t.str();
    EXPECT_TRUE(app.noErrors()) << t.str();
}

TEST(FanmadeIX, TheStopOperationStopsTheListAndEmptiesIt)
{
    FanmadeApp app;
    app.ready(false, "fanmade12", "boostGold9");
    app.steps("tap buckleListRight.boostGold9RB.activeButton\nsettle\ntap buckleListRight.boostGold9RB.activeButton\n"
              "wait 50\ntap buckleListRight.boostGold9RB.activeButton\nuntil loop doomtorvisBoostTimeLoopSound");
    const FanmadeIxEngine& e = app.engine(false, "boostGold9");
    // The second active call, the Boost Time call and its loop, which alone still plays.
    ASSERT_EQ(e.channels.size(), 3u) << app.trace().str();
    app.clearTrace();
    app.event([&] { app.rackClip(false).stopAllSoundDoom9(); });
    EXPECT_TRUE(e.channels.empty());
    auto t = app.trace();
    EXPECT_EQ(t.count("stop doomtorvisBoostTimeLoopSound"), 1u) << t.str();
    EXPECT_EQ(t.kind("stop").size(), 1u) << t.str();
    EXPECT_FALSE(t.has("stopall")) << t.str();
}

TEST(FanmadeIX, ItsOwnHenshinFlagOutlivesTheBeltsAndAnOutsideCutKeepsTheCount)
{
    FanmadeApp app;
    app.ready(true, "fanmade8", "boost9");
    app.steps("tap buckleListLeft.boost9RB.activeButton\nsettle");
    // A menu pick for the other slot untransforms the belt; the engine stays transformed.
    app.shell().desireMember.isHenshin = false;
    app.clearTrace();
    app.steps("tap buckleListLeft.boost9RB.activeButton\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(), (Sounds{"sound boost9ActiveSound", "sound boost9StrikeSound"}));
    EXPECT_FALSE(app.shell().desireMember.isHenshin);

    // A stop of every sound elsewhere cuts the first call before it ends: the next press, even
    // after a pause, takes the quick path.
    app.steps("tap buckleListLeft.boost9RB.activeButton\nwait 50");
    app.event([&] { app.shell().stopAllSounds(); });
    app.run("wait 2000");
    EXPECT_EQ(app.engine(true, "boost9").numberBoostTime, 1);
    app.clearTrace();
    app.steps("tap buckleListLeft.boost9RB.activeButton\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(), (Sounds{"sound boost9Active2Sound", "sound boost9DynamicBoostTimeSound",
                                                   "loop boost9DynamicBoostTimeLoopSound"}))
        << app.trace().str();
}

TEST(FanmadeIX, EnteringThePageAgainResetsTheEngineWithoutStoppingIt)
{
    FanmadeApp app;
    app.ready(true, "fanmade10", "boostX9");
    app.steps("tap buckleListLeft.boostX9RB.activeButton\nwait 600");  // henshin call playing
    const FanmadeIxEngine& e = app.engine(true, "boostX9");
    ASSERT_TRUE(e.fanmadeHenshin);
    ASSERT_FALSE(e.channels.empty());
    app.clearTrace();
    // The same buckle shown again (a new pick): a fresh page, a fresh engine.
    ASSERT_TRUE(app.shell().findInArray("fanmade10", true));
    app.steps("page left none");
    app.steps("page left boostX9");
    EXPECT_FALSE(e.fanmadeHenshin);
    EXPECT_FALSE(e.fanmadeBoostTime);
    EXPECT_EQ(e.numberBoostTime, 0);
    EXPECT_TRUE(e.channels.empty());
    EXPECT_FALSE(app.trace().has("stop")) << app.trace().str();
}

// Beside a running fan-made engine, only the right rack's boostGold3 insert spares it.
TEST(FanmadeIX, OnlyTheRightBoostGold3InsertSparesARunningEngine)
{
    for (bool ixLeft : {true, false}) {
        SCOPED_TRACE(ixLeft ? "engine left, boostGold3 right" : "engine right, boostGold3 left");
        FanmadeApp app;
        app.ready(ixLeft, "fanmade8", "boost9");
        app.press(ixLeft, "boost9");
        app.run("wait 600");  // the engine's henshin call plays
        app.steps("show " + side(!ixLeft) + " boostGold3");
        app.clearTrace();
        app.run("tap " + RackApp::rackName(!ixLeft) + ".boostGold3RB");
        app.run("settle");
        auto t = app.trace();
        EXPECT_EQ(t.has("end boost9HenshinSound"), ixLeft) << t.str();
        EXPECT_EQ(t.has("stopall"), !ixLeft) << t.str();
    }
}

}  // namespace
}  // namespace bs::test

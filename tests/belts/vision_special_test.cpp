#include <gtest/gtest.h>

#include "belt_screen_fixture.h"
#include "belts/vision_rack.h"

namespace bs::test {
namespace {

const char* const kScreens[] = {"vision", "zillion"};

TEST(VisionSpecials, MagnumRotatePlaysTheSpecialSoundOnBothBelts)
{
    for (const char* screen : kScreens) {
        SCOPED_TRACE(screen);
        BeltScreen app(screen);
        app.steps("show vision magnumSP magnum");
        app.run("settle");
        app.clearTrace();
        app.run("tap " + app.rackPath() + ".magnumRB.magnumRotateActiveButton");  // still out: this tap inserts
        EXPECT_FALSE(app.trace().has("sound magnumRotateSound"));
        EXPECT_EQ(app.rackLabel(), "magnumIndriver");
        app.run("settle");
        app.clearTrace();
        app.run("tap " + app.rackPath() + ".magnumRB.magnumRotateActiveButton");
        app.run("settle");
        TraceView t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"playfrom " + app.rackPath() + ".magnumRB.magnumRotateButton active", "stopall",
                                  "sound magnumRotateSound"}))
            << t.str();
        EXPECT_EQ(t.soundsStarted(), std::vector<std::string>{"sound magnumRotateSound"}) << "nothing follows";
    }
}

// The beat steps go Do, Mi, Re, Do whether the buckle is in or not. A tap on the special
// button of a buckle still out plays Do and then inserts, which cuts Do at once.
TEST(VisionSpecials, BeatStepsCycleAndReplaceTheStandby)
{
    BeltScreen app("vision");
    app.steps("show vision beat");
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".beatRB.beatSpecialButton");
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound beatDoSound", "stopall", "goto " + app.rackPath() +
                                                                                     " beatIndriver"}))
        << app.trace().str();
    app.run("settle");
    EXPECT_FALSE(app.trace().has("loop beatDoLoopSound"));
    EXPECT_TRUE(app.trace().has("loop visionUpgradeLoopSound"));

    for (const char* step : {"Mi", "Re", "Do"}) {
        SCOPED_TRACE(step);
        app.clearTrace();
        app.run("tap " + app.rackPath() + ".beatRB.beatSpecialButton");
        app.run("settle");
        const std::string call = std::string("beat") + step + "Sound";
        const std::string loop = std::string("beat") + step + "LoopSound";
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound " + call, "end " + call, "stopall", "loop " + loop}))
            << app.trace().str();
        EXPECT_FALSE(app.trace().has("loop visionUpgradeLoopSound")) << "the standby does not come back";
    }
}

class FeverSlot : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        app = std::make_unique<BeltScreen>(GetParam());
        app->steps("tap " + app->buckleButton() + ".activeButton\nmenu upgrade menuItemFeverslotZombie");
        ASSERT_EQ(app->rackLabel(), "feverslot");
        lever = app->rackPath() + ".feverslotRB.feverslotActiveButton";
    }
    int reelFrame() { return app->runner.find(app->rackPath() + ".feverslotRB.selectedAnimation").currentFrame(); }
    std::unique_ptr<BeltScreen> app;
    std::string lever;
};

TEST_P(FeverSlot, LeverOfABuckleStillOutOnlyInsertsIt)
{
    app->run("settle");
    app->clearTrace();
    app->run("tap " + lever);
    app->run("frames 5");
    EXPECT_EQ(app->rackLabel(), "feverslotIndriver");
    EXPECT_FALSE(app->trace().has("sound feverslotLeverSound"));
    EXPECT_EQ(reelFrame(), 1);
}

// The reel turns two ticks per symbol through frames 2 to 8 while the lever is held; frame 8
// stands a third tick, and a full turn takes 15 ticks.
TEST_P(FeverSlot, HoldTurnsTheReelOneStepPerTwoFrames)
{
    app->run("tap " + app->rackPath() + ".feverslotRB");
    struct Case {
        int ticks;
        int frame;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{13, 8}, Case{14, 8}, Case{15, 8},
                          Case{16, 2}, Case{30, 8}, Case{31, 2}}) {
        SCOPED_TRACE(c.ticks);
        auto* rack = dynamic_cast<buckleVision*>(&app->rack());
        ASSERT_NE(rack, nullptr);
        app->stage().guarded([&] { app->rack().at({"feverslotRB", "selectedAnimation"}).gotoAndStop(1); });
        app->run("press " + lever);
        app->run("frames " + std::to_string(c.ticks));
        app->run("release " + lever);
        EXPECT_EQ(reelFrame(), c.frame);
        EXPECT_EQ(rack->specialPages().numberFever, 1) << "back to 1 after the release";
        app->run("frames 3");
        EXPECT_EQ(reelFrame(), c.frame) << "the tick stops with the release";
    }
}

// Press: the lever sound, then its loop; release: the selected sound and the Vision
// activation, or the Zillion activation at once.
TEST_P(FeverSlot, ReleaseEndsInTheBeltActivation)
{
    app->run("tap " + app->rackPath() + ".feverslotRB");
    app->run("settle");
    app->clearTrace();
    app->run("press " + lever);
    EXPECT_EQ(app->label(app->rackPath() + ".feverslotRB.buttonAnimation"), "held");
    app->run("settle");
    EXPECT_TRUE(app->trace().hasInOrder({"stopall", "sound feverslotLeverSound", "loop feverslotLeverLoopSound"}));
    app->clearTrace();
    app->run("release " + lever);
    app->run("settle");
    EXPECT_EQ(app->runner.find(app->rackPath() + ".feverslotRB.buttonAnimation").currentFrame(), 1);
    std::vector<std::string> started = app->trace().soundsStarted();
    ASSERT_FALSE(started.empty()) << app->trace().str();
    if (app->vision()) {
        EXPECT_EQ(started, (std::vector<std::string>{"sound feverslotSelectedSound", "sound visionUpgradeSound"}));
    } else {
        EXPECT_EQ(started.front(), "sound zillionBuckleActiveSound");
        EXPECT_FALSE(app->trace().has("sound feverslotSelectedSound"));
    }
}

// Released away from the lever, the hold goes on; the tick never outlives the page.
TEST_P(FeverSlot, HoldReleasedElsewhereTurnsOnUntilThePageGoes)
{
    app->run("tap " + app->rackPath() + ".feverslotRB");
    app->run("press " + lever);
    app->run("frames 2");
    app->run("release");
    app->run("frames 2");
    EXPECT_EQ(reelFrame(), 3) << "still turning";
    app->run("tap " + app->buckleButton() + ".removeButton");
    app->run("frames 5");
    EXPECT_EQ(app->rackLabel(), "none");
    EXPECT_TRUE(app->noErrors()) << app->trace().str();
}

// A release over the lever counts though the press began on another control: the standby is
// cut and the release's own activation follows; no reel has turned and no tap came of it.
TEST_P(FeverSlot, AReleaseOverTheLeverCountsWhenThePressBeganElsewhere)
{
    app->run("tap " + app->rackPath() + ".feverslotRB");
    app->run("settle");
    app->clearTrace();
    app->run("press " + app->driverName() + ".loginButtonOver");
    app->run("release " + lever);
    app->run("settle");
    EXPECT_TRUE(app->trace().hasInOrder({"stopall", "sound feverslotSelectedSound"}) || !app->vision())
        << app->trace().str();
    EXPECT_EQ(reelFrame(), 1);
    EXPECT_FALSE(app->trace().has("playfrom " + app->driverName() + ".loginButton active")) << "no tap on the login";
    std::vector<std::string> started = app->trace().soundsStarted();
    ASSERT_FALSE(started.empty()) << app->trace().str();
    if (app->vision())
        EXPECT_EQ(started, (std::vector<std::string>{"sound feverslotSelectedSound", "sound visionUpgradeSound"}));
    else
        EXPECT_EQ(started.front(), "sound zillionBuckleActiveSound");
}

INSTANTIATE_TEST_SUITE_P(Belts, FeverSlot, ::testing::Values("vision", "zillion"));

// The lever opens with the lever sound and the Vision activation, and closes with its close
// sound over whatever sounds; the activation still follows the lever sound.
TEST(VisionSpecials, PoweredBuilderLeverTogglesAndActivates)
{
    BeltScreen app("vision");
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu upgrade menuItemPoweredbuilder");
    EXPECT_EQ(app.label(app.rackPath() + ".poweredBuilderRB.areaGigantItem"), "none");
    app.run("tap " + app.rackPath() + ".poweredBuilderRB.leverButton");  // out: inserts
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".poweredBuilderRB.leverButton");
    EXPECT_TRUE(app.trace().has("playfrom " + app.rackPath() + ".poweredBuilderRB.rotateAnimation active"));
    app.run("wait 50");
    app.run("tap " + app.rackPath() + ".poweredBuilderRB.leverButton");
    EXPECT_EQ(app.label(app.rackPath() + ".poweredBuilderRB.leverButton"), "none");
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound poweredBuilderLeverSound", "sound poweredBuilderCloseSound",
                                        "sound visionUpgradeSound"}))
        << app.trace().str();
    EXPECT_EQ(app.trace().count("stopall"), 1u);
}

TEST(VisionSpecials, PoweredBuilderOnTheZillionSkipsTheLeverSound)
{
    BeltScreen app("zillion");
    app.steps("show vision poweredBuilder\ntap " + app.rackPath() + ".poweredBuilderRB");
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".poweredBuilderRB.leverButton");
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted().front(), "sound zillionBuckleActiveSound");
    EXPECT_FALSE(app.trace().has("sound poweredBuilderLeverSound"));
}

// The face's press control works only once the buckle is in; the first press opens the arm
// and the symbol, every press activates.
TEST(VisionSpecials, PlosionRageFaceOpensOnceAndActivatesEachPress)
{
    BeltScreen app("vision");
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu super menuItemPlosionrage");
    ASSERT_EQ(app.rackLabel(), "plosionrage");
    const std::string face = app.rackPath() + ".plosionrageSuperRB";
    app.run("tap " + face + ".buttonLeftOver");  // out: inserts
    EXPECT_EQ(app.rackLabel(), "plosionrageIndriver");
    EXPECT_FALSE(app.trace().has("sound plosionrageActiveSound"));
    app.run("settle");
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        app.clearTrace();
        app.run("tap " + face + ".buttonLeftOver");
        app.run("settle");
        TraceView t = app.trace();
        EXPECT_TRUE(t.has("playfrom " + face + ".buckleLeft.activeButton active"));
        EXPECT_EQ(t.has("playfrom " + face + ".armLeft active"), press == 1);
        EXPECT_EQ(t.has("playfrom " + face + ".buffaSymbol active"), press == 1);
        EXPECT_EQ(t.soundsStarted(),
                  (std::vector<std::string>{"sound plosionrageActiveSound", "sound visionUpgradeSound"}));
    }
}

}  // namespace
}  // namespace bs::test

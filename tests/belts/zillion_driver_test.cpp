#include <gtest/gtest.h>

#include "belt_screen_fixture.h"

namespace bs::test {
namespace {

constexpr const char* kLogin = "tap areaZillionDriver.loginButtonOver";
constexpr const char* kFinish = "tap areaZillionDriver.finishButton";
constexpr const char* kScan = "tap areaZillionDriver.henshinButton";

// Sounds started by the command, once everything it started has played out.
std::vector<std::string> soundsOf(BeltScreen& app, const char* command)
{
    app.clearTrace();
    app.run(command);
    app.run("settle");
    return app.trace().soundsStarted();
}

class ZillionDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.run("settle");
        app.clearTrace();
    }
    void setMode(const char* mode) { app.shell().visionMember.riderMode = mode; }
    void login() { app.run(kLogin); }
    void finish() { app.run(kFinish); }
    void scan() { app.run(kScan); }
    std::vector<std::string> soundsOf(const char* command) { return bs::test::soundsOf(app, command); }
    ZillionDriver& belt() { return app.zillionBelt(); }
    BeltScreen app{"zillion"};
};

TEST_F(ZillionDriverTest, ScanBeforeAnyReadyCallPlaysOnlyTheScan)
{
    EXPECT_EQ(soundsOf(kScan), std::vector<std::string>{"sound zillionScanSound"});
    EXPECT_TRUE(app.trace().has("playfrom areaZillionDriver.scan active"));
    EXPECT_FALSE(belt().isHenshin);
}

// Each rider's whole cycle: ready call and loop, henshin (generate and henshin calls), then the
// two finishers in turn behind the scan, and the login call after the henshin.
TEST(ZillionDriver, EachRiderReadiesTransformsAndFinishesInTurn)
{
    struct Case {
        const char* mode;
        const char* ready;
        const char* readyCall;
        const char* readyLoop;
        const char* generate;
        const char* henshinCall;
        const char* finish1;
        const char* finish2;
        const char* loginCall;  // "" for none
    };
    const Case cases[] = {
        {"regad", kLogin, "zillionRegadSound", "zillionRegadLoopSound", "zillionGenerateSound",
         "zillionRegadHenshinSound", "zillionExpungeSound", "zillionDestroySound", "zillionAccelerateSound"},
        {"regadOmega", kFinish, "zillionRegadOmegaSound", "zillionRegadOmegaLoopSound",
         "zillionGenerateSound", "zillionRegadOmegaHenshinSound", "zillionExpungeSound", "zillionDestroySound", ""},
        {"gazerZero", kLogin, "zillionGazerZeroSound", "zillionGazerZeroLoopSound",
         "zillionGazerZeroGenerateSound", "zillionGazerZeroHenshinSound", "zillionBurstSound",
         "zillionMaximumSound", "zillionCycloneSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        BeltScreen app("zillion");
        app.shell().visionMember.riderMode = c.mode;
        auto soundsOf = [&](const char* command) { return bs::test::soundsOf(app, command); };
        auto belt = [&]() -> ZillionDriver& { return app.zillionBelt(); };
        auto s = [](const char* n) { return std::string("sound ") + n; };
        EXPECT_EQ(soundsOf(c.ready), (std::vector<std::string>{s(c.readyCall), std::string("loop ") + c.readyLoop}));
        EXPECT_TRUE(belt().isReadylogin);
        EXPECT_EQ(soundsOf(kScan), (std::vector<std::string>{s(c.generate), s(c.henshinCall)}));
        EXPECT_TRUE(belt().isHenshin);
        EXPECT_EQ(app.label("displayZillionHenshin"), "remove");
        EXPECT_EQ(app.label("displayZillionHenshin.removeButton"), c.mode);
        EXPECT_EQ(soundsOf(kScan), (std::vector<std::string>{s("zillionScanSound"), s(c.finish1)}));
        EXPECT_EQ(soundsOf(kScan), (std::vector<std::string>{s("zillionScanSound"), s(c.finish2)}));
        EXPECT_EQ(soundsOf(kScan), (std::vector<std::string>{s("zillionScanSound"), s(c.finish1)}));
        std::vector<std::string> loginSounds = soundsOf(kLogin);
        EXPECT_EQ(loginSounds, *c.loginCall ? std::vector<std::string>{s(c.loginCall)} : std::vector<std::string>{});
        EXPECT_TRUE(app.trace().has("playfrom areaZillionDriver.loginButton active"));
        // The login cleared the double press: the next scan plays finish 1 again.
        EXPECT_EQ(soundsOf(kScan), (std::vector<std::string>{s("zillionScanSound"), s(c.finish1)}));
    }
}

// In "regadOmega" the login button only animates; elsewhere the finish button does nothing
// but clear the double press.
TEST_F(ZillionDriverTest, LoginAndFinishButtonsDoNothingInTheOtherMode)
{
    setMode("regadOmega");
    EXPECT_TRUE(soundsOf(kLogin).empty());
    EXPECT_FALSE(belt().isReadylogin);
    setMode("regad");
    EXPECT_TRUE(soundsOf(kFinish).empty());
    login();
    scan();
    app.run("settle");
    scan();
    app.run("settle");
    ASSERT_TRUE(belt().isDoublePress);
    EXPECT_TRUE(soundsOf(kFinish).empty());
    EXPECT_FALSE(belt().isDoublePress);
    EXPECT_EQ(soundsOf(kScan),
              (std::vector<std::string>{"sound zillionScanSound", "sound zillionExpungeSound"}));
}

// A press during the scan of a finish-2 press cuts it and gives finish 2 again.
TEST_F(ZillionDriverTest, ScanCutDuringFinishTwoPlaysFinishTwoAgain)
{
    login();
    scan();
    scan();  // finish 1 next at once, finish 2 next now
    app.run("settle");
    scan();
    app.run("wait 50");
    EXPECT_EQ(soundsOf(kScan),
              (std::vector<std::string>{"sound zillionScanSound", "sound zillionDestroySound"}));
}

// The finish button of "regadOmega" after the henshin: accelerate, then reverse while the call
// still sounds, accelerate once it has played out. A cut call leaves reverse next; a login or
// a scan clears it.
TEST_F(ZillionDriverTest, OmegaFinishAcceleratesThenReverses)
{
    setMode("regadOmega");
    finish();
    scan();
    app.run("settle");
    auto tapAndFirst = [&](const char* command) {
        app.clearTrace();
        app.run(command);
        std::vector<std::string> started = app.trace().soundsStarted();
        return started.empty() ? std::string() : started.front();
    };
    EXPECT_EQ(tapAndFirst(kFinish), "sound zillionAccelerateSound");
    app.run("wait 50");
    EXPECT_EQ(tapAndFirst(kFinish), "sound zillionReverseSound");
    app.run("settle");
    EXPECT_EQ(tapAndFirst(kFinish), "sound zillionAccelerateSound");
    app.run("wait 50");
    app.stage().guarded([&] { app.shell().stopAllSounds(); });  // a stop from elsewhere
    app.run("settle");
    EXPECT_EQ(tapAndFirst(kFinish), "sound zillionReverseSound");
    app.run("wait 50");
    login();
    app.run("settle");
    EXPECT_EQ(tapAndFirst(kFinish), "sound zillionAccelerateSound");
}

// An insert plays the Zillion standby but does not make the belt ready; after a ready call it
// replaces the ready loop and the belt stays ready.
TEST_F(ZillionDriverTest, InsertStandbyDoesNotMakeTheBeltReady)
{
    app.steps("show vision kuuga\ntap " + app.rackPath() + ".kuugaRB");
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound zillionReadySound", "loop zillionReadyLoopSound"}));
    EXPECT_EQ(soundsOf(kScan), std::vector<std::string>{"sound zillionScanSound"});
    login();
    app.steps("show vision zombie");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".zombieRB");
    app.run("settle");
    EXPECT_FALSE(app.trace().has("loop zillionRegadLoopSound"));
    EXPECT_TRUE(belt().isReadylogin);
    EXPECT_EQ(soundsOf(kScan),
              (std::vector<std::string>{"sound zillionGenerateSound", "sound zillionRegadHenshinSound"}));
}

// The selector steps through the riders, returns the belt to idle, plays the equip sound and
// names the rider in the caption.
TEST_F(ZillionDriverTest, SelectorStepsTheRiderAndResetsTheBelt)
{
    login();
    app.run("wait 50");
    const char* order[] = {"regadOmega", "gazerZero", "regad", "regadOmega"};
    for (const char* mode : order) {
        SCOPED_TRACE(mode);
        app.clearTrace();
        app.run("tap displayZillionHenshin.henshinButton");
        EXPECT_EQ(app.value("visionMember.riderMode"), mode);
        EXPECT_EQ(app.label("displayZillionHenshin.henshinButton"), mode);
        EXPECT_FALSE(belt().isReadylogin);
        TraceView t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"playfrom displayModeText active", "stopall", "sound zillionDriverSound"}))
            << t.str();
        // The caption is set on the frame after "active", the first display frame after the tap.
        app.run("frames 1");
        EXPECT_EQ(app.label("displayModeText.textMode"), mode);
        app.run("settle");
        EXPECT_FALSE(app.trace().has("loop zillionRegadLoopSound"));
    }
    app.run("frames 60");
    EXPECT_EQ(app.runner.find("displayModeText").currentFrame(), 1) << "the caption comes back to rest";
}

// The transform-out empties the slot and returns to the selector; taking the buckle out
// leaves the belt transformed.
TEST_F(ZillionDriverTest, TransformOutAndBuckleRemoval)
{
    setMode("gazerZero");
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu main menuItemMonster");
    app.run("tap " + app.rackPath() + ".monsterRB");
    login();
    scan();
    app.run("settle");
    app.clearTrace();
    app.run("tap displayZillionBuckle.removeButton");
    EXPECT_TRUE(belt().isHenshin);
    EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound zillionBuckleOutSound"});
    EXPECT_EQ(app.rackLabel(), "none");
    EXPECT_EQ(app.value("visionMember.name"), "none");

    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu main menuItemNinja");
    app.run("tap " + app.rackPath() + ".ninjaRB");
    app.clearTrace();
    app.run("tap displayZillionHenshin.removeButton");
    TraceView t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"goto areaZillionDriver.areaBuckle none", "goto displayZillionBuckle none", "stopall",
                              "sound zillionOutHenshinSound", "goto displayZillionHenshin none",
                              "goto displayZillionHenshin.henshinButton gazerZero"}))
        << t.str();
    EXPECT_FALSE(belt().isHenshin || belt().isReadylogin || belt().isDoublePress);
    EXPECT_EQ(app.value("visionMember.name"), "none");
    EXPECT_EQ(app.value("visionMember.riderMode"), "gazerZero");
}

// The rider survives the other belt screens and is "regad" again after the Desire screen.
TEST_F(ZillionDriverTest, RiderModeIsKeptUntilTheDesireScreen)
{
    app.run("tap displayZillionHenshin.henshinButton\ntap displayZillionHenshin.henshinButton");
    ASSERT_EQ(app.value("visionMember.riderMode"), "gazerZero");
    app.enter("vision");
    app.enter("laser");
    app.enter("zillion");
    EXPECT_EQ(app.value("visionMember.riderMode"), "gazerZero");
    EXPECT_EQ(app.label("displayZillionHenshin.henshinButton"), "gazerZero");
    app.enter("desire");
    app.enter("zillion");
    EXPECT_EQ(app.value("visionMember.riderMode"), "regad");
    EXPECT_EQ(app.label("displayZillionHenshin.henshinButton"), "regad");
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

}  // namespace
}  // namespace bs::test

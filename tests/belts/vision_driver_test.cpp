/*
 * Tests the Vision belt through login, henshin, hack mode, buckle insert and transform-out. Before
 * the henshin a login moves on to the next rider, and that rider decides the LED labels and the
 * henshin call. After it, the henshin button alternates between delete and shutdown, and the login
 * button puts the belt in hack mode, which changes the standby and activation of buckles inserted
 * later. The remove button of displayVisionHenshin takes all of this back. Some checks read the
 * state right at the tap, others only after the sounds have settled.
 */
#include <gtest/gtest.h>

#include "belt_screen_fixture.h"

namespace bs::test {
namespace {

class VisionDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lets the equip sound play out before the trace is emptied, so it cannot turn up in a
        // test's own sounds.
        app.run("settle");
        app.clearTrace();
    }
    // Neither this nor henshin() settles, so a test can press again in the middle of a chain.
    void login() { app.run("tap areaVisionDriver.loginButtonOver"); }
    void henshin() { app.run("tap areaVisionDriver.henshinButton"); }
    std::string led() { return app.label("areaVisionDriver.ledVision"); }
    BeltScreen app{"vision"};
};

TEST_F(VisionDriverTest, StartPlaysTheEquipSoundWithTheBeltAtRest)
{
    // SetUp has cleared the entry from the trace of app, so a second app is made whose trace still
    // holds it.
    BeltScreen fresh("vision");
    EXPECT_TRUE(fresh.trace().has("sound visionDriverSound"));
    EXPECT_EQ(fresh.label("areaVisionDriver.ledVision"), "none");
    EXPECT_EQ(fresh.label("areaVisionDriver.scan"), "none");
    EXPECT_EQ(fresh.label("displayVisionHenshin"), "none");
    EXPECT_EQ(fresh.label("displayVisionBuckle"), "none");
    EXPECT_EQ(fresh.rackLabel(), "none");
}

// Each login before the henshin brings the next rider: glare, gazer, glare two, jyamato and
// glare again; the name call, the login call, then the rider's LED loop and login loop.
TEST_F(VisionDriverTest, LoginsCycleThroughTheFourRiders)
{
    // Riders share looks and sounds in part. glareTwo uses the LED labels of glare with sounds of
    // its own, while jyamato matches gazer in each column and can be told apart only by riderName.
    struct Case {
        const char* rider;
        const char* ledAtTap;
        const char* nameSound;
        const char* ledLoop;
        const char* loop;
    };
    // The fifth row repeats the first, which shows that the count wraps round after four logins.
    const Case cases[] = {
        {"glare", "login", "visionGlareSound", "glareLoop", "visionGlareLoopSound"},
        {"gazer", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
        {"glareTwo", "login", "visionGlare2Sound", "glareLoop", "visionGlare2LoopSound"},
        {"jyamato", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
        {"glare", "login", "visionGlareSound", "glareLoop", "visionGlareLoopSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rider);
        // Only the lines of this login are wanted, since glare and gazer sounds come up more than
        // once in the round.
        app.clearTrace();
        login();
        EXPECT_EQ(app.visionBelt().riderName, c.rider);
        // Readiness does not wait for the calls, which is what lets a henshin cut into them.
        EXPECT_TRUE(app.visionBelt().isReadylogin) << "ready at the tap";
        EXPECT_EQ(led(), c.ledAtTap);
        // The LED shows the login label at the tap and changes to the loop label only after both
        // calls, so the rest is checked once these have played out.
        app.run("settle");
        TraceView t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"playfrom areaVisionDriver.loginButton active", "stopall",
                                  std::string("sound ") + c.nameSound, "sound visionLoginSound",
                                  std::string("playfrom areaVisionDriver.ledVision ") + c.ledLoop,
                                  std::string("loop ") + c.loop}))
            << t.str();
    }
}

TEST_F(VisionDriverTest, HenshinBeforeAnyLoginDoesNothing)
{
    // A buckle is put in first, to show that the buckle does not stand in for the login.
    app.steps("show vision kuuga\ntap " + app.rackPath() + ".kuugaRB");
    app.run("wait 100");
    app.clearTrace();
    henshin();
    // The trace must be empty, so the refused press may not move the button or stop a sound
    // either.
    EXPECT_TRUE(app.trace().lines().empty()) << app.trace().str();
    EXPECT_FALSE(app.visionBelt().isHenshin);
}

// A henshin during the login chain transforms at once: the chain is cut for good.
TEST_F(VisionDriverTest, HenshinDuringTheLoginCallTransformsAtOnce)
{
    login();
    // The wait of 100 is short enough for the login chain to be still under way when the henshin
    // is pressed.
    app.run("wait 100");
    henshin();
    // Settling gives a chain that had only been paused the chance to go on, which the two checks
    // below would notice.
    app.run("settle");
    TraceView t = app.trace();
    EXPECT_FALSE(t.has("loop visionGlareLoopSound")) << t.str();
    EXPECT_FALSE(t.has("playfrom areaVisionDriver.ledVision glareLoop"));
    EXPECT_TRUE(t.hasInOrder({"stopall", "playfrom areaVisionDriver.scan active", "goto displayVisionHenshin remove",
                              "playfrom areaVisionDriver.ledVision glareHenshin", "sound visionInstallSound",
                              "sound visionGlareHenshinSound"}))
        << t.str();
    EXPECT_TRUE(app.visionBelt().isHenshin);
}

// The rider logged in chooses the henshin: its LED label and call, after the install call for
// every rider but jyamato.
TEST(VisionDriver, HenshinCallFollowsTheRider)
{
    // The rider is given as a number of logins: 1 is glare, 2 gazer, 3 glareTwo and 4 jyamato.
    // Only the last has a single call, without the install sound in front.
    struct Case {
        int logins;
        const char* led;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {1, "glareHenshin", {"sound visionInstallSound", "sound visionGlareHenshinSound"}},
        {2, "gazerHenshin", {"sound visionInstallSound", "sound visionGazerHenshinSound"}},
        {3, "glareHenshin", {"sound visionInstallSound", "sound visionGlare2HenshinSound"}},
        {4, "gazerHenshin", {"sound gazerJyamatoHenshinSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logins);
        BeltScreen app("vision");
        // The logins follow each other without settling, so this also shows that a login moves on
        // to the next rider while the calls of the last one are still sounding.
        for (int i = 0; i < c.logins; ++i)
            app.run("tap areaVisionDriver.loginButtonOver");
        app.clearTrace();
        app.run("tap areaVisionDriver.henshinButton\nsettle");
        // The whole list is compared, so an install call played for jyamato would fail the fourth
        // case.
        EXPECT_EQ(app.trace().soundsStarted(), c.sounds);
        EXPECT_EQ(app.label("areaVisionDriver.ledVision"), c.led);
    }
}

// After the henshin the presses give delete and shutdown in turn, and a login only hacks.
TEST_F(VisionDriverTest, AfterTheHenshinPressesAlternateAndLoginsHack)
{
    login();
    henshin();
    // Lets the henshin calls end, so the presses below start from a belt at rest.
    app.run("settle");
    std::vector<std::string> calls;
    for (int i = 0; i < 3; ++i) {
        app.clearTrace();
        henshin();
        // Only the first sound of a press is kept. at(0) throws if the press started none, so a
        // silent press cannot go unnoticed.
        calls.push_back(app.trace().soundsStarted().at(0));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"sound visionDeleteSound", "sound visionShutdowSound",
                                               "sound visionDeleteSound"}));
    app.clearTrace();
    // A second login in hack mode neither leaves the mode nor moves to another rider; it plays the
    // same sound again.
    login();
    login();
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound visionHackSound", "sound visionHackSound"}));
    EXPECT_TRUE(app.visionBelt().isHacking);
    EXPECT_EQ(app.visionBelt().riderName, "glare") << "the rider stays until the transform-out";

    // A transform-out and a new henshin start the presses again at delete.
    app.run("tap displayVisionHenshin.removeButton");
    EXPECT_FALSE(app.visionBelt().isHacking);
    login();
    henshin();
    app.clearTrace();
    henshin();
    // The three presses above ended on delete, so without a reset the next would have been
    // shutdown. Hearing delete proves that the order starts afresh.
    EXPECT_EQ(app.trace().soundsStarted().at(0), "sound visionDeleteSound");
}

// The standby loop is chosen at the insert; in hack mode an activation plays the hack-remote
// chain, with the special sound of the magnum buckles only.
TEST_F(VisionDriverTest, HackModeChangesTheStandbyAndTheActivation)
{
    // The key names the buckle and the control is the clip to tap for the activation. magnumSP has
    // a key of its own but sits on the same page and control as magnum.
    struct Case {
        const char* key;
        const char* control;
        bool special;
    };
    for (const Case& c : {Case{"magnum", "magnumRB.magnumActiveButton", true},
                          Case{"magnumSP", "magnumRB.magnumActiveButton", true},
                          Case{"kuuga", "kuugaRB.activeButton", false}}) {
        SCOPED_TRACE(c.key);
        BeltScreen belt("vision");
        // The order counts: the same login button chooses a rider before the henshin and starts
        // hack mode after it.
        belt.run("tap areaVisionDriver.loginButtonOver\ntap areaVisionDriver.henshinButton");
        belt.run("tap areaVisionDriver.loginButtonOver");  // hack mode
        // The page is the part of the control in front of "RB", so "kuugaRB.activeButton" gives
        // "kuuga" and both magnum rows give "magnum".
        const std::string page = std::string(c.control).substr(0, std::string(c.control).find("RB"));
        belt.steps("show vision " + std::string(c.key) + " " + std::string(page));
        belt.clearTrace();
        belt.run("tap " + belt.rackPath() + "." + page + "RB");
        // Settling brings the belt to its standby loop, the only sound that differs from an insert
        // outside hack mode in this step.
        belt.run("settle");
        EXPECT_TRUE(belt.trace().has("loop visionHackRemoteLoopSound")) << belt.trace().str();
        belt.clearTrace();
        belt.run("tap " + belt.rackPath() + "." + std::string(c.control));
        belt.run("settle");
        // The names of the active and remote sounds are read from the shell's record, so the table
        // needs no sound names. The active sound opens and closes the chain: kuuga gives four
        // sounds, and magnum five with the rotate sound before the last.
        std::vector<std::string> want = {"sound " + belt.value("visionMember.activeSound"),
                                         "sound visionHackRemoteControlSound",
                                         "sound " + belt.value("visionMember.remoteSound")};
        if (c.special)
            want.push_back("sound magnumRotateSound");
        want.push_back("sound " + belt.value("visionMember.activeSound"));
        EXPECT_EQ(belt.trace().soundsStarted(), want);
    }
}

// A standby begun before hack mode keeps the upgrade loop; only the next insert changes it.
TEST_F(VisionDriverTest, StandbyBeforeHackModeKeepsTheUpgradeLoop)
{
    // The belt is transformed but not yet hacking when the buckle goes in, which is the state that
    // selects the upgrade loop.
    login();
    henshin();
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu legend1 menuItemKuuga");
    app.run("tap " + app.rackPath() + ".kuugaRB");
    app.run("settle");
    EXPECT_TRUE(app.trace().has("loop visionUpgradeLoopSound"));
    login();  // hack mode; stops the standby
    app.run("settle");
    // Cleared so that the exact list below holds the sounds of the removal alone.
    app.clearTrace();
    app.run("tap displayVisionBuckle.removeButton");
    EXPECT_TRUE(app.visionBelt().isHenshin) << "taking the buckle out leaves the belt transformed";
    EXPECT_TRUE(app.visionBelt().isHacking);
    // Taking the buckle out plays one sound and starts no new standby.
    EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound visionBuckleOutSound"});
    EXPECT_EQ(app.rackLabel(), "none");
    EXPECT_EQ(app.label("displayVisionBuckle"), "none");
    EXPECT_EQ(app.value("visionMember.name"), "none");
    // The belt has stayed in hack mode, so the same buckle that gave the upgrade loop before now
    // gets the hack-remote loop.
    app.steps("show vision kuuga\ntap " + app.rackPath() + ".kuugaRB");
    app.run("settle");
    EXPECT_TRUE(app.trace().has("loop visionHackRemoteLoopSound"));
}

// The transform-out empties the slot, resets the belt and goes back to its hidden look, also
// with no buckle in.
TEST_F(VisionDriverTest, TransformOutResetsTheBeltAndTakesTheBuckleOut)
{
    // The second round leaves the slot empty, since the transform-out must work the same with
    // nothing to take out.
    for (bool withBuckle : {true, false}) {
        SCOPED_TRACE(withBuckle);
        BeltScreen belt("vision");
        if (withBuckle) {
            belt.steps("tap " + belt.buckleButton() + ".activeButton\nmenu main menuItemNinja");
            belt.run("tap " + belt.rackPath() + ".ninjaRB");
        }
        belt.run("tap areaVisionDriver.loginButtonOver\ntap areaVisionDriver.henshinButton");
        // This third press puts the belt in hack mode, so that flag too is set and has to be
        // cleared.
        belt.run("tap areaVisionDriver.loginButtonOver");
        // The remove button is tapped below, so the display must have reached its "remove" look
        // first.
        ASSERT_EQ(belt.label("displayVisionHenshin"), "remove");
        // Set by hand as a marker: the transform-out clears the record's name but must leave the
        // mode alone, which is read back at the end.
        belt.shell().visionMember.riderMode = "gazerZero";
        belt.clearTrace();
        belt.run("tap displayVisionHenshin.removeButton");
        TraceView t = belt.trace();
        // The slot is emptied before the sounds are stopped, and the out call comes after that
        // stop, or it would be cut at once.
        EXPECT_TRUE(t.hasInOrder({"goto areaVisionDriver.areaBuckle none", "stopall",
                                  "goto areaVisionDriver.ledVision none", "goto displayVisionBuckle none",
                                  "sound visionOutSound", "goto displayVisionHenshin none"}))
            << t.str();
        VisionDriver& v = belt.visionBelt();
        EXPECT_FALSE(v.isHenshin || v.isHacking || v.isReadylogin || v.isDelete);
        // The login count goes back to 0 together with the name, so the next login is the first of
        // the round and not gazer.
        EXPECT_EQ(v.numberLogin, 0);
        EXPECT_EQ(v.riderName, "");
        EXPECT_EQ(belt.value("visionMember.name"), "none");
        EXPECT_EQ(belt.value("visionMember.riderMode"), "gazerZero");
        // The next login is glare again.
        belt.run("tap areaVisionDriver.loginButtonOver");
        EXPECT_EQ(v.riderName, "glare");
    }
}

}  // namespace
}  // namespace bs::test

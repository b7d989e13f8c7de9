/*
 * Drives the laser belt through scripted taps and waits, and checks how lever pulls are counted,
 * turned into a mode and spent by the main button. On a transformed belt a pull raises numberMode
 * at once, but the mode flag, its call and its loop follow only when the lever sound has played
 * out, and the count returns to 0 when the mode call ends. The tests compare the sounds and the
 * trace with the belt's flags and the lamp. Since every step starts from the sound the last one
 * left playing, the order of taps and the waits between them decide the result.
 */
#include <gtest/gtest.h>

#include "laser_screen_fixture.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

const std::string kLeverSound = once("laserRaiserLeverSound");

// A belt transformed with the given card, at rest.
class LaserLever : public ::testing::Test {
protected:
    // With a null menuItem no card is picked and the screen's initial one is used. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test would still go on.
    void transform(const char* menuItem = nullptr)
    {
        if (menuItem)
            app.run("tap displayCard.activeButton\ntap areaMenuList." + std::string(menuItem));
        // The first settle lets the insert play out before the main button is pressed, the second
        // lets the henshin end, so a test's first pull cuts nothing.
        app.run(std::string(kCardSlot) + "\nsettle\n" + kMainButton + "\nsettle");
        ASSERT_TRUE(app.belt().isHenshin);
        // Drops the entries of the set-up, so that later trace checks see only what the test
        // itself caused.
        app.clearTrace();
    }
    LaserDriver& belt() { return app.belt(); }
    LaserScreen app;
};

// Which mode the pulls raise, and which finisher the main button then plays, by card kind.
TEST(LaserModes, PullsRaiseAModeAndTheMainButtonPlaysItsFinisher)
{
    struct Case {
        const char* item;
        int pulls;  // all within one lever sound
        bool finish;
        const char* modeCall;
        const char* modeLoop;
        const char* finisher;
        const char* led;
        const char* lamp;  // the mode window while the mode lasts
    };
    // One pull gives the finish mode, two or three the other one. The crash row also expects
    // isSupportMode: the premium card changes the sounds and the lamp, not the flag.
    const Case cases[] = {
        {"menuItemKekera", 1, true, "laserRaiserFinishModeSound", "laserRaiserFinishModeLoopSound",
         "laserRaiserVictorySound", "activeKekera", "finish"},
        {"menuItemKekera", 2, false, "suportModeSound", "suportModeLoopSound", "laserRaiserChangeSound",
         "activeKekera", "support"},
        {"menuItemKyuun", 3, false, "suportModeSound", "suportModeLoopSound", "laserRaiserChangeSound",
         "activeKyuun", "support"},
        {"menuItemKekeraPremium", 1, true, "premiumFinishSound", "premiumFinishLoopSound",
         "premiumRaiserVictorySound", "activeKekera", "finish"},
        {"menuItemBerobaPremium", 2, false, "premiumCrashModeSound", "premiumCrashModeLoopSound",
         "premiumRaiserCrashSound", "activeBeroba", "crash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.pulls));
        // A new screen per case, so no card, count or mode carries over from the row before.
        LaserScreen app;
        app.run("tap displayCard.activeButton\ntap areaMenuList." + std::string(c.item));
        app.run(std::string(kCardSlot) + "\nsettle\n" + kMainButton + "\nsettle");

        std::string pulls;
        // The pulls go into one script with no wait between them, so each comes while the lever
        // sound of the one before still plays.
        for (int i = 0; i < c.pulls; ++i)
            pulls += std::string(kLever) + "\n";
        // Only the last lever sound is left to play out and raise a mode: three pulls give three
        // lever sounds, then a single call and its loop, five entries in all.
        Sounds expected(c.pulls, kLeverSound);
        expected.push_back(once(c.modeCall));
        expected.push_back(looped(c.modeLoop));
        EXPECT_EQ(app.soundsOf(pulls), expected);
        EXPECT_EQ(app.trace().count("playfrom laserDriver.leverButton active"), static_cast<std::size_t>(c.pulls));
        EXPECT_EQ(app.belt().isFinishMode, c.finish);
        EXPECT_EQ(app.belt().isSupportMode, !c.finish);
        EXPECT_EQ(app.belt().numberMode, 0) << "cleared when the mode call played out";
        EXPECT_EQ(app.led(), c.led);
        EXPECT_EQ(app.lamp(), c.lamp);
        EXPECT_FALSE(app.trace().has("modeLamp")) << "the window is drawn from the mode, never sent";

        EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once(c.finisher)});
        EXPECT_FALSE(app.belt().isFinishMode || app.belt().isSupportMode);
        EXPECT_EQ(app.led(), "none");
        EXPECT_EQ(app.lamp(), "none") << "dark once the finisher is pressed";
        EXPECT_TRUE(app.noErrors()) << app.trace().str();
    }
}

TEST_F(LaserLever, TheModeIsRaisedOnlyWhenTheLeverSoundEnds)
{
    transform();
    // run returns while the lever sound still plays, so the count is already 1 with no mode
    // raised.
    app.run(kLever);
    EXPECT_EQ(belt().numberMode, 1);
    EXPECT_FALSE(belt().isFinishMode);
    EXPECT_EQ(app.lamp(), "none");
    app.run("wait 390");  // the lever has moved back; its sound still plays
    ASSERT_FALSE(belt().isFinishMode);
    app.dropTapMarkers();  // the tap's marker would go as the lever sound ends: only the mode moves the count
    // Taken after the markers are dropped, so that their removal is not counted as the redraw.
    const auto seen = app.stage().changeCount();
    // 390 and 60 make 450: the two waits bracket the end of the lever sound, so a change of its
    // length can break this test and the next one, which waits 450 in one go.
    app.run("wait 60");  // the lever sound has played out, the mode call sounds
    EXPECT_TRUE(belt().isFinishMode);
    EXPECT_EQ(app.lamp(), "finish");
    EXPECT_GT(app.stage().changeCount(), seen) << "a window would not draw the lit mode window";
    EXPECT_EQ(belt().numberMode, 1) << "kept until the mode call ends";
}

TEST_F(LaserLever, APullDuringTheFinishModeCallRaisesSupportMode)
{
    transform();
    app.run(std::string(kLever) + "\nwait 450");
    ASSERT_TRUE(app.trace().has("sound laserRaiserFinishModeSound"));
    // The finish mode call has not ended, so the count is still 1 and this pull makes it 2, which
    // means support mode.
    EXPECT_EQ(app.soundsOf(kLever), (Sounds{kLeverSound, once("suportModeSound"), looped("suportModeLoopSound")}));
    EXPECT_TRUE(belt().isSupportMode);
    EXPECT_FALSE(belt().isFinishMode);
}

TEST_F(LaserLever, OnePullDuringAModeLoopRaisesFinishModeAgain)
{
    transform();
    // Settling lets the support mode call end, which clears the count while its loop goes on; the
    // next pull therefore counts as 1 and raises finish mode, unlike a pull during the call.
    app.run(std::string(kLever) + "\n" + kLever + "\nsettle");
    ASSERT_TRUE(belt().isSupportMode);
    EXPECT_EQ(app.soundsOf(kLever), (Sounds{kLeverSound, once("laserRaiserFinishModeSound"),
                                            looped("laserRaiserFinishModeLoopSound")}));
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "playfrom laserDriver.leverButton active"}));
    EXPECT_TRUE(belt().isFinishMode);
    EXPECT_FALSE(belt().isSupportMode);
}

// The attack cuts the lever sound before it raised anything; the count stays for the next pull.
TEST_F(LaserLever, AMainButtonPressDuringTheLeverSoundAttacksAndKeepsTheCount)
{
    transform();
    app.run(kLever);
    EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
    EXPECT_EQ(belt().numberMode, 1);
    EXPECT_FALSE(belt().isFinishMode || belt().isSupportMode);
    // The kept 1 becomes 2 here, hence support mode; had the attack cleared the count, this pull
    // would raise finish mode.
    EXPECT_EQ(app.soundsOf(kLever), (Sounds{kLeverSound, once("suportModeSound"), looped("suportModeLoopSound")}));
    EXPECT_TRUE(belt().isSupportMode);
}

TEST_F(LaserLever, APullBeforeTheHenshinOnlyEndsTheStandbyLoop)
{
    // The card is in but the main button has not been pressed, so the belt waits in its standby
    // loop.
    app.run(std::string(kCardSlot) + "\nsettle");
    ASSERT_TRUE(app.trace().has("loop ziinLoopSound"));
    EXPECT_TRUE(app.soundsOf(kLever).empty());
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "playfrom laserDriver.leverButton active"}));
    EXPECT_FALSE(app.trace().has("playfrom laserDriver.led"));
    // Long enough for a delayed restart of the loop to show up in the trace.
    app.run("wait 20000");
    EXPECT_FALSE(app.trace().has("loop ")) << "the standby loop does not come back";
    EXPECT_EQ(belt().numberMode, 0);
    EXPECT_TRUE(belt().isItemIndriver);
    EXPECT_FALSE(belt().isHenshin);
    // The henshin still works from here.
    EXPECT_EQ(app.soundsOf(kMainButton), (Sounds{once("laserOnSound"), once("ziinHenshinSound")}));
}

TEST_F(LaserLever, APullWithNoCardOnlyMovesTheLever)
{
    EXPECT_TRUE(app.soundsOf(kLever).empty());
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "playfrom laserDriver.leverButton active"}));
    EXPECT_EQ(belt().numberMode, 0);
    EXPECT_EQ(app.led(), "none");
}

// After a finisher the belt stays transformed: attack, no insert, and counting from 0.
TEST(LaserModes, AfterAFinisherTheBeltIsStillTransformed)
{
    const std::string pull = kLever;
    // One pull leads to the finish mode's finisher, two to the support mode's, so both ways back
    // to the plain transformed state are covered.
    for (const std::string& pulls : {pull, pull + "\n" + pull}) {
        SCOPED_TRACE(pulls);
        LaserScreen app;
        app.run(std::string(kCardSlot) + "\nsettle\n" + kMainButton + "\nsettle");
        app.run(pulls + "\nsettle\n" + kMainButton + "\nsettle");
        EXPECT_TRUE(app.belt().isHenshin);
        EXPECT_EQ(app.belt().numberMode, 0);
        EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
        EXPECT_TRUE(app.soundsOf(kCardSlot).empty());
        // A single pull must give finish mode: a count left at 1 would become 2 and raise support
        // mode instead.
        EXPECT_EQ(app.soundsOf(kLever), (Sounds{kLeverSound, once("laserRaiserFinishModeSound"),
                                                looped("laserRaiserFinishModeLoopSound")}));
    }
}

// The modes and the count are cleared at the finisher's press, so a pull that cuts the finisher
// counts from 0.
TEST_F(LaserLever, AFinisherClearsTheModesAtThePress)
{
    transform();
    // No settle after the main button, so the checks below see the belt right after the press and
    // the next pull comes during the finisher.
    app.run(std::string(kLever) + "\nsettle\n" + kMainButton);
    EXPECT_FALSE(belt().isFinishMode);
    EXPECT_EQ(belt().numberMode, 0);
    EXPECT_EQ(app.soundsOf(kLever), (Sounds{kLeverSound, once("laserRaiserFinishModeSound"),
                                            looped("laserRaiserFinishModeLoopSound")}));
}

}  // namespace
}  // namespace bs::test

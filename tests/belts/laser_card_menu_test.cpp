/*
 * Tests picking a card from the menu of the laser screen and taking it out again. Each test taps
 * clip paths, then reads the trace, the clip labels and the belt's fields. A pick only chooses the
 * card; the card slot inserts it, and the remove button puts the belt back to its default card.
 * The trace is cleared just before the step under test, so the checks see that step alone.
 */
#include <gtest/gtest.h>

#include "laser_screen_fixture.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

TEST(LaserCardMenu, TheCardButtonOpensTheMenuAndAPickClosesIt)
{
    LaserScreen app;
    app.run("tap displayCard.activeButton");
    EXPECT_EQ(app.look("areaMenuList"), "active");
    // Drops the lines of opening the menu, so the order below comes from the pick alone.
    app.clearTrace();
    app.run("tap areaMenuList.menuItemBeroba");
    const TraceView t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"playfrom areaMenuList.areaCardMenu.menuItemBeroba active", "goto laserDriver.led none",
                              "goto laserDriver.areaCard.beroba ready", "goto displayCard remove",
                              "goto areaMenuList none"}))
        << t.str();
    // A pick stops no sound, which matters when a belt is already in standby.
    EXPECT_FALSE(t.has("stopall"));
    EXPECT_EQ(app.belt().itemCardName, "beroba");
    EXPECT_FALSE(app.belt().isItemIndriver);
    EXPECT_TRUE(app.noErrors()) << t.str();
}

TEST(LaserCardMenu, TheCloseButtonClosesTheMenuAndChangesNothingElse)
{
    LaserScreen app;
    app.run(kCardSlot);
    app.run("tap displayCard.activeButton");
    app.clearTrace();
    app.run("tap areaMenuList.buttonClose");
    // The whole list of gotos is compared, so one extra goto would fail the test.
    EXPECT_EQ(app.trace().kind("goto"), std::vector<std::string>{"areaMenuList none"});
    EXPECT_FALSE(app.trace().has("stopall"));
    // The card was inserted without a pick, and it is the pick that sends displayCard to "remove".
    EXPECT_EQ(app.look("displayCard"), "none");
    EXPECT_EQ(app.belt().itemCardName, "ziin");
    EXPECT_TRUE(app.belt().isItemIndriver);
}

// Inserted before any pick, the card button is still at "none", so a pick reaches an inserted
// belt: the new card is shown and used, the first card's standby goes on, and the premium flag
// keeps what the insert set.
TEST(LaserCardMenu, APickWhileACardIsInSwitchesTheCardButNotThePremiumFlag)
{
    LaserScreen app;
    // One operand must be a std::string, because two C strings cannot be joined with +.
    app.run(std::string(kCardSlot) + "\nsettle");
    ASSERT_EQ(app.led(), "active");
    app.clearTrace();
    app.run("tap displayCard.activeButton\ntap areaMenuList.menuItemKekeraPremium");
    EXPECT_EQ(app.card("premiumKekera"), "ready");
    EXPECT_EQ(app.card("ziin"), "none");
    EXPECT_EQ(app.led(), "none");
    EXPECT_FALSE(app.trace().has("stopall"));
    // The trailing space keeps "stopall" from matching, so the two checks cover different
    // commands.
    EXPECT_FALSE(app.trace().has("stop ")) << "the ziin standby loop goes on";
    EXPECT_TRUE(app.belt().isItemIndriver);
    // The insert was ziin, which is not premium, and a pick does not write the flag.
    EXPECT_FALSE(app.belt().isPremium);

    // The slot stays silent because a card is already in, although it now shows another one.
    EXPECT_TRUE(app.soundsOf(kCardSlot).empty());
    // The on call and the henshin call follow the card picked last, so they are premium while
    // isPremium is still false.
    EXPECT_EQ(app.soundsOf(kMainButton), (Sounds{once("premiumLazerOnSound"), once("premiumKekeraHenshinSound")}));
    EXPECT_EQ(app.soundsOf(kLever), (Sounds{once("laserRaiserLeverSound"), once("laserRaiserFinishModeSound"),
                                            looped("laserRaiserFinishModeLoopSound")}))
        << "the mode calls follow the premium flag of the insert";
    EXPECT_EQ(app.led(), "activeKekera");
    // The finisher also goes by the flag: a premium insert would give premiumRaiserVictorySound
    // here.
    EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserVictorySound")});
}

// The remove look resets the belt; only a card that was in plays the out call.
TEST(LaserCardRemove, TakingTheCardOutResetsTheBelt)
{
    struct Case {
        const char* name;
        const char* before;  // after the pick of kekera
        bool outCall;
    };
    // Each case stops the belt in a different state before the remove. In "mid lever sound"
    // nothing settles after the pull, so numberMode is still 1 and the check for 0 proves a real
    // reset.
    const Case cases[] = {
        {"picked only", "", false},
        {"inserted", "tap laserDriver.areaCard\nsettle", true},
        {"transformed", "tap laserDriver.areaCard\nsettle\ntap laserDriver.butonOver\nsettle", true},
        {"support mode", "tap laserDriver.areaCard\nsettle\ntap laserDriver.butonOver\nsettle\n"
                         "tap laserDriver.leverButton\ntap laserDriver.leverButton\nsettle", true},
        {"mid lever sound", "tap laserDriver.areaCard\nsettle\ntap laserDriver.butonOver\nsettle\n"
                            "tap laserDriver.leverButton", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaserScreen app;
        app.run("tap displayCard.activeButton\ntap areaMenuList.menuItemKekera");
        app.run(c.before);
        EXPECT_EQ(app.soundsOf(kRemoveCard), c.outCall ? Sounds{once("laserOutSound")} : Sounds{});
        // Sounds are stopped even when the card was only picked and no out call follows.
        EXPECT_TRUE(app.trace().has("stopall"));
        LaserDriver& belt = app.belt();
        // The empty belt names ziin, not an empty string, which is why the slot can insert a card
        // without a pick.
        EXPECT_EQ(belt.itemCardName, "ziin");
        EXPECT_FALSE(belt.isItemIndriver || belt.isPremium || belt.isHenshin || belt.isFinishMode ||
                     belt.isSupportMode);
        EXPECT_EQ(belt.numberMode, 0);
        EXPECT_EQ(app.card("kekera"), "none");
        EXPECT_EQ(app.led(), "none");
        EXPECT_EQ(app.look("displayCard"), "none");
        EXPECT_TRUE(app.noErrors()) << app.trace().str();

        // Empty again: the main button attacks and the slot takes the default card.
        EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
        EXPECT_EQ(app.soundsOf(kCardSlot), (Sounds{once("ziinSetSound"), once("ziinInitializeSound"),
                                                   looped("ziinLoopSound")}));
    }
}

// After a remove the screen must accept a whole new round. The second pick is premium and the
// first was not, so the sounds and the flag show that nothing of kyuun is left.
TEST(LaserCardRemove, TheCardButtonOpensTheMenuAgainAfterARemove)
{
    LaserScreen app;
    app.run("tap displayCard.activeButton\ntap areaMenuList.menuItemKyuun");
    app.run(kRemoveCard);
    app.run("tap displayCard.activeButton\ntap areaMenuList.menuItemBerobaPremium");
    EXPECT_EQ(app.belt().itemCardName, "premiumBeroba");
    EXPECT_EQ(app.soundsOf(kCardSlot), (Sounds{once("premiumBerobaSetSound"), once("premiumInitializeSound"),
                                               looped("premiumLoopSetSound")}));
    EXPECT_TRUE(app.belt().isPremium);
}

}  // namespace
}  // namespace bs::test

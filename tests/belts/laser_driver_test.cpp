/*
 * Tests the laser belt from entry through card insert to henshin, and the main button with and
 * without a card. The road is fixed: a pick is optional, the slot inserts the card and starts the
 * standby loop, and the main button then transforms the belt. Once the belt is transformed and no
 * mode is raised, the same button attacks instead. Tests mostly drive the app by taps and compare
 * the sounds started, the LED label and the belt's flags.
 */
#include <gtest/gtest.h>

#include "laser_screen_fixture.h"
#include "shell/app_shell.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

// These names are both the clip names under laserDriver.areaCard and the values that itemCardName
// takes.
const char* const kCardKeys[] = {"ziin", "beroba", "kekera", "kyuun", "premiumBeroba", "premiumKekera"};

TEST(LaserScreenEntry, TheBeltPageStartsAnEmptyBeltWithItsEquipSound)
{
    // Plain Harness is used because LaserScreen would already have entered the screen, played out
    // the equip sound and cleared the trace.
    Harness app;
    app.run("wait 3000\ntap playButton\nsettle");
    app.clearTrace();
    app.run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser");
    const TraceView t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"stopall", "goto root laser", "sound laserSound", "goto areaMenuOther none"})) << t.str();
    EXPECT_EQ(app.shell().desireMember.henshinBelt, "laser");

    auto& belt = dynamic_cast<LaserDriver&>(app.runner.find("laserDriver"));
    EXPECT_EQ(belt.itemCardName, "ziin");
    // The flags are joined with ||, so a single one left set fails the check.
    EXPECT_FALSE(belt.isItemIndriver || belt.isPremium || belt.isHenshin || belt.isFinishMode || belt.isSupportMode);
    EXPECT_EQ(belt.numberMode, 0);
    for (const char* key : kCardKeys)
        EXPECT_EQ(app.runner.find(std::string("laserDriver.areaCard.") + key).frameLabel(), "none") << key;
    EXPECT_EQ(app.runner.find("laserDriver.led").frameLabel(), "none");
    EXPECT_EQ(app.runner.find("displayCard").frameLabel(), "none");
    EXPECT_EQ(app.runner.find("areaMenuList").frameLabel(), "none");
    EXPECT_FALSE(t.has("error")) << t.str();
}

// The shell keeps one Vision record that outlives the screens. A full laser round of entry, insert
// and henshin must leave its name, flag, mode and sound untouched.
TEST(LaserScreenEntry, LeavesTheVisionRecordAsItWas)
{
    Harness app;
    app.run("wait 3000\ntap playButton\nsettle");
    AppShell& shell = app.shell();
    // The later checks need a filled record, so the test stops here if the lookup fails.
    ASSERT_TRUE(shell.findMemberVision("magnum"));
    shell.visionMember.indriver = true;
    // The flag and the mode are set by hand to values the checks below can recognise.
    shell.visionMember.riderMode = "gazerZero";
    const Sound activeBefore = shell.visionMember.activeSound;
    app.run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser\nsettle");
    app.run(kCardSlot);
    app.run("settle\n" + std::string(kMainButton) + "\nsettle");
    EXPECT_EQ(shell.visionMember.name, "magnum");
    EXPECT_TRUE(shell.visionMember.indriver);
    EXPECT_EQ(shell.visionMember.riderMode, "gazerZero");
    EXPECT_TRUE(shell.visionMember.activeSound == activeBefore);
    // Without this check, two empty sounds would compare equal and the line above would prove
    // nothing.
    EXPECT_FALSE(activeBefore.isNone());
}

// A new visit shows a new belt: whatever the last one held is gone.
TEST(LaserScreenEntry, ComingBackFromAnotherScreenStartsEmptyAgain)
{
    LaserScreen app;
    // The belt is brought into a state that differs from the default in card, flags and display,
    // so each check after the return has something to catch.
    app.run("tap displayCard.activeButton\ntap areaMenuList.menuItemKyuun");
    app.run(std::string(kCardSlot) + "\nsettle\n" + kMainButton + "\nsettle");
    // If the henshin had not happened, a false flag after the return would say nothing about a
    // reset.
    ASSERT_TRUE(app.belt().isHenshin);
    app.run("tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision");
    app.clearTrace();
    // The fixture's constructor has entered once already; this second entry keeps its trace, so
    // the equip sound can be checked.
    app.enterByBeltPage();
    EXPECT_TRUE(app.trace().has("sound laserSound"));
    EXPECT_FALSE(app.belt().isHenshin);
    EXPECT_FALSE(app.belt().isItemIndriver);
    EXPECT_EQ(app.belt().itemCardName, "ziin");
    EXPECT_EQ(app.card("kyuun"), "none");
    EXPECT_EQ(app.look("displayCard"), "none");
}

// Each card's whole road: pick, insert (set call, initialize call, standby loop), henshin (on
// call, henshin call, LED off).
TEST(LaserCards, EachCardInsertsAndTransformsWithItsOwnCalls)
{
    // One row gives the labels and sounds of a card. Plain cards have their own set and henshin
    // calls but share ziin's initialize call and loop. Premium cards share a second group, while
    // their LED labels are those of the plain card: premiumKekera lights activeKekera just as
    // kekera does.
    struct Case {
        const char* key;
        const char* item;
        const char* led;
        const char* set;
        const char* initialize;
        const char* standby;
        const char* on;
        const char* henshin;
        bool premium;
    };
    const Case cases[] = {
        {"ziin", "menuItemZiin", "active", "ziinSetSound", "ziinInitializeSound", "ziinLoopSound", "laserOnSound",
         "ziinHenshinSound", false},
        {"beroba", "menuItemBeroba", "activeBeroba", "berobaSetSound", "ziinInitializeSound", "ziinLoopSound",
         "laserOnSound", "berobaHenshinSound", false},
        {"kekera", "menuItemKekera", "activeKekera", "kekeraSetSound", "ziinInitializeSound", "ziinLoopSound",
         "laserOnSound", "kekeraHenshinSound", false},
        {"kyuun", "menuItemKyuun", "activeKyuun", "kyuunSetSound", "ziinInitializeSound", "ziinLoopSound",
         "laserOnSound", "kyuunHenshinSound", false},
        {"premiumBeroba", "menuItemBerobaPremium", "activeBeroba", "premiumBerobaSetSound", "premiumInitializeSound",
         "premiumLoopSetSound", "premiumLazerOnSound", "premiumBerobaHenshinSound", true},
        {"premiumKekera", "menuItemKekeraPremium", "activeKekera", "premiumKekeraSetSound", "premiumInitializeSound",
         "premiumLoopSetSound", "premiumLazerOnSound", "premiumKekeraHenshinSound", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LaserScreen app;
        app.run("tap displayCard.activeButton\ntap areaMenuList." + std::string(c.item));
        // The pick alone already changes the card name and shows the card as "ready"; the flags
        // wait for the insert.
        EXPECT_EQ(app.belt().itemCardName, c.key);
        EXPECT_EQ(app.card(c.key), "ready");

        // Collecting ends when only loops sound, so the standby loop comes last in the list.
        EXPECT_EQ(app.soundsOf(kCardSlot), (Sounds{once(c.set), once(c.initialize), looped(c.standby)}));
        // The trace still holds just the insert, since soundsOf clears it before the tap and not
        // afterwards.
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", std::string("playfrom laserDriver.areaCard.") + c.key +
                                                           " active"}));
        EXPECT_TRUE(app.trace().has(std::string("playfrom laserDriver.led ") + c.led));
        EXPECT_TRUE(app.belt().isItemIndriver);
        EXPECT_EQ(app.belt().isPremium, c.premium);
        EXPECT_EQ(app.led(), c.led);

        EXPECT_EQ(app.soundsOf(kMainButton), (Sounds{once(c.on), once(c.henshin)}));
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "playfrom laserDriver.button active"}));
        EXPECT_TRUE(app.belt().isHenshin);
        // The LED goes out at the end of the henshin call, so it is read only after everything has
        // settled.
        EXPECT_EQ(app.led(), "none");
        EXPECT_TRUE(app.noErrors()) << app.trace().str();
    }
}

TEST(LaserCards, WithoutAPickTheSlotInsertsZiin)
{
    LaserScreen app;
    EXPECT_EQ(app.soundsOf(kCardSlot), (Sounds{once("ziinSetSound"), once("ziinInitializeSound"),
                                               looped("ziinLoopSound")}));
    EXPECT_EQ(app.card("ziin"), "active");
    EXPECT_EQ(app.led(), "active");
    EXPECT_FALSE(app.belt().isPremium);
}

TEST(LaserCards, TheSlotRefusesASecondInsertAndATransformedBelt)
{
    LaserScreen app;
    // Taps the slot with a clean trace and reports whether the tap left no line at all. That is
    // stricter than hearing no sound, as even a label change would count as accepted.
    auto refused = [&] {
        app.clearTrace();
        app.run(kCardSlot);
        return app.trace().lines().empty();
    };
    // After 100 the set call is still sounding, so this covers a slot that refuses from the tap on
    // and not only once the standby loop has begun.
    app.run(std::string(kCardSlot) + "\nwait 100");
    EXPECT_TRUE(refused()) << "the set call plays on: " << app.trace().str();
    app.run("settle");
    EXPECT_TRUE(refused()) << "the standby loop plays on: " << app.trace().str();
    // The third state is a transformed belt at rest, where no loop sounds any more.
    app.run(std::string(kMainButton) + "\nsettle");
    EXPECT_TRUE(refused()) << app.trace().str();
}

TEST(LaserMainButton, WithoutACardItAttacks)
{
    LaserScreen app;
    EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "playfrom laserDriver.button active"}));
    // An attack on an empty belt must not set the flag, or the next insert would be refused as on
    // a transformed belt.
    EXPECT_FALSE(app.belt().isHenshin);
}

TEST(LaserMainButton, TransformedWithoutARaisedModeItAttacks)
{
    LaserScreen app;
    app.run(std::string(kCardSlot) + "\nsettle\n" + kMainButton + "\nsettle");
    // The first press transformed the belt. With no lever pull in between there is no mode to
    // finish, so the second press attacks and leaves the belt transformed.
    EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
    EXPECT_TRUE(app.belt().isHenshin);
}

// The flag is written at the press; a tap that cuts the calls leaves the LED lit.
TEST(LaserMainButton, HenshinIsSetAtThePressAndACutLeavesTheLedLit)
{
    for (const char* cutAfter : {"wait 100", "wait 700"}) {  // during the on call, the henshin call
        SCOPED_TRACE(cutAfter);
        LaserScreen app;
        app.run(std::string(kCardSlot) + "\nsettle");
        // No settle follows, so the flag is read while the on call is still to be played out.
        app.run(kMainButton);
        EXPECT_TRUE(app.belt().isHenshin);
        app.run(cutAfter);
        // The flag is already set, so this press counts as one on a transformed belt and attacks.
        // It cuts the running chain, whose last step would have put out the LED.
        EXPECT_EQ(app.soundsOf(kMainButton), Sounds{once("laserRaiserAttackSound")});
        // "active" is the LED label of ziin, the card inserted without a pick.
        EXPECT_EQ(app.led(), "active");
        EXPECT_TRUE(app.belt().isHenshin);
    }
}

}  // namespace
}  // namespace bs::test

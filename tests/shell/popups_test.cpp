/*
 * Drives the belt page, the weapon page and the notice with scripted clicks, and checks what a
 * pick or a close changes in the shell, its member records, its sounds and the trace. Tests that
 * need something to lose first fill both slots, which leaves a loop sounding. They then clear the
 * trace, so that what is found in it afterwards can only come from the step under test. A popup
 * counts as closed when its clip stands on the frame "none".
 */
#include <gtest/gtest.h>

#include <string>

#include "desire/rack_fixture.h"

namespace bs::test {
namespace {

struct Popups : ::testing::Test {
    AppShell& shell() { return app.shell(); }
    DesireMember& member() { return shell().desireMember; }
    std::string label(const char* name) { return shell().at(name).frameLabel(); }
    // The belt page, opened by a finger on the belt button, and a pick on it: popups are
    // driven by clicks, as a finger reaches only what lies on top.
    void pickBelt(const std::string& item) { app.runAt("click @displayHenshinBelt.activeButton\nclick @areaMenuOther." + item); }
    // Goes straight to the page's frame inside an app event, so the tests of weapon items don't
    // depend on a button that opens it.
    void openWeaponPage() { app.event([&] { shell().at("areaMenuOther").gotoAndStop("weapon"); }); }
    // What a finger at the clip's centre would touch first.
    bool reachable(const std::string& path)
    {
        Clip& c = app.runner.find(path);
        Clip* hit = app.stage().hitTest(app.stage().stagePointOf(c));
        // The failure is added here because only here is the covering clip known; the false
        // returned then lets the caller's ASSERT_TRUE end the test before it clicks.
        if (hit != &c)
            ADD_FAILURE() << path << " is covered by " << (hit ? hit->path() : "nothing");
        return hit == &c;
    }
    // Fills the left slot with ninja and the right with monster, then lets things settle until a
    // single loop is left, the one that callers take with front().
    void insertBoth()
    {
        app.steps("show left ninja ninja\ntap buckleListLeft.ninjaRB");
        app.steps("show right monster monster\ntap buckleListRight.monsterRB");
        app.run("settle");
        ASSERT_EQ(shell().soundLoopArray().size(), 1u) << "the second insert's loop";
    }
    RackApp app;
};

TEST_F(Popups, TheBeltButtonReachesEveryBeltScreenThroughTheBeltPage)
{
    const char* items[] = {"menuItemVision", "menuItemZillion", "menuItemLaser", "menuItemDesire"};
    const char* screens[] = {"vision", "zillion", "laser", "desire"};
    // The picks chain: each pass starts on the screen the last one reached, so with i = 3 the belt
    // button is tried on laser and the pick leads back to desire.
    for (int i = 0; i < 4; ++i) {
        app.run("wait 500");  // the last tap's marker has faded
        ASSERT_TRUE(reachable("displayHenshinBelt.activeButton")) << "on " << shell().frameLabel();
        app.runAt("click @displayHenshinBelt.activeButton\nwait 500");
        ASSERT_EQ(label("areaMenuOther"), "henshinbelt");
        ASSERT_TRUE(reachable(std::string("areaMenuOther.") + items[i])) << items[i];
        app.runAt(std::string("click @areaMenuOther.") + items[i]);
        EXPECT_EQ(shell().frameLabel(), screens[i]);
        EXPECT_EQ(member().henshinBelt, screens[i]);
        EXPECT_EQ(label("areaMenuOther"), "none") << "the pick closes the popup";
    }
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

TEST_F(Popups, LeavingDesireStopsEverySoundAndEmptiesBothSlots)
{
    insertBoth();
    // Held in a variable of its own, so it can still be asked whether it plays after the pick,
    // whatever becomes of the array.
    Channel loop = shell().soundLoopArray().front();
    app.clearTrace();
    pickBelt("menuItemVision");
    EXPECT_TRUE(app.trace().has("stopall"));
    EXPECT_FALSE(loop.playing());
    EXPECT_TRUE(member().buckleLeft.empty());
    EXPECT_TRUE(member().buckleRight.empty());
    EXPECT_EQ(shell().child("areaDesireDriver"), nullptr) << "the Desire clips are gone";
}

TEST_F(Popups, BackToDesireThroughVisionStartsEverythingAfresh)
{
    insertBoth();
    app.run("tap revolveOn\nsettle");
    ASSERT_TRUE(member().isRevolveon);
    // These fields are moved off the values expected at the end, for instance coreId from "torvis"
    // to "buffa"; otherwise the checks would pass even if nothing were reset.
    member().coreId = "buffa";
    member().selectMenu = "legend";
    shell().isCrackIdCore = true;
    pickBelt("menuItemVision");
    // Set only once Vision is reached, so the "regad" found below must come from the way back to
    // Desire and not from the way out.
    shell().visionMember.riderMode = "regadOmega";
    app.clearTrace();
    pickBelt("menuItemDesire");
    EXPECT_EQ(member().coreId, "torvis");
    EXPECT_EQ(member().selectMenu, "main");
    EXPECT_FALSE(shell().isCrackIdCore);
    EXPECT_EQ(shell().visionMember.riderMode, "regad");
    // The flag, the belt's drawn rotation and the stored angle must go back together, or the belt
    // would look turned one way and act the other.
    EXPECT_FALSE(member().isRevolveon);
    EXPECT_EQ(app.belt().rotation(), 0);
    EXPECT_EQ(shell().revolveState().revolveonRotate, 0);
    EXPECT_EQ(app.label(true), "none");
    EXPECT_EQ(app.label(false), "none");
    EXPECT_TRUE(app.trace().has("sound desrireDriverSound"));
    EXPECT_EQ(member().henshinBelt, "desire");
}

TEST_F(Popups, RiderModeIsKeptBetweenVisionAndZillionUntilDesire)
{
    pickBelt("menuItemZillion");
    shell().visionMember.riderMode = "regadOmega";
    // The lookup leaves its find in visionMember, so the empty name after the next pick shows that
    // the record was cleared while riderMode outlived it.
    ASSERT_TRUE(shell().findMemberVision("kuuga"));
    pickBelt("menuItemVision");
    EXPECT_TRUE(shell().visionMember.name.empty());
    pickBelt("menuItemZillion");
    EXPECT_EQ(shell().visionMember.riderMode, "regadOmega");
    pickBelt("menuItemDesire");
    EXPECT_EQ(shell().visionMember.riderMode, "regad");
}

TEST_F(Popups, LaserLeavesTheVisionRecordAsItWas)
{
    pickBelt("menuItemVision");
    ASSERT_TRUE(shell().findMemberVision("kuuga"));
    pickBelt("menuItemLaser");
    EXPECT_EQ(shell().visionMember.name, "kuuga");
}

// Unlike the way back through Vision, this pick doesn't leave the screen: sounds stop and slots
// empty, but the driver's sound and banner don't come again and the revolve flag stays true.
TEST_F(Popups, PickingTheDesireScreenOnItselfEmptiesTheBeltButRunsNoSetUp)
{
    insertBoth();
    app.run("tap revolveOn\nsettle");
    app.clearTrace();
    pickBelt("menuItemDesire");
    EXPECT_TRUE(app.trace().has("stopall"));
    EXPECT_FALSE(app.trace().has("sound desrireDriverSound")) << "the belt was not made anew";
    EXPECT_FALSE(app.trace().has("banner"));
    EXPECT_TRUE(member().buckleLeft.empty());
    EXPECT_TRUE(member().buckleRight.empty());
    EXPECT_EQ(app.label(true), "none") << "no rack shows a buckle its slot no longer holds";
    EXPECT_EQ(app.label(false), "none");
    EXPECT_EQ(label("selectBuckleLeft"), "none");
    EXPECT_EQ(label("selectBuckleRight"), "none");
    EXPECT_TRUE(member().isRevolveon) << "the turned belt keeps agreeing with its flag";
    EXPECT_EQ(label("areaMenuOther"), "none");
    // The click is the working proof that the slot is free: the label "none" alone would not show
    // that the slot answers again.
    app.runAt("click @selectBuckleLeft");
    EXPECT_EQ(label("areaMenuList"), "active") << "an emptied slot opens the menu again";
}

TEST_F(Popups, ClosingEitherPageChangesNothingElse)
{
    // The two pages have close buttons with different names, buttonDriverClose on the belt page
    // and buttonClose on the weapon page, so both are tried.
    insertBoth();
    app.clearTrace();
    app.runAt("click @displayHenshinBelt.activeButton\nclick @areaMenuOther.buttonDriverClose");
    EXPECT_EQ(label("areaMenuOther"), "none");
    openWeaponPage();
    app.runAt("click @areaMenuOther.buttonClose");
    EXPECT_EQ(label("areaMenuOther"), "none");
    EXPECT_FALSE(app.trace().has("stopall"));
    EXPECT_TRUE(shell().soundLoopArray().front().playing());
    EXPECT_EQ(member().buckleLeft.name, "ninja");
    EXPECT_EQ(member().buckleRight.name, "monster");
    EXPECT_EQ(label("areaWeapon"), "none");
    EXPECT_EQ(shell().frameLabel(), "desire");
}

// Pairs a clip on the weapon page with the frame areaWeapon must show. Both are spelled out
// because one doesn't follow from the other: menuItemBeatAxe gives "beatAxe", but
// menuItemNinjaDueler gives "ninjadueler" and menuItemMagnum40x gives "40x".
struct WeaponCase {
    const char* item;
    const char* label;
};

TEST_F(Popups, WeaponItemsShowTheirWeaponStoppedAndStopNothing)
{
    const WeaponCase cases[] = {
        {"menuItemRaisingsword", "raisingsword"}, {"menuItemBujinsword", "bujinsword"},
        {"menuItemBeatAxe", "beatAxe"},           {"menuItemNinjaDueler", "ninjadueler"},
        {"menuItemZombieBreaker", "zombiebreaker"}, {"menuItemMagnum40x", "40x"},
    };
    insertBoth();
    for (const WeaponCase& c : cases) {
        // Each pick replaces the weapon shown before.
        openWeaponPage();
        app.run("wait 500");
        ASSERT_TRUE(reachable(std::string("areaMenuOther.") + c.item));
        // Cleared on each pass, since lines left by the weapon before, such as the remove, could
        // otherwise satisfy the order checked below.
        app.clearTrace();
        app.runAt(std::string("click @areaMenuOther.") + c.item);
        EXPECT_TRUE(app.trace().hasInOrder({"goto displayHenshinWeapon remove",
                                            std::string("goto areaWeapon ") + c.label, "goto areaMenuOther none"}))
            << c.item << "\n" << app.trace().str();
        EXPECT_EQ(label("areaWeapon"), c.label);
        // The trace says goto for these weapons, where QB9 has playfrom: they must stand still on
        // their frame.
        EXPECT_FALSE(shell().at("areaWeapon").isPlaying());
        EXPECT_FALSE(app.trace().has("stopall")) << c.item;
    }
    EXPECT_TRUE(shell().soundLoopArray().front().playing()) << "the belt's loops sound on";
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

TEST_F(Popups, Qb9PlaysItsSoundOverEverythingAndItsArrivalFromTheStartEachTime)
{
    insertBoth();
    // The second round picks QB9 while areaWeapon already shows it. With the trace cleared in
    // between, playfrom must turn up again, so a pick that did nothing because the frame was
    // already right would fail.
    for (int i = 0; i < 2; ++i) {
        openWeaponPage();
        app.clearTrace();
        app.runAt("click @areaMenuOther.menuItemBusterQB9");
        EXPECT_TRUE(app.trace().hasInOrder({"sound qb9Sound", "goto displayHenshinWeapon remove",
                                            "playfrom areaWeapon qb9", "goto areaMenuOther none"}))
            << app.trace().str();
        EXPECT_FALSE(app.trace().has("stopall"));
    }
    EXPECT_TRUE(shell().soundLoopArray().front().playing());
}

TEST_F(Popups, TheNoticeOpensAndCloses)
{
    ASSERT_TRUE(reachable("displayNoti.activeButton"));
    app.runAt("click @displayNoti.activeButton");
    EXPECT_EQ(label("areaNoti"), "active");
    // Gives the marker of the last tap time to fade, as it could be what the hit test finds on top
    // of the close button.
    app.run("wait 500");
    ASSERT_TRUE(reachable("areaNoti.buttonClose"));
    app.runAt("click @areaNoti.buttonClose");
    EXPECT_EQ(label("areaNoti"), "none");
    // A new close button comes with each opening, wired once.
    app.runAt("click @displayNoti.activeButton\nclick @areaNoti.buttonClose");
    EXPECT_EQ(label("areaNoti"), "none");
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

}  // namespace
}  // namespace bs::test

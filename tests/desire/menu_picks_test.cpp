/*
 * Drives the menu popup with scripted taps and checks what a pick leaves behind: the slot's
 * record, the page sent to a rack, the sounds started and the closing of the popup. A case builds
 * its own MenuApp, so no belt state passes from one row to the next. Checks on the trace see what
 * was recorded since the last clearTrace(), so where that call stands decides what they cover;
 * value() and label() read the present state instead. kSides is shared by three tests that vary
 * the selector and the turn.
 */
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace bs::test {
namespace {

// One pick from the left selector of the unturned belt: where the item stands, what the slot
// then holds, the rack page that shows it and the sound the pick plays ("" for none).
struct PickCase {
    // Goes to the tab step ahead of the tap, so that the item's page is open when it is tapped.
    const char* page;
    // Used in two paths: the tap goes to areaMenuList.<instance>, while the clip expected to play
    // is areaMenuList.areaBuckle.<instance>.
    const char* instance;
    // Cannot be derived from the instance: menuItemLaser fills "lazer", menuItemGigantShooter
    // fills "gigantMagnum" and menuItemXTorvis fills "boostX3".
    const char* slotName;
    // Several slot names may share a page: magnumSP shows on magnum, and fanmade1, fanmade2 and
    // fanmade7 all show on boost3.
    const char* rackPage;
    // A row without a sound still checks something, because the test then demands an empty list of
    // started sounds.
    const char* sound;
};

// Holds picks that fill one slot; Plosion Rage and the Bujin pair fill two and have tests of their
// own. The eight feverslot variants expect the same slot, page and sound as the plain feverslot,
// so what tells them apart here is the clip that plays.
const PickCase kDesirePicks[] = {
    {"main", "menuItemMagnum", "magnum", "magnum", ""},
    {"main", "menuItemZombie", "zombie", "zombie", ""},
    {"main", "menuItemNinja", "ninja", "ninja", ""},
    {"main", "menuItemBeat", "beat", "beat", ""},
    {"main", "menuItemMonster", "monster", "monster", ""},
    {"main", "menuItemBoost", "boost", "boost", ""},
    {"main", "menuItemFantasy", "fantasy", "fantasy", ""},
    {"main", "menuItemJyamato", "jyamato", "jyamato", ""},  // the ID core is "torvis"
    {"main", "menuItemMagnumSP", "magnumSP", "magnum", ""},
    {"main", "menuItemZombieSP", "zombieSP", "zombie", ""},
    {"other", "menuItemArrow", "arrow", "arrow", ""},
    {"other", "menuItemWater", "water", "water", ""},
    {"other", "menuItemHammer", "hammer", "hammer", ""},
    {"other", "menuItemShield", "shield", "shield", ""},
    {"other", "menuItemChainarray", "chainArray", "chainArray", ""},
    {"other", "menuItemClaw", "claw", "claw", ""},
    {"other", "menuItemDrill", "drill", "drill", ""},
    {"other", "menuItemPropeller", "propeller", "propeller", ""},
    {"upgrade", "menuItemPoweredbuilder", "poweredBuilder", "poweredBuilder", "poweredBuilderSound"},
    {"upgrade", "menuItemFeverslot", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotMagnum", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotZombie", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotNinja", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotBeat", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotMonster", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotFantasy", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotBoost", "feverslot", "feverslot", "feverslotSound"},
    {"upgrade", "menuItemFeverslotGolden", "feverslot", "feverslot", "feverslotSound"},
    {"super", "menuItemBoost3", "boost3", "boost3", "boostMark3Sound"},
    {"super", "menuItemXTorvis", "boostX3", "boostX3", ""},
    {"super", "menuItemOneness", "oneness", "oneness", "onenessBuckleSound"},
    {"super", "menuItemBoost2", "boost2", "boost2", ""},
    {"super", "menuItemLaser", "lazer", "lazer", ""},
    {"super", "menuItemDoomTorvis", "boostGold3", "boostGold3", ""},
    {"super", "menuItemJet", "jet", "jet", "commandNameSound"},
    {"super", "menuItemBujjin", "bujin", "bujin", ""},
    {"special", "menuItemShinobi", "shinobi", "shinobi", "shinobiSound"},
    {"special", "menuItemGigantShooter", "gigantMagnum", "gigantMagnum", ""},
    {"special", "menuItemGigantDueler", "gigantDueler", "gigantDueler", ""},
    {"special", "menuItemGigantBreaker", "gigantBreaker", "gigantBreaker", ""},
    {"special", "menuItemGigantBeataxe", "gigantBeataxe", "gigantBeataxe", ""},
    {"special", "menuItemBoost3SP", "boost3sp", "boost3", "boostMark3Sound"},
    {"special", "menuItemDemon", "demon", "demon", ""},
    {"special", "menuItemLibera", "libera", "libera", ""},
    {"special", "menuItemLive", "live", "live", ""},
    {"special", "menuItemOujia", "ouja", "ouja", ""},
    {"legend", "menuItemGotchard", "gotchard", "gotchard", ""},
    {"legend", "menuItemRevice", "revice", "revice", ""},
    {"legend", "menuItemSaber", "saber", "saber", ""},
    {"legend", "menuItemZeroOne", "zeroone", "zeroone", ""},
    {"legend", "menuItemZio", "zio", "zio", ""},
    {"legend", "menuItemBuild", "build", "build", ""},
    {"legend", "menuItemExaid", "exaid", "exaid", ""},
    {"legend", "menuItemGhost", "ghost", "ghost", ""},
    {"legend", "menuItemDrive", "drive", "drive", ""},
    {"legend", "menuItemGaim", "gaim", "gaim", ""},
    {"legend", "menuItemWizard", "wizard", "wizard", ""},
    {"legend", "menuItemFourze", "fourze", "fourze", ""},
    {"legend", "menuItemOzu", "ozu", "ozu", ""},
    {"legend1", "menuItemDouble", "double", "double", ""},
    {"legend1", "menuItemDecade", "decade", "decade", ""},
    {"legend1", "menuItemKiva", "kiva", "kiva", ""},
    {"legend1", "menuItemDeno", "deno", "deno", ""},
    {"legend1", "menuItemKabuto", "kabuto", "kabuto", ""},
    {"legend1", "menuItemHibiki", "hibiki", "hibiki", ""},
    {"legend1", "menuItemBlade", "blade", "blade", ""},
    {"legend1", "menuItemFaiz", "faiz", "faiz", ""},
    {"legend1", "menuItemRyuki", "ryuki", "ryuki", ""},
    {"legend1", "menuItemAgito", "agito", "agito", ""},
    {"legend1", "menuItemKuuga", "kuuga", "kuuga", ""},
    {"fanmade", "menuItemFanmade1", "fanmade1", "boost3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade2", "fanmade2", "boost3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade3", "fanmade3", "boostX3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade4", "fanmade4", "boostX3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade5", "fanmade5", "boostGold3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade6", "fanmade6", "boostGold3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade7", "fanmade7", "boost3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade8", "fanmade8", "boost9", ""},
    {"fanmade", "menuItemFanmade9", "fanmade9", "boostX3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade10", "fanmade10", "boostX9", ""},
    {"fanmade", "menuItemFanmade11", "fanmade11", "boostGold3", "boostMark3Sound"},
    {"fanmade", "menuItemFanmade12", "fanmade12", "boostGold9", ""},
};

// Gives the exact list that soundsStarted() must return: {"sound feverslotSound"} for a feverslot
// row, an empty list for the magnum row. Comparing whole lists catches an extra sound as well as a
// missing one.
std::vector<std::string> soundsOf(const PickCase& c)
{
    // Looks at the first character, so the field must point to a string and never be null. Both
    // arms name the vector type because bare braces cannot be operands of the conditional
    // operator.
    return *c.sound ? std::vector<std::string>{std::string("sound ") + c.sound} : std::vector<std::string>{};
}

// What a pick does before the rack shows the buckle: the item plays, the pick sound sounds,
// the slot is filled and its rack is sent to the page. Holds with or without the rack pages.
TEST(MenuPicks, EachItemFillsTheSlotAndSendsItsRackToTheFoldedPage)
{
    for (const PickCase& c : kDesirePicks) {
        // A failed EXPECT does not end the loop, so the row's name is needed to tell which pick
        // failed.
        SCOPED_TRACE(c.instance);
        MenuApp app;
        // The belt is not turned, so the left selector serves the left slot; that is why the right
        // slot must still read "none" after the pick.
        app.steps("tap selectBuckleLeft\ntab " + std::string(c.page));
        // Drops what opening the menu and changing its tab recorded, so the exact sound list and
        // the stop check concern the pick alone.
        app.clearTrace();
        app.run(std::string("tap areaMenuList.") + c.instance);
        TraceView t = app.trace();
        EXPECT_TRUE(t.has(std::string("playfrom areaMenuList.areaBuckle.") + c.instance + " active")) << t.str();
        EXPECT_EQ(t.soundsStarted(), soundsOf(c)) << t.str();
        EXPECT_FALSE(t.has("stop")) << t.str();
        // The record keeps the item's own key even where the rack shows a shared page:
        // menuItemZombieSP must store "zombieSP" here while its rack is sent to "zombie" below.
        EXPECT_EQ(app.value("desireMember.buckleLeft.name"), c.slotName);
        EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
        EXPECT_TRUE(t.has(std::string("goto areaDesireDriver.buckleListLeft ") + c.rackPage)) << t.str();
        // No page is given, so sending the right rack anywhere fails the check, even to "none".
        EXPECT_FALSE(t.has("goto areaDesireDriver.buckleListRight")) << t.str();
    }
}

// The pick table expects silence from this same item. The core ID is what differs here, so the
// intro must depend on it and not on the item alone.
TEST(MenuPicks, JyamatoPlaysItsIntroOnlyWithTheJyamatoCore)
{
    MenuApp app;
    // Written straight into the record before the menu opens; the pick itself then takes the usual
    // path through taps.
    app.shell().desireMember.coreId = "jyamato";
    app.run("tap selectBuckleLeft");
    app.clearTrace();
    app.run("tap areaMenuList.menuItemJyamato");
    EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound jyamatoIntroSound"});
}

TEST(MenuPicks, APickPlaysOverTheStandbyLoopAndStopsNothing)
{
    MenuApp app;
    AppShell& shell = app.shell();
    // Puts a ninja buckle into the belt on the right, which starts the standby loop that the left
    // pick must leave alone.
    app.steps("fill right ninja\npush right\nsettle");
    // An ASSERT because front() is called on this list below, and that is undefined for an empty
    // list.
    ASSERT_EQ(shell.soundLoopArray().size(), 1u);
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper");
    app.clearTrace();
    app.run("tap areaMenuList.menuItemBoost3");
    TraceView t = app.trace();
    EXPECT_TRUE(t.has("sound boostMark3Sound")) << t.str();
    EXPECT_FALSE(t.has("stop")) << t.str();
    // Asks the loop itself, in addition to the trace, whether it still plays after the pick.
    EXPECT_TRUE(shell.soundLoopArray().front().playing());
    EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "boost3");
}

// The slot filled is the one the tapped selector serves: the left one exactly when the menu
// serves the left selector XOR the belt is turned. The rack of that same slot shows it.
struct SideCase {
    bool turned;
    const char* selector;
    // Written out per row instead of computed, so the expectation stays independent of the rule it
    // checks. For {true, "selectBuckleLeft"} the rule gives true XOR true = false, so the right
    // slot is filled.
    bool fillsLeft;
};
// Covers all four combinations of selector and turn.
const SideCase kSides[] = {
    {false, "selectBuckleLeft", true},
    {false, "selectBuckleRight", false},
    {true, "selectBuckleLeft", false},
    {true, "selectBuckleRight", true},
};

TEST(MenuPicks, SideFollowsTheSelectorAndTheTurn)
{
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(std::string(c.selector) + (c.turned ? " turned" : ""));
        MenuApp app;
        app.shell().desireMember.isRevolveon = c.turned;
        app.clearTrace();  // the belt's start sends every rack to "none"
        // The trace was cleared before the selector tap, so the rack checks below cover opening
        // the menu as well as the pick.
        app.steps("tap " + std::string(c.selector) + "\nmenu main menuItemMagnum");
        const char* filled = c.fillsLeft ? "buckleLeft" : "buckleRight";
        const char* other = c.fillsLeft ? "buckleRight" : "buckleLeft";
        EXPECT_EQ(app.value(std::string("desireMember.") + filled + ".name"), "magnum");
        EXPECT_EQ(app.value(std::string("desireMember.") + other + ".name"), "none");
        TraceView t = app.trace();
        // With the belt turned and the left selector tapped, fillsLeft is false: buckleListRight
        // must be sent to magnum and buckleListLeft must get no goto at all.
        EXPECT_TRUE(t.has(std::string("goto areaDesireDriver.buckleList") + (c.fillsLeft ? "Left" : "Right") +
                          " magnum"))
            << t.str();
        EXPECT_FALSE(t.has(std::string("goto areaDesireDriver.buckleList") + (c.fillsLeft ? "Right" : "Left")))
            << t.str();
    }
}

// What follows the rack's page: selectors refreshed, the belt untransformed, the popup closed.
TEST(MenuPicks, AfterThePageTheSelectorsRefreshTheBeltUntransformsAndThePopupCloses)
{
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(std::string(c.selector) + (c.turned ? " turned" : ""));
        MenuApp app;
        DesireMember& m = app.shell().desireMember;
        m.isRevolveon = c.turned;
        // Both flags start true, so the checks below can tell a flag the pick clears from one it
        // leaves: isHenshin must fall, isBoostTime must stay.
        m.isHenshin = true;
        m.isBoostTime = true;
        app.steps("tap " + std::string(c.selector) + "\nmenu main menuItemMagnum");
        // The trace is not cleared in this test, so an error while the menu opens fails it too.
        EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
        // Reads the frame the rack has reached, where the tests above check the goto entry in the
        // trace.
        EXPECT_EQ(app.label(std::string("areaDesireDriver.buckleList") + (c.fillsLeft ? "Left" : "Right")), "magnum");
        EXPECT_EQ(app.label(c.selector), "active");  // the tapped selector serves the filled slot
        EXPECT_EQ(app.label("revolveOn"), "disable");
        EXPECT_FALSE(m.isHenshin);
        EXPECT_TRUE(m.isBoostTime);
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

// Plosion Rage takes both slots: whatever they held is cleared first, even a buckle in the
// belt, and its page shows on the picked side only.
TEST(MenuPicks, PlosionRageEmptiesBothSlotsAndFillsBoth)
{
    struct Case {
        bool turned;
        // The rack of the slot the left selector serves: the left one on an unturned belt, the
        // right one on a turned belt.
        const char* pickedRack;
    };
    for (const Case& c : {Case{false, "buckleListLeft"}, Case{true, "buckleListRight"}}) {
        SCOPED_TRACE(c.pickedRack);
        MenuApp app;
        AppShell& shell = app.shell();
        DesireMember& m = shell.desireMember;
        m.isRevolveon = c.turned;
        m.isHenshin = true;
        // A buckle in the belt in the slot the left selector does not serve.
        app.steps(std::string(c.turned ? "fill left ninja\npush left" : "fill right ninja\npush right") + "\nsettle");
        // Confirms that the pushed ninja has its loop running, and keeps front() below from being
        // called on an empty list.
        ASSERT_EQ(shell.soundLoopArray().size(), 1u);

        app.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper");
        app.clearTrace();
        app.run("tap areaMenuList.menuItemPlosionrage");
        TraceView t = app.trace();
        // The order counts: both racks go to "none" before the picked one gets its page, since a
        // "none" arriving later would take that page away again.
        EXPECT_TRUE(t.hasInOrder({"sound plosionrageTakeSound", "goto selectBuckleLeft none",
                                  "goto selectBuckleRight none", "goto areaDesireDriver.buckleListLeft none",
                                  "goto areaDesireDriver.buckleListRight none",
                                  std::string("goto areaDesireDriver.") + c.pickedRack + " plosionrage"}))
            << t.str();
        EXPECT_FALSE(t.has("stop")) << t.str();
        // The ninja has left its slot, yet its loop goes on: the pick clears the records without
        // stopping sounds.
        EXPECT_TRUE(shell.soundLoopArray().front().playing());
        // Both records carry the same name although one rack shows the page. The ninja's slot was
        // in the belt, so indriver must have been reset there and not just the name replaced.
        for (const BuckleSlot* slot : {&m.buckleLeft, &m.buckleRight}) {
            EXPECT_EQ(slot->name, "plosionrage");
            EXPECT_FALSE(slot->indriver);
        }
        EXPECT_FALSE(m.isHenshin);
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

// The Bujin pair always stands left and right: neither the selector nor the turn counts, and
// the right half goes to the over-rack, never to the right rack.
TEST(MenuPicks, BujinPairFillsLeftAndRightWhateverTheSide)
{
    // Of each row the selector and the turn are used; fillsLeft is left unread because the
    // expected slots are the same for all four rows.
    for (const SideCase& c : kSides) {
        SCOPED_TRACE(std::string(c.selector) + (c.turned ? " turned" : ""));
        MenuApp app;
        DesireMember& m = app.shell().desireMember;
        m.isRevolveon = c.turned;
        m.isHenshin = true;
        app.clearTrace();  // the belt's start sends every rack to "none" and plays its equip sound
        app.steps("tap " + std::string(c.selector) + "\nmenu super menuItemBujin2");
        TraceView t = app.trace();
        EXPECT_EQ(m.buckleLeft.name, "bujin");
        EXPECT_EQ(m.buckleRight.name, "bujin2");
        EXPECT_TRUE(t.has("goto areaDesireDriver.buckleListLeft bujin")) << t.str();
        // The trailing space matters: without it the text would also match entries for
        // buckleListRightOver, which does receive a page.
        EXPECT_FALSE(t.has("goto areaDesireDriver.buckleListRight ")) << t.str();
        EXPECT_TRUE(t.soundsStarted().empty()) << t.str();
        // The right half's page comes with the over-rack.
        EXPECT_EQ(app.label("areaDesireDriver.buckleListRightOver"), "bujin2");
        // The right slot's record says "bujin2" while the right rack stays on "none", so a rack's
        // frame cannot be taken as proof of what its slot holds.
        EXPECT_EQ(app.label("areaDesireDriver.buckleListRight"), "none");
        EXPECT_FALSE(m.isHenshin);
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

// On the Vision and Zillion screens a pick fills the one shared record and nothing of the
// Desire belt; a key without a catalogue row fills nothing. Each pick closes the popup.
TEST(MenuPicks, VisionAndZillionPicksFillTheSharedRecord)
{
    struct Case {
        // Serves both as the henshinBelt value and as the frame the shell is sent to.
        const char* belt;
        const char* page;
        const char* instance;
        // The two menuItemBujin2 rows expect "none": the shared record has to stay unfilled.
        const char* name;
        const char* sound;
    };
    // The shared record can store another key than a Desire slot for the same item:
    // menuItemBoost3SP gives "boost3" here and "boost3sp" in the pick table.
    const Case cases[] = {
        {"vision", "main", "menuItemMagnum", "magnum", ""},
        {"vision", "special", "menuItemBoost3SP", "boost3", "boostMark3Sound"},
        {"zillion", "super", "menuItemPlosionrage", "plosionrage", "plosionrageTakeSound"},
        {"zillion", "upgrade", "menuItemFeverslotNinja", "feverslot", "feverslotSound"},
        {"zillion", "legend1", "menuItemKuuga", "kuuga", ""},
        {"vision", "super", "menuItemBujin2", "none", ""},
        {"zillion", "super", "menuItemBujin2", "none", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " " + c.instance);
        MenuApp app;
        AppShell& shell = app.shell();
        shell.desireMember.henshinBelt = c.belt;
        shell.gotoAndStop(c.belt);
        // A known mode is set beforehand to show that the pick writes the name without resetting
        // the rest of the record.
        shell.visionMember.riderMode = "gazerZero";
        // Opens the popup through its frame, without the tap on a Desire selector that the tests
        // above use.
        shell.at("areaMenuList").gotoAndStop("active");
        app.steps("tab " + std::string(c.page));
        app.clearTrace();
        app.run(std::string("tap areaMenuList.") + c.instance);
        TraceView t = app.trace();
        EXPECT_EQ(app.value("visionMember.name"), c.name);
        EXPECT_EQ(app.value("visionMember.riderMode"), "gazerZero");
        EXPECT_EQ(app.value("visionMember.indriver"), "false");
        EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "none");
        EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
        EXPECT_EQ(t.soundsStarted(), *c.sound ? std::vector<std::string>{std::string("sound ") + c.sound}
                                               : std::vector<std::string>{});
        // The shortened text covers selectBuckleLeft and selectBuckleRight at once: no Desire
        // selector may be refreshed.
        EXPECT_FALSE(t.has("goto select")) << t.str();
        EXPECT_FALSE(t.has("error")) << t.str();
        // Holds for the rows that fill nothing too, so closing must not depend on a successful
        // fill.
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

}  // namespace
}  // namespace bs::test

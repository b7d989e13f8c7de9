#include "desire/buckle_menu.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "shell/app_shell.h"

namespace bs {

namespace {

// Items per page, in their order on the page. The instance name is "menuItem" and the key with
// its first letter in capitals unless a row names it.
constexpr MenuItemRow item(std::string_view key, std::string_view instance = {}) { return {key, instance}; }

// SP twins are items with keys of their own here; they share a picture with the standard buckle
// only later, in foldMenuKey.
constexpr std::array kMainItems = {
    item("magnum"), item("zombie"), item("ninja"), item("beat"), item("monster"),
    item("boost"), item("fantasy"), item("jyamato"), item("magnumSP"), item("zombieSP"),
};
// A row names its instance where the rule would miss it: "chainArray" would give
// "menuItemChainArray", but the clip is "menuItemChainarray".
constexpr std::array kOtherItems = {
    item("arrow"), item("water"), item("hammer"), item("shield"),
    item("chainArray", "menuItemChainarray"), item("claw"), item("drill"), item("propeller"),
};
// The eight fever results are separate buttons that all fill the slot with "feverslot"; the result
// itself travels to the rack as its special text.
constexpr std::array kUpgradeItems = {
    item("poweredBuilder", "menuItemPoweredbuilder"),
    item("feverslot"),
    item("feverMagnum", "menuItemFeverslotMagnum"),
    item("feverZombie", "menuItemFeverslotZombie"),
    item("feverNinja", "menuItemFeverslotNinja"),
    item("feverBeat", "menuItemFeverslotBeat"),
    item("feverMonster", "menuItemFeverslotMonster"),
    item("feverFantasy", "menuItemFeverslotFantasy"),
    item("feverBoost", "menuItemFeverslotBoost"),
    item("feverGolden", "menuItemFeverslotGolden"),
};
// "bujin" is an ordinary pick of one buckle, while "bujinSpecial" stands for the pair and has its
// own branch in selectItem on the Desire belt.
constexpr std::array kSuperItems = {
    item("boost3"), item("boostX3", "menuItemXTorvis"), item("oneness"), item("boost2"),
    item("lazer", "menuItemLaser"), item("boostGold3", "menuItemDoomTorvis"), item("plosionrage"),
    item("jet"), item("bujinSpecial", "menuItemBujin2"), item("bujin", "menuItemBujjin"),
};
// Instance names are unique only within a page: "menuItemGigantShooter" carries "gigantMagnum"
// here and "shooter" on the gigant page.
constexpr std::array kSpecialItems = {
    item("shinobi"),
    item("gigantMagnum", "menuItemGigantShooter"),
    item("gigantDueler"),
    item("gigantBreaker"),
    item("gigantBeataxe"),
    item("boost3sp", "menuItemBoost3SP"),
    item("demon"),
    item("libera"),
    item("live"),
    item("ouja", "menuItemOujia"),
};
constexpr std::array kLegendItems = {
    item("gotchard"), item("revice"), item("saber"), item("zeroone", "menuItemZeroOne"), item("zio"),
    item("build"), item("exaid"), item("ghost"), item("drive"), item("gaim"),
    item("wizard"), item("fourze"), item("ozu"),
};
constexpr std::array kLegend1Items = {
    item("double"), item("decade"), item("kiva"), item("deno"), item("kabuto"), item("hibiki"),
    item("blade"), item("faiz"), item("ryuki"), item("agito"), item("kuuga"),
};
constexpr std::array kFanmadeItems = {
    item("fanmade1"), item("fanmade2"), item("fanmade3"), item("fanmade4"), item("fanmade5"), item("fanmade6"),
    item("fanmade7"), item("fanmade8"), item("fanmade9"), item("fanmade10"), item("fanmade11"), item("fanmade12"),
};
// Gigant items: keys handed to the Powered Builder.
constexpr std::array kGigantItems = {
    item("sword", "menuItemGigantSword"),     item("hammer", "menuItemGigantHammer"),
    item("blaster", "menuItemGigantBlaster"), item("shooter", "menuItemGigantShooter"),
    item("dueler", "menuItemGigantDueler"),   item("breaker", "menuItemGigantBreaker"),
};

// Labels must match the frame labels, the pages in kTabs and the values stored in selectMenu. The
// page scripts keep references to these rows, so the table needs static storage.
constexpr std::array kPages = {
    MenuPageRow{"main", "menuSelectMain", kMainItems},
    MenuPageRow{"other", "menuSelectOther", kOtherItems},
    MenuPageRow{"upgrade", "menuSelectUpgrade", kUpgradeItems},
    MenuPageRow{"super", "menuSelectSuper", kSuperItems},
    MenuPageRow{"special", "menuSelectSpecial", kSpecialItems},
    MenuPageRow{"legend", "menuSelectLegend", kLegendItems},
    MenuPageRow{"legend1", "menuSelectLegend", kLegend1Items},
    MenuPageRow{"fanmade", "menuSelectFanmade", kFanmadeItems},
    MenuPageRow{"gigant", "", kGigantItems},
};

// Pairs a tab's instance name with the label of the page it opens.
struct MenuTabRow {
    std::string_view tab;
    std::string_view page;
};
// Seven tabs serve nine pages: "legend1" is reached from "legend" by its next button, and "gigant"
// opens only when selectMenu already names it.
constexpr std::array kTabs = {
    MenuTabRow{"menuSelectMain", "main"},       MenuTabRow{"menuSelectOther", "other"},
    MenuTabRow{"menuSelectUpgrade", "upgrade"}, MenuTabRow{"menuSelectSuper", "super"},
    MenuTabRow{"menuSelectSpecial", "special"}, MenuTabRow{"menuSelectLegend", "legend"},
    MenuTabRow{"menuSelectFanmade", "fanmade"},
};

// "feverslot" itself is left out, so picking the plain fever slot forces no result. Keep the size
// equal to the number of keys: a spare element would be an empty view and match an empty key.
constexpr std::array<std::string_view, 8> kFeverItems = {
    "feverMagnum", "feverZombie", "feverNinja",   "feverBeat",
    "feverMonster", "feverFantasy", "feverBoost", "feverGolden",
};

// Pick sounds; a row with a core plays only while that ID core is chosen.
struct PickSoundRow {
    std::string_view key;
    std::string_view sound;
    std::string_view onlyWithCore = {};
};
// One row per key, as the first match decides. A key without a row is silent, for example
// "fanmade8", "fanmade10" and "fanmade12".
constexpr std::array kPickSounds = {
    PickSoundRow{"feverslot", "feverslotSound"},
    PickSoundRow{"feverMagnum", "feverslotSound"},
    PickSoundRow{"feverZombie", "feverslotSound"},
    PickSoundRow{"feverNinja", "feverslotSound"},
    PickSoundRow{"feverBeat", "feverslotSound"},
    PickSoundRow{"feverMonster", "feverslotSound"},
    PickSoundRow{"feverFantasy", "feverslotSound"},
    PickSoundRow{"feverBoost", "feverslotSound"},
    PickSoundRow{"feverGolden", "feverslotSound"},
    PickSoundRow{"jyamato", "jyamatoIntroSound", "jyamato"},
    PickSoundRow{"boost3", "boostMark3Sound"},
    PickSoundRow{"boost3sp", "boostMark3Sound"},
    PickSoundRow{"fanmade1", "boostMark3Sound"},
    PickSoundRow{"fanmade2", "boostMark3Sound"},
    PickSoundRow{"fanmade3", "boostMark3Sound"},
    PickSoundRow{"fanmade4", "boostMark3Sound"},
    PickSoundRow{"fanmade5", "boostMark3Sound"},
    PickSoundRow{"fanmade6", "boostMark3Sound"},
    PickSoundRow{"fanmade7", "boostMark3Sound"},
    PickSoundRow{"fanmade9", "boostMark3Sound"},
    PickSoundRow{"fanmade11", "boostMark3Sound"},
    PickSoundRow{"jet", "commandNameSound"},
    PickSoundRow{"plosionrage", "plosionrageTakeSound"},
    PickSoundRow{"oneness", "onenessBuckleSound"},
    PickSoundRow{"poweredBuilder", "poweredBuilderSound"},
    PickSoundRow{"shinobi", "shinobiSound"},
};

// Variants shown on their family's page. SP twins fold by rule (below), fever items onto
// "feverslot".
struct FoldRow {
    std::string_view key;
    std::string_view page;
};
// The right-hand names must be labels of rack pages. Some, such as "boost9", are not menu keys at
// all and are reached from the menu only through this table.
constexpr std::array kFolding = {
    FoldRow{"boost3sp", "boost3"},    FoldRow{"fanmade1", "boost3"},      FoldRow{"fanmade2", "boost3"},
    FoldRow{"fanmade7", "boost3"},    FoldRow{"fanmade3", "boostX3"},     FoldRow{"fanmade4", "boostX3"},
    FoldRow{"fanmade9", "boostX3"},   FoldRow{"fanmade5", "boostGold3"},  FoldRow{"fanmade6", "boostGold3"},
    FoldRow{"fanmade11", "boostGold3"}, FoldRow{"fanmade8", "boost9"},    FoldRow{"fanmade10", "boostX9"},
    FoldRow{"fanmade12", "boostGold9"},
};

std::string instanceName(const MenuItemRow& row)
{
    if (!row.instance.empty())
        return std::string(row.instance);
    // "menuItem" has eight letters, so index 8 is the first letter of the key: "magnumSP" becomes
    // "menuItemMagnumSP". The key must not be empty.
    std::string name = "menuItem" + std::string(row.key);
    name[8] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[8])));
    return name;
}

// Plosion Rage takes both slots: whatever they held goes, records, selectors and racks alike.
void clearBothSlots(AppShell& app, Clip& leftRack, Clip& rightRack)
{
    app.clearBuckleDataLeft();
    app.clearBuckleDataRight();
    app.at("selectBuckleLeft").gotoAndStop("none");
    app.at("selectBuckleRight").gotoAndStop("none");
    leftRack.gotoAndStop("none");
    rightRack.gotoAndStop("none");
}

BuckleMenuRack& menuRack(Clip& rack)
{
    // Clip and BuckleMenuRack are unrelated bases that meet in the rack class, so only a run-time
    // cast can get from one to the other.
    if (auto* target = dynamic_cast<BuckleMenuRack*>(&rack))
        return *target;
    throw std::runtime_error(rack.path() + " (" + rack.className() + ") has no fever text or gigant items");
}

}  // namespace

SoundList pickSoundList()
{
    // Built from the same table that pickSoundName reads, so a name it returns is one that was
    // asked for here.
    SoundList list{"the buckle menu", {}};
    for (const PickSoundRow& row : kPickSounds)
        list.add({row.sound});
    return list;
}

std::span<const MenuPageRow> buckleMenuPages() { return kPages; }

bool isFeverItem(std::string_view key)
{
    for (std::string_view f : kFeverItems)
        if (f == key)
            return true;
    return false;
}

std::string_view pickSoundName(std::string_view key, std::string_view coreId)
{
    // The row's core condition is tested after the key: "jyamato" gives its intro sound with core
    // "jyamato" and an empty name with another core.
    for (const PickSoundRow& row : kPickSounds)
        if (row.key == key)
            return row.onlyWithCore.empty() || row.onlyWithCore == coreId ? row.sound : std::string_view{};
    return {};
}

std::string_view foldMenuKey(std::string_view key)
{
    // Exact rows go before the suffix rule, which is case-sensitive: "boost3sp" would not match
    // "SP" and needs its row.
    for (const FoldRow& row : kFolding)
        if (row.key == key)
            return row.page;
    if (isFeverItem(key))
        return "feverslot";
    // An SP twin ("magnumSP") shows on its standard buckle's page; "boost3sp" is folded above.
    if (key.size() > 2 && key.ends_with("SP"))
        return key.substr(0, key.size() - 2);
    // Whatever has no family is its own page, as "arrow" is.
    return key;
}

// ---- popup

void MenuListArea::setup()
{
    // The close button is wired on entering "active", the frame on which the popup is open, so
    // each opening wires it again.
    onLabel("active", [this] { enterMenuListOpen(); });
}

void MenuListArea::enterMenuListOpen()
{
    at("closeAreaBuckle").onTap([this] {
        DesireMember& m = AppShell::of(*this).desireMember;
        // The gigant page belongs to one Powered Builder button; the next opening is a plain one.
        if (m.selectMenu == "gigant")
            m.selectMenu = "main";
        // For other pages selectMenu stays as it was, so a popup closed on "super" opens there
        // again.
        gotoAndStop("none");
    });
}

// ---- menu

AppShell& BuckleMenu::shell() const { return AppShell::of(*this); }

void BuckleMenu::setup()
{
    // The page is chosen before the page scripts are registered: the initial page's script then
    // runs once, right after this set-up, for whichever page the menu opened on.
    autoOpenSelectButton();

    for (const MenuTabRow& row : kTabs) {
        Clip& tab = at(row.tab);
        // The old tab goes dark before the new one lights, or two would shine at once. The page is
        // stored in shared state because this menu does not survive the popup's closing.
        tab.onTap([this, &tab, page = row.page] {
            removeActiveButton();
            tab.gotoAndStop("active");
            shell().desireMember.selectMenu = std::string(page);
            gotoAndStop(page);
        });
    }

    // Must be filled before an item can be tapped; items are wired by the page scripts registered
    // below.
    m_pickSounds = shell().soundSet(pickSoundList());

    // Capturing the row by reference is sound because it refers to an element of kPages, not to a
    // loop copy.
    for (const MenuPageRow& page : kPages)
        onLabel(page.label, [this, &page] { enterPage(page); });
}

void BuckleMenu::removeActiveButton()
{
    for (const MenuTabRow& row : kTabs)
        at(row.tab).gotoAndStop("none");
}

void BuckleMenu::autoOpenSelectButton()
{
    removeActiveButton();
    const std::string& selected = shell().desireMember.selectMenu;
    for (const MenuPageRow& page : kPages) {
        if (page.label != selected)
            continue;
        // The gigant page has an empty tab name, so it opens with no tab lit.
        if (!page.tab.empty())
            at(page.tab).gotoAndStop("active");
        gotoAndStop(page.label);
        return;
    }
    // Reached when selectMenu names no page in the table, an empty string included. The shared
    // value itself is left unchanged.
    at("menuSelectMain").gotoAndStop("active");
    gotoAndStop("main");
}

void BuckleMenu::enterPage(const MenuPageRow& page)
{
    // The two legend pages share a tab and switch by their own buttons, which bypass the tab
    // handler. Storing the label on entry lets the next opening return to the right half.
    if (page.label == "legend") {
        shell().desireMember.selectMenu = "legend";
        at("nextLegend1").onTap([this] { gotoAndStop("legend1"); });
    } else if (page.label == "legend1") {
        shell().desireMember.selectMenu = "legend1";
        at("prevLegend").onTap([this] { gotoAndStop("legend"); });
    }
    // The two kinds of key overlap: "hammer" is a buckle on the "other" page and a Powered Builder
    // item here, so the page must choose the handler.
    const bool gigant = page.label == "gigant";
    for (const MenuItemRow& row : page.items) {
        Clip& itemClip = at(instanceName(row));
        if (gigant)
            itemClip.onTap([this, key = row.key] { selectItemGigant(key); });
        else
            itemClip.onTap([this, &itemClip, key = row.key] { selectItem(itemClip, key); });
    }
}

Clip& BuckleMenu::desireRack(bool left) const
{
    return shell().at({"areaDesireDriver", left ? "buckleListLeft" : "buckleListRight"});
}

// Picks call this last, since closing the popup ends this menu and the next opening creates a new
// one.
void BuckleMenu::closeMenu() { shell().at("areaMenuList").gotoAndStop("none"); }

void BuckleMenu::selectItem(Clip& itemClip, std::string_view key)
{
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    const bool onDesire = m.henshinBelt == "desire";

    itemClip.gotoAndPlay("active");
    // Over whatever is sounding: a pick never stops a sound.
    if (std::string_view sound = pickSoundName(key, m.coreId); !sound.empty())
        m_pickSounds[sound].play();

    if (onDesire && key == "plosionrage")
        clearBothSlots(app, desireRack(true), desireRack(false));

    if (onDesire && key == "bujinSpecial") {
        // The pair always stands as left half and right half, whatever the turn or the selector.
        Clip& rightRack = desireRack(false);
        const bool rightShownIn = m.buckleRight.indriver && rightRack.currentLabel() != "none";
        bool leftFound = app.findInArray("bujin", true);
        bool rightFound = app.findInArray("bujin2", false);
        if (leftFound && rightFound) {
            desireRack(true).gotoAndStop("bujin");
            // The pair's right half stands beside the belt on the over-rack, so a buckle the
            // right rack showed in the belt would stay there, lit, its loop playing and its
            // buttons answering with the pair's calls: it goes with its loop, as the Plosion
            // Rage pick empties both racks.
            if (rightShownIn) {
                rightRack.gotoAndStop("none");
                app.stopAllLoopSound();
            }
            app.at({"areaDesireDriver", "buckleListRightOver"}).gotoAndStop("bujin2");
            m.isHenshin = false;
            app.setArrowForSelectBuckleLeftAndRight();
        }
        closeMenu();
        return;
    }

    const std::string_view fillKey = isFeverItem(key) ? std::string_view("feverslot") : key;
    // The side the tapped selector serves: the selectors swap slots while the belt is turned.
    const bool left = m.isLeftMenu != m.isRevolveon;
    bool found = false;
    if (onDesire && key == "plosionrage") {
        app.findInArray(fillKey, true);
        app.findInArray(fillKey, false);
        found = true;
    } else if (!onDesire) {
        found = app.findMemberVision(fillKey);
    } else {
        found = app.findInArray(fillKey, left);
    }

    const std::string_view page = foldMenuKey(key);
    if (found) {
        if (onDesire) {
            Clip& rack = desireRack(left);
            rack.gotoAndStop(page);
            // After the page: entering the fever page clears its text.
            if (isFeverItem(key))
                menuRack(rack).setSpecialText(key);
            app.setArrowForSelectBuckleLeftAndRight();
            m.isHenshin = false;
        } else if (m.henshinBelt == "vision") {
            showOnVisionRack("areaVisionDriver", "displayVisionBuckle", page);
        } else if (m.henshinBelt == "zillion") {
            showOnVisionRack("areaZillionDriver", "displayZillionBuckle", page);
        }
    }
    closeMenu();
}

void BuckleMenu::showOnVisionRack(std::string_view belt, std::string_view buckleButton, std::string_view page)
{
    AppShell& app = shell();
    // The record is filled either way; the belt shows it once the belt is on the screen.
    Clip* driver = app.child(belt);
    if (!driver)
        return;
    driver->at("areaBuckle").gotoAndStop(page);
    app.at(buckleButton).gotoAndStop("remove");
}

void BuckleMenu::selectItemGigant(std::string_view item)
{
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    // Reset before the belt test, so the next opening is a plain one even when the item has
    // nowhere to go.
    m.selectMenu = "main";
    // The popup stays open across a belt change: with the Desire belt gone the item has no
    // Powered Builder to go to and changes nothing.
    if (app.child("areaDesireDriver")) {
        // The item button set isLeftMenu from its own rack, so the turn plays no part here.
        menuRack(desireRack(m.isLeftMenu)).displayGigantItem(item);
    }
    closeMenu();
}

void registerBuckleMenuClasses(ClipFactory& factory)
{
    // The names are plain strings, so renaming a C++ class does not change the name it is
    // registered under.
    factory.add<MenuListArea>("MenuListArea");
    factory.add<BuckleMenu>("BuckleMenu");
}

}  // namespace bs

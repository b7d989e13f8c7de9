/*
 * Runs the belt and weapon popup, the notice popup and the buttons that open the belt page and the
 * notice. Page controls are bound when the page's label is entered, not in setup, because they
 * come into being with the page. A pick goes to the AppShell found from the clip, which shows the
 * weapon or changes the belt screen, and the popup then closes by going to "none". A belt pick
 * also stops all sounds and empties both Desire slots, while a weapon pick leaves them alone.
 */
#include "shell/shell_popups.h"

#include <array>
#include <string>

#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

// `item` names the child clip to tap and `label` the frame that tap leads to, on `areaWeapon` or
// on the shell itself.
struct PopupItem {
    std::string_view item;
    std::string_view label;
};

// The weapon page's items that show their weapon stopped on its label, in the order bound;
// "qb9" has an arrival of its own.
constexpr std::array<PopupItem, 6> kWeaponItems = {{
    {"menuItemRaisingsword", "raisingsword"},
    {"menuItemBujinsword", "bujinsword"},
    {"menuItemBeatAxe", "beatAxe"},
    {"menuItemNinjaDueler", "ninjadueler"},
    {"menuItemZombieBreaker", "zombiebreaker"},
    {"menuItemMagnum40x", "40x"},
}};

// These labels serve twice: as the shell's own screen labels and as the value stored in
// `henshinBelt`, so both must stay spelled alike.
constexpr std::array<PopupItem, 4> kBeltItems = {{
    {"menuItemDesire", "desire"},
    {"menuItemLaser", "laser"},
    {"menuItemVision", "vision"},
    {"menuItemZillion", "zillion"},
}};

}  // namespace

void MenuOtherArea::setup()
{
    onLabel("none", [this] { stop(); });
    onLabel("weapon", [this] { enterWeaponPage(); });
    onLabel("henshinbelt", [this] { enterBeltPage(); });
}

void MenuOtherArea::close() { gotoAndStop("none"); }

void MenuOtherArea::enterWeaponPage()
{
    at("buttonClose").onTap([this] { close(); });
    for (const PopupItem& w : kWeaponItems) {
        // The handler outlives this pass of the loop, so it captures its own copy of the label by
        // value.
        std::string label(w.label);
        at(w.item).onTap([this, label] { selectSummonWeapon(label); });
    }
    at("menuItemBusterQB9").onTap([this] { summonQb9(); });
}

void MenuOtherArea::enterBeltPage()
{
    at("buttonDriverClose").onTap([this] { close(); });
    for (const PopupItem& b : kBeltItems) {
        std::string label(b.label);
        at(b.item).onTap([this, label] { selectHenshinBelt(label); });
    }
}

void MenuOtherArea::selectSummonWeapon(std::string_view label)
{
    AppShell& app = AppShell::of(*this);
    app.at("displayHenshinWeapon").gotoAndStop("remove");
    app.at("areaWeapon").gotoAndStop(label);
    close();
}

void MenuOtherArea::summonQb9()
{
    AppShell& app = AppShell::of(*this);
    app.soundSet(shellSoundList())["qb9Sound"].play();
    app.at("displayHenshinWeapon").gotoAndStop("remove");
    // Played from its label, where the other weapons are stopped on theirs, so the arrival can
    // run.
    app.at("areaWeapon").gotoAndPlay("qb9");
    close();
}

void MenuOtherArea::selectHenshinBelt(std::string_view label)
{
    AppShell& app = AppShell::of(*this);
    // Read before the jump below; afterwards the frame label would match in both cases and a real
    // change of screen could not be told apart.
    const bool sameScreen = app.frameLabel() == label;
    app.stopAllSounds();
    // Emptied ahead of the jump, so set-up code of the new screen that reads the slots finds them
    // blank.
    app.clearBuckleDataLeft();
    app.clearBuckleDataRight();
    app.desireMember.henshinBelt = std::string(label);
    app.gotoAndStop(label);
    if (sameScreen && label == "desire") {
        // No set-up runs for the screen already shown: the racks would still show the buckles
        // of the slots just emptied, and their handlers read those slots.
        if (auto* belt = app.childAs<DesireDriverArea>("areaDesireDriver"))
            belt->clearDesireDriver();
        // With both slots empty this sets both selectors and the revolve button to "none".
        app.setArrowForSelectBuckleLeftAndRight();
    }
    close();
}

void HenshinBeltButton::setup()
{
    // The popup is looked up at the tap, not at set-up, so it need not exist yet when this button
    // is set up.
    at("activeButton").onTap([this] { AppShell::of(*this).at("areaMenuOther").gotoAndStop("henshinbelt"); });
}

void NotiArea::setup()
{
    onLabel("none", [this] { stop(); });
    onLabel("active", [this] { at("buttonClose").onTap([this] { gotoAndStop("none"); }); });
}

void NotiButton::setup()
{
    at("activeButton").onTap([this] { AppShell::of(*this).at("areaNoti").gotoAndStop("active"); });
}

void registerShellPopupClasses(ClipFactory& factory)
{
    factory.add<MenuOtherArea>("MenuOtherArea");
    factory.add<HenshinBeltButton>("HenshinBeltButton");
    factory.add<NotiArea>("NotiArea");
    factory.add<NotiButton>("NotiButton");
}

}  // namespace bs

/*
 * Connects the card menu and the card button to the laser belt, and registers the laser screen's
 * clip classes. A menu tap hands its row's key to the belt, sends the card button to "remove" and
 * closes the popup. The card button at "remove" silences and empties the belt, then returns to
 * "none", where a tap opens the menu again.
 */
#include "belts/laser_driver.h"

#include "shell/app_shell.h"

namespace bs {

// ---- the card menu

void LaserCardMenu::setup()
{
    // Each handler keeps a reference to its row, which works because kLaserCards has static
    // storage.
    for (const LaserCardRow& row : kLaserCards)
        at(row.menuItem).onTap([this, &row] { pick(row); });
    at("buttonClose").onTap([this] { AppShell::of(*this).at("areaMenuList").gotoAndStop("none"); });
}

void LaserCardMenu::pick(const LaserCardRow& row)
{
    AppShell& app = AppShell::of(*this);
    at(row.menuItem).gotoAndPlay("active");
    laserBelt(app).setItemCardName(row.key);
    app.at("displayCard").gotoAndStop("remove");
    app.at("areaMenuList").gotoAndStop("none");
}

// ---- the card button

void CardDisplay::setup()
{
    onLabel("none", [this] {
        stop();
        at("activeButton").onTap([this] { AppShell::of(*this).at("areaMenuList").gotoAndStop("active"); });
    });
    onLabel("remove", [this] {
        m_outSound = AppShell::of(*this).soundSet(laserSoundList())["laserOutSound"];
        at("removeButton").onTap([this] { removeCard(); });
    });
}

void CardDisplay::removeCard()
{
    AppShell& app = AppShell::of(*this);
    LaserDriver& belt = laserBelt(app);
    app.stopAllSounds();
    // Read before resetAllData clears the flag: a card that was only picked leaves without this
    // sound.
    if (belt.isItemIndriver)
        m_outSound.play();
    belt.resetAllData();
    belt.clearAllCard();
    gotoAndStop("none");
}

void registerLaserClasses(ClipFactory& factory)
{
    factory.add<LaserDriver>("LaserDriver");
    factory.add<LaserModeLamp>("LaserModeLamp");
    factory.add<LaserCardArea>("LaserCardArea");
    factory.add<LaserCardMenu>("LaserCardMenu");
    factory.add<CardDisplay>("CardDisplay");
}

}  // namespace bs

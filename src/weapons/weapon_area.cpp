/*
 * Holds the area's timeline, drives the one weapon that has no class of its own, and wires the
 * button that opens the weapon page and empties the area. The sword's two handlers share one flag,
 * which decides whether a blade tap readies the blade or attacks. The clip classes are registered
 * with the factory at the end.
 */
#include "weapons/weapon_area.h"

#include "shell/app_shell.h"
#include "weapons/beat_axe.h"
#include "weapons/magnum_shooter.h"
#include "weapons/ninja_dueler.h"
#include "weapons/qb9_weapon.h"
#include "weapons/raising_sword.h"
#include "weapons/zombie_breaker.h"

namespace bs {

SoundList weaponAreaSoundList() { return {"the weapon area", {"bujinSwordAttackSound"}}; }

void WeaponArea::setup()
{
    onFrame(1, [this] { stop(); });
    onLabel("bujinsword", [this] { enterBujinSword(); });
    // Holds the playhead at frame 26 once it gets there.
    onFrame(kQb9ArrivalEnd, [this] { stop(); });
}

void WeaponArea::enterBujinSword()
{
    // Fetched before the taps are wired, since bujinBladeTap plays it without checking that it is
    // set.
    bujinSwordAttackSound = AppShell::of(*this).soundSet(weaponAreaSoundList())["bujinSwordAttackSound"];
    bujinActive = false;
    at({"bujinSword", "blade"}).onTap([this] { bujinBladeTap(); });
    at({"bujinSword", "hold"}).onTap([this] { bujinHoldTap(); });
}

void WeaponArea::bujinBladeTap()
{
    // Tapping blade, blade, hold, blade readies the sword, attacks, puts it back and readies it
    // again.
    if (!bujinActive) {
        bujinActive = true;
        at({"bujinSword", "blade"}).gotoAndPlay("active");
        return;
    }
    // The attack plays over whatever sounds; repeated taps overlap.
    bujinSwordAttackSound.play();
}

void WeaponArea::bujinHoldTap()
{
    if (!bujinActive)
        return;
    bujinActive = false;
    at({"bujinSword", "blade"}).gotoAndStop("none");
}

void HenshinWeaponDisplay::setup()
{
    // Each look's control is created anew on entering its frame, so each is wired once.
    onFrame(1, [this] {
        stop();
        at("activeButton").onTap([this] { root().at("areaMenuOther").gotoAndStop("weapon"); });
    });
    onLabel("remove", [this] {
        at("removeButton").onTap([this] {
            // Leaving the weapon's frame empties the area; this button then returns to the look
            // that opens the weapon page.
            root().at("areaWeapon").gotoAndStop("none");
            gotoAndStop("none");
        });
    });
}

void registerWeaponClasses(ClipFactory& factory)
{
    // The string is the key the factory files the class under, so renaming the C++ class does not
    // change it.
    factory.add<WeaponArea>("WeaponArea");
    factory.add<HenshinWeaponDisplay>("HenshinWeaponDisplay");
    factory.add<ShooterWeapon>("ShooterWeapon");
    factory.add<BreakerWeapon>("BreakerWeapon");
    factory.add<BeatAxeWeapon>("BeatAxeWeapon");
    factory.add<Qb9Weapon>("Qb9Weapon");
    factory.add<RaisingWeapon>("RaisingWeapon");
    factory.add<RaisingCannon>("RaisingCannon");
    factory.add<DuelerWeapon>("DuelerWeapon");
}

}  // namespace bs

/*
 * Collects the sound lists of the shell, belts, buckle pages and weapons into one vector, with an
 * entry for each owner's function call. Nothing is cached: a call builds the lists again and hands
 * the caller its own vector. The lists stay separate, so a name can still be traced to the owner
 * that declared it.
 */
#include "app/sound_lists.h"

#include "belts/laser_driver.h"
#include "belts/vision_driver.h"
#include "belts/vision_rack.h"
#include "belts/zillion_driver.h"
#include "desire/buckle_faces.h"
#include "desire/buckle_menu.h"
#include "desire/buckle_rack.h"
#include "desire/buckle_rack_over.h"
#include "desire/desire_driver_area.h"
#include "desire/fanmade_ix_engine.h"
#include "shell/app_shell.h"
#include "weapons/beat_axe.h"
#include "weapons/magnum_shooter.h"
#include "weapons/ninja_dueler.h"
#include "weapons/qb9_weapon.h"
#include "weapons/raising_sword.h"
#include "weapons/weapon_area.h"
#include "weapons/zombie_breaker.h"

namespace bs {

std::vector<SoundList> everySoundList()
{
    // An owner left out here still compiles and plays, but its names go unchecked. The three IX
    // families share one function and need an entry each, because the family argument selects the
    // list.
    return {
        catalogueSoundList(),
        combinationSoundList(),
        shellSoundList(),
        beltSoundList(),
        pickSoundList(),
        BoostPages::soundList(),
        FanmadeIxEngine::soundList(FanmadeIxFamily::Boost9),
        FanmadeIxEngine::soundList(FanmadeIxFamily::BoostX9),
        FanmadeIxEngine::soundList(FanmadeIxFamily::BoostGold9),
        Boost9ActiveButton::soundList(),
        PoweredBuilderPage::soundList(),
        FeverPage::soundList(),
        LazerPage::soundList(),
        BeatPage::soundList(),
        ShinobiPage::soundList(),
        CannonPage::soundList(),
        BuckleListRightOver::soundList(),
        visionSoundList(),
        zillionSoundList(),
        visionRackSoundList(),
        laserSoundList(),
        weaponAreaSoundList(),
        magnumShooterSoundList(),
        zombieBreakerSoundList(),
        ninjaDuelerSoundList(),
        beatAxeSoundList(),
        qb9WeaponSoundList(),
        raisingSwordSoundList(),
    };
}

}  // namespace bs

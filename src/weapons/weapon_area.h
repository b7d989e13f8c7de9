#pragma once
#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

// The weapon area `areaWeapon`: one frame per weapon label, each with its weapon clip, which is
// created afresh on every summon and starts itself. The Bujin sword has no class of its own; the
// area drives it on its "bujinsword" frame.
class WeaponArea : public Clip {
public:
    static constexpr int kQb9ArrivalEnd = 26;

    // Bujin sword, set again on every entry to "bujinsword".
    bool bujinActive = false;
    Sound bujinSwordAttackSound;

protected:
    void setup() override;

private:
    void enterBujinSword();
    void bujinBladeTap();
    void bujinHoldTap();
};

// The weapon button `displayHenshinWeapon`: at "none" it opens the popup's weapon page; at
// "remove" it empties the weapon area. Neither stops a sound.
class HenshinWeaponDisplay : public Clip {
protected:
    void setup() override;
};

void registerWeaponClasses(ClipFactory& factory);

// The Bujin sword's attack, the one sound the area plays itself.
SoundList weaponAreaSoundList();

}  // namespace bs

#pragma once
#include <string_view>
#include <vector>

#include "weapons/weapon_clip.h"

namespace bs {

// The qb9 weapon (`qb9Weapon`, shown during the area's "qb9" arrival): gun and blade modes and
// a charge. It never stops every sound: it keeps the channels it started and stops only those,
// so it plays over the belt.
class Qb9Weapon : public WeaponClip {
public:
    bool isQB9GunMode = true;
    bool isQB9GunFinish = false;
    bool isQU9BladeFinish = false;
    std::vector<Channel> stopAllSoundArr;  // every channel started since the list was last emptied

    // Stops this weapon's own channels in order and empties the list.
    void stopAllSoundQB();

    void triggerTap();
    void chargeTap();
    void modeTap();

protected:
    void setup() override;

private:
    Channel playQB(std::string_view name, bool loop = false);
};

// Every sound the weapon plays.
SoundList qb9WeaponSoundList();

}  // namespace bs

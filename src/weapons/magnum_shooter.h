#pragma once
#include "weapons/weapon_clip.h"

namespace bs {

// The magnum shooter (`shooterWeapon`, label "40x"): handgun and rifle modes; the charger arms
// the finisher of the mode in force when its engage call ends; the mode switches only when the
// change call has played to its end.
class ShooterWeapon : public WeaponClip {
public:
    bool isHandgunMode = true;
    bool isHandgunFinish = false;  // the charge finisher is armed
    bool isRifleFinish = false;    // the tactical shoot is armed

    void triggerTap();
    void chargerTap();
    void modeTap();

protected:
    void setup() override;
};

// Every sound the weapon plays.
SoundList magnumShooterSoundList();

}  // namespace bs

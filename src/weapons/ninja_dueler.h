#pragma once
#include "weapons/weapon_clip.h"

namespace bs {

// The ninja dueler (`duelerWeapon`, label "ninjadueler"): single or twin blades; the rotate
// control raises a round up to 3 and the next attack is that form's tactical slash (rounds 1
// and 2) or tactical finish (round 3). Every control stops every sound first.
class DuelerWeapon : public WeaponClip {
public:
    static constexpr int kMaxRound = 3;

    bool isSingleBlade = true;
    bool isDuelerFinish = false;  // a round was raised since the last finisher or blade switch
    int duelerRound = 0;
    Sound soundRoundDueler;       // the round call of the last rotate tap

    void attackTap();
    void bladeSwitchTap();
    void rotateTap();

protected:
    void setup() override;
};

// Every sound the weapon plays.
SoundList ninjaDuelerSoundList();

}  // namespace bs

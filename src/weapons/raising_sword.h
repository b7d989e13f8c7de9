#pragma once
#include "weapons/weapon_clip.h"

namespace bs {

struct BuckleSlot;

// The raising sword (`raisingWeapon`, label "raisingsword") with its command cannon `cannon`.
// Attack A is counted while the cannon is attached, B without it; the raise arms the tactical
// raising. The cannon comes only while the jet buckle stands alone in the Desire belt, and its
// button first charges fully and then moves the cannon into the free Desire slot.
class RaisingWeapon : public WeaponClip {
public:
    static constexpr int kAttacksForLight = 3;

    int raisingNumberAttack = 0;  // A attacks since the start or the last cannon move
    bool isReadyLight = false;    // the light went to "ready" and no move has reset it
    bool isReadyCharge = false;   // fully charged: the next cannon press moves it
    bool isRaiseFinish = false;   // the next attack is the tactical raising

    bool cannonShown() const;
    // Shows the cannon when one Desire slot holds "jet" in the belt and the other slot is
    // empty; otherwise leaves it as it is (it never hides it). The racks call it on a jet press.
    void loadCannonBuckle();

    void attackTap();
    void raiseTap();
    void cannonTap();

protected:
    void setup() override;

private:
    void moveCannon();
};

// The command cannon on the sword: its button rests at "none" whenever the cannon is made.
class RaisingCannon : public Clip {
protected:
    void setup() override;
};

// Every sound the weapon plays.
SoundList raisingSwordSoundList();

}  // namespace bs

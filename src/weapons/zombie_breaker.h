#pragma once
#include "weapons/weapon_clip.h"

namespace bs {

// The zombie breaker (`breakerWeapon`, label "zombiebreaker"): a blade held down by press and
// release, counted in display frames, and a push button that charges poison and then readies
// the tactical break for the next release.
class BreakerWeapon : public WeaponClip {
public:
    static constexpr int kLongAttackTicks = 10;

    bool isPushPoisonCharge = false;    // the poison charge runs; the next push readies the finisher
    bool isFinishPoisonCharge = false;  // the next release plays the tactical break
    bool isAttackLong = false;          // the long attack's opening call has played to its end
    int numberAttackLong = 0;           // display frames since the press

    bool holding() const { return m_hold.running(); }

    void pushTap();
    void bladePress();
    void bladeRelease();

protected:
    void setup() override;

private:
    void holdTick();
    void bladeAtRest() const;
    FrameTicker m_hold;
};

// Every sound the weapon plays.
SoundList zombieBreakerSoundList();

}  // namespace bs

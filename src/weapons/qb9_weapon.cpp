/*
 * Runs a two-mode weapon that tracks its own sounds by channel. Each sound goes through playQB,
 * which records the channel, and a trigger or charge tap stops the recorded ones before it starts
 * anything. A charge arms a finisher once its call has ended, and the next trigger tap spends it.
 */
#include "weapons/qb9_weapon.h"

namespace bs {

SoundList qb9WeaponSoundList()
{
    return {"the qb9 weapon",
            {
                "qb9GunAttackSound", "qb9BladeAttackSound", "qb9BoostTacticalVictorySound",
                "qb9BladeBoostTacticalVictorySound", "qb9GunModeSound", "qb9BladeModeSound",
                "qb9BoostChargeSound", "qb9BoostChargeLoopSound"}};
}

void Qb9Weapon::setup()
{
    makeSounds(qb9WeaponSoundList());
    showPart("effectGun", "none");
    stopAllSoundArr.clear();  // a loop left by an earlier qb9 is not this one's to stop
    isQB9GunMode = true;
    isQB9GunFinish = false;
    isQU9BladeFinish = false;
    bindTap("activeButtonOver", [this] { triggerTap(); });
    bindTap("pullButton", [this] { chargeTap(); });
    bindTap("viewfinder", [this] { modeTap(); });
}

Channel Qb9Weapon::playQB(std::string_view name, bool loop)
{
    Channel channel = loop ? sound(name).loop() : sound(name).play();
    // Ended channels stay listed until the next stop: a finished charge leaves two entries, its
    // call and its loop.
    stopAllSoundArr.push_back(channel);
    return channel;
}

void Qb9Weapon::stopAllSoundQB()
{
    // A channel cut meanwhile by a global stop, or already ended, stops again harmlessly; a
    // failure ends the pass unreported, and the list is emptied all the same.
    try {
        for (const Channel& channel : stopAllSoundArr)
            channel.stop();
    } catch (const std::exception&) {
    }
    stopAllSoundArr.clear();
}

void Qb9Weapon::triggerTap()
{
    stopAllSoundQB();
    playPart("activeButton", "active");
    // Arming sets only the current mode's flag and a mode tap clears both, so the two are not set
    // together and the order of these tests doesn't matter.
    if (isQB9GunFinish) {
        playPart("effectGun", "active");
        playQB("qb9BoostTacticalVictorySound");
        isQB9GunFinish = false;
        return;
    }
    if (isQU9BladeFinish) {
        playQB("qb9BladeBoostTacticalVictorySound");
        isQU9BladeFinish = false;
        return;
    }
    playQB(isQB9GunMode ? "qb9GunAttackSound" : "qb9BladeAttackSound");
}

void Qb9Weapon::chargeTap()
{
    stopAllSoundQB();
    playPart("pullButton", "active");
    // The mode is read when the call ends, not at the tap: a charge begun in gun mode and followed
    // by a mode tap arms the blade finisher.
    playQB("qb9BoostChargeSound").then(*this, [this] {
        playQB("qb9BoostChargeLoopSound", true);
        if (isQB9GunMode)
            isQB9GunFinish = true;
        else
            isQU9BladeFinish = true;
    });
}

void Qb9Weapon::modeTap()
{
    // Keeps a finisher armed in one mode from being spent in the other.
    isQB9GunFinish = false;
    isQU9BladeFinish = false;
    if (isQB9GunMode) {
        playPart("viewfinder", "active");
        playQB("qb9BladeModeSound");
        isQB9GunMode = false;
    } else {
        showPart("viewfinder", "none");
        playQB("qb9GunModeSound");
        isQB9GunMode = true;
    }
}

}  // namespace bs

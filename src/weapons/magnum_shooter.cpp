/*
 * Drives a weapon with a handgun and a rifle mode, each with its own finisher. A charger tap arms
 * the finisher of the mode in force when the engage sound ends, and a later trigger tap fires and
 * disarms it. A mode tap disarms both at once, but the mode itself flips only after the change
 * sound. The sound callbacks therefore read the mode as it is when they run, not as it was at the
 * tap.
 */
#include "weapons/magnum_shooter.h"

namespace bs {

// Holds each name the handlers below play; a sound added to a handler belongs here as well.
SoundList magnumShooterSoundList()
{
    return {"the magnum shooter",
            {
                "magnumShooterSound", "magnumShooterHandgunAttack", "magnumShooterRifleAttackSound",
                "magnumShooterBulletChargeSound", "magnumShooterChargeSound", "magnumShooterChargeLoopSound",
                "magnumShooterChargeFinisherSound", "magnumShooterTacticalShootSound",
                "magnumShooterHandgunModeSound", "magnumShooterRifleModeSound",
                "magnumShooterBulletChargerEngageSound", "magnumShooterModeChangeSound"}};
}

void ShooterWeapon::setup()
{
    makeSounds(magnumShooterSoundList());
    sound("magnumShooterSound").play();  // the equip sound plays over whatever sounds
    showPart("effectGun", "none");
    isHandgunMode = true;
    isHandgunFinish = false;
    isRifleFinish = false;
    bindTap("activeButtonOver", [this] { triggerTap(); });
    bindTap("pullButton", [this] { chargerTap(); });
    bindTap("changeModeButton", [this] { modeTap(); });
}

void ShooterWeapon::triggerTap()
{
    stopEverySound();
    playPart("activeButton", "active");
    // At most one finisher is armed at a time, so the order of these two tests does not matter.
    // Firing clears the flag, and the next tap is an ordinary attack again.
    if (isHandgunFinish) {
        playPart("effectGun", "active");
        sound("magnumShooterChargeFinisherSound").play();
        isHandgunFinish = false;
        return;
    }
    if (isRifleFinish) {
        sound("magnumShooterTacticalShootSound").play();
        isRifleFinish = false;
        return;
    }
    sound(isHandgunMode ? "magnumShooterHandgunAttack" : "magnumShooterRifleAttackSound").play();
}

void ShooterWeapon::chargerTap()
{
    stopEverySound();
    playPart("pullButton", "active");
    // Nothing is armed until this sound ends, so a trigger tap before then gives the plain attack
    // of the current mode unless a finisher was armed earlier.
    sound("magnumShooterBulletChargerEngageSound").play().then(*this, [this] {
        // Arming one finisher drops the other: a change call that ended during the engage call
        // must not leave the finisher of the old mode armed beside the new one.
        if (isHandgunMode) {
            sound("magnumShooterBulletChargeSound").play();
            isHandgunFinish = true;
            isRifleFinish = false;
            return;
        }
        isRifleFinish = true;  // at once: a trigger during the charge call already fires it
        isHandgunFinish = false;
        // The loop waits for the charge sound to end, while the finisher is already armed.
        sound("magnumShooterChargeSound").play().then(*this, [this] { sound("magnumShooterChargeLoopSound").loop(); });
    });
}

// Unlike the other two taps, this one does not stop the sounds already playing.
void ShooterWeapon::modeTap()
{
    isHandgunFinish = false;
    isRifleFinish = false;
    // The flag still holds the old mode here, so the viewfinder opens on the way to the rifle and
    // closes on the way back.
    if (isHandgunMode)
        playPart("viewfinder", "active");
    else
        showPart("viewfinder", "none");
    sound("magnumShooterModeChangeSound").play().then(*this, [this] {
        // The mode's name is played as the flag flips: leaving the handgun plays
        // "magnumShooterRifleModeSound", and leaving the rifle plays
        // "magnumShooterHandgunModeSound".
        if (isHandgunMode) {
            sound("magnumShooterRifleModeSound").play();
            isHandgunMode = false;
        } else {
            sound("magnumShooterHandgunModeSound").play();
            isHandgunMode = true;
        }
    });
}

}  // namespace bs

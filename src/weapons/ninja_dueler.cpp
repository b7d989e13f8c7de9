/*
 * Drives a blade weapon whose three tap handlers share the form flag, the round counter and the
 * armed flag. A rotate tap raises the round and arms a finisher; the next attack reads round and
 * form to choose its sound, then clears both round and flag. A blade switch drops a raised round
 * before it changes the form, so a finisher can't be carried across.
 */
#include "weapons/ninja_dueler.h"

namespace bs {

SoundList ninjaDuelerSoundList()
{
    return {"the ninja dueler",
            {
                "ninjaDuelerSound", "duelerSingleAttackSound", "duelerTwinAttackSound",
                "duelerTacticalSlashSingleSound", "duelerTacticalSlashTwinSound",
                "duelerTacticalFinishSingleSound", "duelerTacticalFinishTwinSound", "duelerSingleBladeSound",
                "duelerTwinBladeSound", "duelerRoundOneSound", "duelerRoundTwoSound",
                "duelerRoundThreeSound", "duelerRoundLoopFinishSound"}};
}

void DuelerWeapon::setup()
{
    isSingleBlade = true;
    isDuelerFinish = false;
    duelerRound = 0;
    soundRoundDueler = Sound();
    // Must come before the first sound() call, which looks names up in the set made here.
    makeSounds(ninjaDuelerSoundList());
    sound("ninjaDuelerSound").play();
    bindTap("buttonOver", [this] { attackTap(); });
    bindTap("changeModeButton", [this] { bladeSwitchTap(); });
    bindTap("rotateButton", [this] { rotateTap(); });
    showPart("arrowAnimation", "none");
}

void DuelerWeapon::attackTap()
{
    stopEverySound();
    playPart("activeButton", "active");
    if (isDuelerFinish) {
        // The finisher takes the form in force now, not the one the round was raised in.
        bool finish = duelerRound >= kMaxRound;
        // Two turns leave round 2, below kMaxRound, so a slash plays; a third turn makes it 3 and
        // the finish plays.
        if (isSingleBlade)
            sound(finish ? "duelerTacticalFinishSingleSound" : "duelerTacticalSlashSingleSound").play();
        else
            sound(finish ? "duelerTacticalFinishTwinSound" : "duelerTacticalSlashTwinSound").play();
        duelerRound = 0;
        isDuelerFinish = false;
        return;
    }
    if (isSingleBlade) {
        sound("duelerSingleAttackSound").play();
        playPart("arrowAnimation", "active");
    } else {
        sound("duelerTwinAttackSound").play();
    }
}

void DuelerWeapon::bladeSwitchTap()
{
    stopEverySound();
    duelerRound = 0;
    isDuelerFinish = false;
    // The branch tests the form being left, while the call and the button's look belong to the
    // form being entered.
    if (isSingleBlade) {
        sound("duelerTwinBladeSound").play();
        playPart("changeModeButton", "active");
        isSingleBlade = false;
    } else {
        sound("duelerSingleBladeSound").play();
        showPart("changeModeButton", "none");
        isSingleBlade = true;
    }
}

void DuelerWeapon::rotateTap()
{
    stopEverySound();
    // A fourth tap counts to 4, lands in the last branch and is put back to 3, so the third call
    // simply repeats.
    ++duelerRound;
    isDuelerFinish = true;
    if (duelerRound == 1) {
        soundRoundDueler = sound("duelerRoundOneSound");
    } else if (duelerRound == 2) {
        soundRoundDueler = sound("duelerRoundTwoSound");
    } else {
        soundRoundDueler = sound("duelerRoundThreeSound");
        duelerRound = kMaxRound;  // further turns stay at round 3
    }
    soundRoundDueler.play().then(*this, [this] { sound("duelerRoundLoopFinishSound").loop(); });
}

}  // namespace bs

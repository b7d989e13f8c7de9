/*
 * Turns taps on the push button and holds on the blade into sounds and part animations, with three
 * flags and a frame counter carrying the state between handlers. Two pushes take the poison charge
 * from running to ready, and the next release spends it on the tactical break. A press starts a
 * count of frames that may grow into a long attack, and the release picks which of three endings
 * is played.
 */
#include "weapons/zombie_breaker.h"

namespace bs {

SoundList zombieBreakerSoundList()
{
    return {"the zombie breaker",
            {
                "zombieBreakerSound", "zombieBreakerAttackSound", "zombieBreakerPoisonChargeSound",
                "zombieBreakerPoisonChargeLoopSound", "zombieBreakerPoisonChargeReadySound",
                "zombieBreakerLoopFinishSound", "zombieBreakerTacticalBreakSound",
                "zombieBreakerTacticalBreakFinishSound", "zombieBreakerLongAttackSound",
                "zombieBreakerLoopLongAttackSound", "zombieBreakerLongAttackEndSound"}};
}

void BreakerWeapon::setup()
{
    makeSounds(zombieBreakerSoundList());
    sound("zombieBreakerSound").play();
    isPushPoisonCharge = false;
    isFinishPoisonCharge = false;
    isAttackLong = false;
    numberAttackLong = 0;
    bindTap("pushButton", [this] { pushTap(); });
    Clip& blade = at("activeButtonOver");
    blade.onPress([this] { bladePress(); });
    // Any release over the control counts, wherever the press began; one elsewhere does not.
    blade.onRelease([this] { bladeRelease(); });
}

void BreakerWeapon::pushTap()
{
    if (!isPushPoisonCharge) {
        isPushPoisonCharge = true;
        playPart("pushButton", "active");
        sound("zombieBreakerPoisonChargeSound").play().then(*this, [this] {
            playPart("animationBlade", "active");
            sound("zombieBreakerPoisonChargeLoopSound").loop();
        });
        return;
    }
    isPushPoisonCharge = false;
    isFinishPoisonCharge = true;
    stopEverySound();
    playPart("pushButton", "none");
    sound("zombieBreakerPoisonChargeReadySound").play().then(*this, [this] {
        sound("zombieBreakerLoopFinishSound").loop();
    });
}

void BreakerWeapon::bladePress()
{
    showPart("activeButton", "active");
    playPart("animationBlade", "active");
    // A press during a hold that was released away goes on counting from where it is.
    m_hold.start(*this, [this] { holdTick(); });
}

void BreakerWeapon::holdTick()
{
    ++numberAttackLong;
    // Equality rather than a lower bound plays the call once per count: tick 10 starts it, and
    // ticks 11, 12 and on pass by although the ticker keeps running.
    if (numberAttackLong != kLongAttackTicks)
        return;
    sound("zombieBreakerLongAttackSound").play().then(*this, [this] {
        isAttackLong = true;
        sound("zombieBreakerLoopLongAttackSound").loop();
    });
}

void BreakerWeapon::bladeAtRest() const
{
    showPart("animationBlade", "none");
    showPart("activeButton", "none");
}

void BreakerWeapon::bladeRelease()
{
    // The stop comes before any ending is started, because a stop placed further down would
    // silence the ending as well.
    stopEverySound();
    bladeAtRest();
    m_hold.stop();
    // A count left at 12 would resume at 13 on the next press and miss the equality test in
    // holdTick, so no long attack could start.
    numberAttackLong = 0;
    if (isFinishPoisonCharge) {
        isFinishPoisonCharge = false;  // a long attack under way stays marked for the next release
        showPart("pushButton", "none");  // the finisher is spent: its ready light goes out
        sound("zombieBreakerTacticalBreakSound").play().then(*this, [this] {
            sound("zombieBreakerTacticalBreakFinishSound").play().then(*this, [this] { bladeAtRest(); });
        });
        return;
    }
    // The flag is set when the opening call ends, not at tick 10, so a release between the two
    // falls through to the ordinary attack.
    if (isAttackLong) {
        isAttackLong = false;
        sound("zombieBreakerLongAttackEndSound").play().then(*this, [this] { bladeAtRest(); });
        return;
    }
    playPart("animationBlade", "active");
    sound("zombieBreakerAttackSound").play().then(*this, [this] { bladeAtRest(); });
}

}  // namespace bs

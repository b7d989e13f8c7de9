#include "desire/fanmade_ix_engine.h"

#include "shell/app_shell.h"

namespace bs {

FanmadeIxEngine::Calls FanmadeIxEngine::callsOf(FanmadeIxFamily family)
{
    switch (family) {
    case FanmadeIxFamily::Boost9:
        return {"boost9StrikeSound", "boost9VictorySound", "boost9DynamicBoostTimeSound",
                "boost9DynamicBoostTimeLoopSound"};
    case FanmadeIxFamily::BoostX9:
        return {"boostX9StrikeSound", "boostX9VictorySound", "boostX9BoostTimeSound", "boostX9FinishLoopSound"};
    case FanmadeIxFamily::BoostGold9:
        break;
    }
    return {"doomtorviStrikeSound", "doomtorviVictorySound", "doomtorvisBoostTimeSound",
            "doomtorvisBoostTimeLoopSound"};
}

SoundList FanmadeIxEngine::soundList(FanmadeIxFamily family)
{
    const Calls calls = callsOf(family);
    return {"the fan-made IX engine", {calls.strike, calls.victory, calls.boostTime, calls.boostTimeLoop}};
}

void FanmadeIxEngine::reset()
{
    fanmadeHenshin = false;
    fanmadeBoostTime = false;
    numberBoostTime = 0;
    channels.clear();
}

void FanmadeIxEngine::stopAll()
{
    // A channel that cannot be stopped ends the pass quietly; the list is emptied all the same.
    try {
        for (const Channel& channel : channels)
            channel.stop();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
    }
    channels.clear();
}

void FanmadeIxEngine::keep(const Channel& channel)
{
    if (channel)
        channels.push_back(channel);
}

void FanmadeIxEngine::playKept(const Sound& sound) { keep(sound.play()); }

void FanmadeIxEngine::henshin(AppShell& app, BuckleSlot& slot)
{
    fanmadeHenshin = true;
    app.desireMember.isHenshin = true;
    // The slot's sounds come from its catalogue row; a row without one has nothing to play.
    if (slot.henshinSound)
        playKept(slot.henshinSound);
}

void FanmadeIxEngine::press(AppShell& app, BuckleSlot& slot, const Sound& activeSoundSpecial)
{
    const Calls calls = callsOf(m_family);
    const SoundSet sounds = app.soundSet(soundList(m_family));
    const Sound strike = sounds[calls.strike];
    const Sound victory = sounds[calls.victory];
    const Sound boostTime = sounds[calls.boostTime];
    const Sound boostTimeLoop = sounds[calls.boostTimeLoop];

    // Cuts this engine's previous press; a first sound cut here never ends, so its step is gone.
    stopAll();
    ++numberBoostTime;

    if (numberBoostTime == 1) {
        if (!slot.activeSound)
            return;
        Channel first = slot.activeSound.play();
        keep(first);
        first.then(*this, [this, &app, &slot, strike, victory] {
            if (!fanmadeHenshin)
                henshin(app, slot);
            else if (fanmadeBoostTime)
                playKept(victory);
            else
                playKept(strike);
            fanmadeBoostTime = false;
            numberBoostTime = 0;
        });
        return;
    }

    // A quick press while the previous first sound still ran (or was cut elsewhere).
    Channel first = activeSoundSpecial.play();
    keep(first);
    first.then(*this, [this, &app, &slot, victory, boostTime, boostTimeLoop] {
        if (!fanmadeHenshin) {
            henshin(app, slot);
        } else if (!fanmadeBoostTime) {
            fanmadeBoostTime = true;
            Channel call = boostTime.play();
            keep(call);
            call.then(*this, [this, boostTimeLoop] { keep(boostTimeLoop.loop()); });
        } else {
            playKept(victory);
            fanmadeBoostTime = false;
        }
        numberBoostTime = 0;
    });
}

}  // namespace bs

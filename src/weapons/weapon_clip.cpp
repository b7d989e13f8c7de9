#include "weapons/weapon_clip.h"

#include "platform/stage.h"
#include "shell/app_shell.h"

namespace bs {

AppShell& WeaponClip::shell() const { return AppShell::of(*this); }

void WeaponClip::makeSounds(const SoundList& list) { m_sounds = shell().soundSet(list); }

void WeaponClip::stopEverySound() const { shell().stopAllSounds(); }

void FrameTicker::start(const Clip& owner, std::function<void()> tick)
{
    if (running())
        return;
    m_owner = &owner;
    m_life = owner.lifetime();
    m_tick = std::move(tick);
    arm();
}

void FrameTicker::arm()
{
    Stage& stage = m_owner->stage();
    // The ticker lives inside its clip: once the clip is dropped nothing here is touched again.
    m_next = stage.loop().at(Stage::frameTime(stage.frameCount() + 1), EventKind::Frame, [this, life = m_life] {
        if (life.expired())
            return;
        arm();  // first, so the tick itself may stop the series
        m_tick();
    });
}

}  // namespace bs

#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/event_loop.h"
#include "platform/sound.h"

namespace bs {

class AppShell;

// What the summoned weapons share: sound objects made anew on every summon, the one global stop
// they share with the belts, and short ways to drive and wire their named parts.
class WeaponClip : public Clip {
protected:
    AppShell& shell() const;
    // Makes a new sound object for each name on the weapon's list; the earlier ones are dropped.
    void makeSounds(const SoundList& list);
    // One of the sounds of this summon's list.
    const Sound& sound(std::string_view name) const { return m_sounds[name]; }
    void stopEverySound() const;

    void playPart(std::string_view part, std::string_view label) const { at(part).gotoAndPlay(label); }
    void showPart(std::string_view part, std::string_view label) const { at(part).gotoAndStop(label); }
    void bindTap(std::string_view control, Handler fn) const { at(control).onTap(std::move(fn)); }

private:
    SoundSet m_sounds;
};

// A tick on every display frame, for the hold controls: started once per hold (starting it
// again while it runs changes nothing), stopped on demand, and gone with the clip that owns it.
class FrameTicker {
public:
    void start(const Clip& owner, std::function<void()> tick);
    void stop() { m_next.cancel(); }
    bool running() const { return m_next.pending(); }

private:
    void arm();
    const Clip* m_owner = nullptr;
    std::weak_ptr<void> m_life;
    std::function<void()> m_tick;
    TimerHandle m_next;
};

}  // namespace bs

// The beat page: the ordinary press and the special button that cycles the Do, Mi and Re
// phrases, each followed by its loop.
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

SoundList BeatPage::soundList()
{
    SoundList list{"the beat page", {}};
    for (const auto& [phrase, loop] : kPhrases)
        list.add({phrase, loop});
    return list;
}

void BuckleRack::wireBeat(Clip& rb)
{
    m_beat.sounds = shell().soundSet(BeatPage::soundList());
    m_beat.numberSpecial = 1;
    // The press has no animation of its own.
    rb.at("beatActiveButton").onTap([this] {
        if (slot().indriver)
            belt().playHenshinSound(slot());
    });
    // Also before the insert: the insert that follows in the same tap cuts the phrase again.
    rb.at("beatSpecialButton").onTap([this] { beatSpecialTap(); });
}

void BuckleRack::beatSpecialTap()
{
    const auto& [phrase, loop] = BeatPage::kPhrases.at(static_cast<std::size_t>(m_beat.numberSpecial - 1));
    playLoopSound(m_beat.sounds[phrase], m_beat.sounds[loop]);
    m_beat.numberSpecial = m_beat.numberSpecial % 3 + 1;
}

void BuckleRack::playLoopSound(Sound sound, Sound loop)
{
    AppShell& app = shell();
    app.stopAllSounds();
    // The loop joins no list: only a stop of every sound ends it.
    sound.play().then(*this, [this, loop] {
        shell().stopAllSounds();
        loop.loop();
    });
}

}  // namespace bs

// The beat page: the ordinary press and the special button that cycles the Do, Mi and Re
// phrases, each followed by its loop.
#include <array>
#include <string_view>
#include <utility>

#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBeatPhrases = {{
    {"beatDoSound", "beatDoLoopSound"},
    {"beatMiSound", "beatMiLoopSound"},
    {"beatReSound", "beatReLoopSound"},
}};

}  // namespace

void BuckleRack::wireBeat(Clip& rb)
{
    AppShell& app = shell();
    for (std::size_t i = 0; i < kBeatPhrases.size(); ++i)
        m_beatPhrases[i] = {app.commonSound(kBeatPhrases[i].first), app.commonSound(kBeatPhrases[i].second)};
    numberSpecial = 1;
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
    const BeatPhrase& p = m_beatPhrases.at(static_cast<std::size_t>(numberSpecial - 1));
    playLoopSound(p.phrase, p.loop);
    numberSpecial = numberSpecial % 3 + 1;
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

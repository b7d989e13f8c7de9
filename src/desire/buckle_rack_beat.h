#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "platform/sound.h"

namespace bs {

// The beat page of one rack: the Do, Mi and Re phrases with their loops and the phrase its
// special button plays next. Set again on each entry to the page.
struct BeatPage {
    // Each phrase and its loop, in the order the special button cycles them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPhrases = {{
        {"beatDoSound", "beatDoLoopSound"},
        {"beatMiSound", "beatMiLoopSound"},
        {"beatReSound", "beatReLoopSound"},
    }};

    SoundSet sounds;
    int numberSpecial = 1;  // the next phrase, 1 Do, 2 Mi, 3 Re

    static SoundList soundList();
};

}  // namespace bs

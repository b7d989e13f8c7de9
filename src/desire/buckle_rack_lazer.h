#pragma once
#include "platform/sound.h"

namespace bs {

// The lazer page of one rack: the calls of its lever, its own insert and its victory, made
// anew on each entry to the page.
struct LazerPage {
    SoundSet sounds;
    static SoundList soundList();
};

}  // namespace bs

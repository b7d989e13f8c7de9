#pragma once
#include "platform/sound.h"

namespace bs {

// The shinobi page of one rack: its finish calls and the presses since the last one. Set again
// on each entry to the page.
struct ShinobiPage {
    SoundSet sounds;
    int numberShinobiFinish = 0;
    static SoundList soundList();
};

// The command cannon page of one rack: the calls of its lock button, made anew on each entry.
struct CannonPage {
    SoundSet sounds;
    static SoundList soundList();
};

}  // namespace bs

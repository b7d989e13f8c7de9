#pragma once
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/sound.h"

namespace bs {

class Clip;

// The fever page of one rack: its calls, the reel and the forced result. Set again on each
// entry to the page, except the calls of the last henshin.
struct FeverPage {
    SoundSet sounds;
    // The forced result, a fever item key the menu stores right after showing the page; empty
    // while the reel decides.
    std::string specialText;
    std::string result;  // the reel's current result, "" before any
    int numberFever = 1;  // the reel's counter, 1 at rest
    // The calls of the last fever henshin on this rack; a spin that settles on no result
    // replays them.
    Sound soundName;
    Sound soundHenshin;

    bool held = false;  // the lever is held and the reel turns
    TimerHandle tick;
    Clip* clip = nullptr;  // the fever buckle of this visit, while clipLife lasts
    std::weak_ptr<void> clipLife;

    // Its lever and victory calls and the calls of its result table.
    static SoundList soundList();
};

}  // namespace bs

#pragma once
#include <string>

#include "platform/sound.h"

namespace bs {

// The Powered Builder page of one rack: its calls and what the lever and the item buttons keep.
// Everything is set again on each entry to the page, except the finish call.
struct PoweredBuilderPage {
    SoundSet sounds;
    bool isAttachSound = false;  // the item was (or is about to be) attached while transformed
    std::string itemGigantName;  // the item held, "" for none
    int itemSetNumber = 0;       // items attached on this visit, at most 3
    bool isCloseLever = true;    // the lever is closed, so its next tap opens it
    Sound soundItem;             // the item call chosen by the last henshin
    Sound gigantFinishSound;     // the finish call chosen by the last finish; kept across visits

    // Its own calls and those of its gigant item tables.
    static SoundList soundList();
};

}  // namespace bs

#pragma once
#include "desire/fanmade_ix_engine.h"
#include "platform/sound.h"

namespace bs {

// The boost, Mark III and IX pages of one rack: the second active sounds their presses hand to
// the belt, and the fan-made IX engines, one per IX family, reset on entering their page.
struct BoostPages {
    SoundSet sounds;
    Sound boostActive2Sound;  // the boost, boost2 and Mark III pages' second active sound
    // The "boost9" page's second active sound: looked up on entry, the SP call after a press
    // with "boost9sp" in the slot.
    Sound boost9Active2Sound;
    FanmadeIxEngine boost9Fanmade{FanmadeIxFamily::Boost9};
    FanmadeIxEngine boostX9Fanmade{FanmadeIxFamily::BoostX9};
    FanmadeIxEngine boostGold9Fanmade{FanmadeIxFamily::BoostGold9};

    // The second active sounds of every page of the family.
    static SoundList soundList();
};

}  // namespace bs

#pragma once
#include <vector>

#include "platform/sound.h"

namespace bs {

// Every list of sound names the app makes its sounds from, one per owner. An owner that plays
// sounds adds its list here, so the sound-asset test checks each name has an asset.
std::vector<SoundList> everySoundList();

}  // namespace bs

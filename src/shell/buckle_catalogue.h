#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace bs {

// One row of the buckle catalogue: a buckle's keys and every sound the belts play for it.
struct BuckleEntry {
    std::string name;
    std::string originName;  // empty when the row has no family key
    Sound activeSound;
    Sound specialSound;
    Sound setSound;
    Sound henshinSound;
    Sound readyFightSound;
    Sound loopSoundBuckle;
    Sound finishNameSound;
    Sound finishSound;
    Sound infinitySound;
    Sound infinityHenshinSound;
    Sound remoteSetSound;
    Sound remoteSound;
};

struct BuckleMatch {
    std::string name;  // combo key, "boost_magnum"
    Sound henshinSound;
};

// Looks a sound up by its sound name (the shell's commonSound).
using SoundLookup = std::function<Sound(std::string_view)>;

// The distinct sound names the catalogue's cells name, in first-use order.
const std::vector<std::string>& catalogueSoundNames();
// The 84 rows in catalogue order. `sound` is asked once per sound name and its object serves
// every cell naming that asset.
std::vector<BuckleEntry> buildBuckleCatalogue(const SoundLookup& sound);

// The twelve combination calls' sound names, in table order.
const std::vector<std::string>& combinationSoundNames();
std::vector<BuckleMatch> buildBuckleMatch(const SoundLookup& sound);

// First row whose name equals the key ("boost3sp" is looked up as "boost3"), or nullptr.
const BuckleEntry* findBuckleRow(const std::vector<BuckleEntry>& rows, std::string_view key);

}  // namespace bs

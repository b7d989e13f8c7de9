#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace bs {

// One entry of the sound manifest: every sound the app registers, how long it lasts and how
// the build voices it.
struct ManifestSound {
    std::string name;
    Millis ms = 300;
    std::string voice;  // "speak", "tone", "chime", "loop"
    std::string text;   // words spoken, for "speak"
};

std::vector<ManifestSound> readSoundManifest(const std::filesystem::path& manifest);
// Registers every manifest sound in the bank, with its audio file in soundDir (name.wav).
// Throws LibraryError for a missing folder or a file that is missing, not PCM WAV, cut short
// or of another length than its entry.
void registerSounds(const std::vector<ManifestSound>& sounds, const std::filesystem::path& soundDir, SoundBank& bank);

}  // namespace bs

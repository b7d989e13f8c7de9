#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/sound.h"
#include "platform/trace.h"

namespace bs {

// Plays the Mixer's voices through SDL_mixer: voice slot n is mixer channel n. When and
// whether a voice ends stays with the Mixer's clock (the manifest durations are the file
// lengths), so this only starts and halts audio. Without a device everything is silent.
class SdlAudio : public AudioBackend {
public:
    // Loads the mixer library on the calling thread, so the first SdlAudio need not wait for it.
    static void preload();

    explicit SdlAudio(const Trace& trace);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return m_open; }
    int channels() const { return m_channels; }
    int chunkFrames() const { return m_chunkFrames; }  // 0 without a device
    // Whether voice n sounds now; with -1, how many voices do.
    int playing(int voice) const;

    void play(std::uint32_t voice, const SoundAsset& asset, int repeats) override;
    void halt(std::uint32_t voice) override;
    void haltAll() override;

private:
    Mix_Chunk* chunk(const SoundAsset& asset);

    const Trace& m_trace;
    bool m_sdlAudio = false;
    bool m_open = false;
    int m_channels = 0;
    int m_chunkFrames = 0;
    std::map<std::string, Mix_Chunk*> m_chunks;  // by file; nullptr for a file that failed once
};

}  // namespace bs

/*
 * Binds SDL_mixer's functions at run time into one table shared by the whole process, then opens a
 * device and plays sounds through that table. The constructor settles whether there is sound: if
 * the library, SDL's audio subsystem or every chunk size fails, m_open stays false, and the play
 * and halt calls do nothing. Sound files load on their first play and stay cached until the
 * destructor, which undoes the set-up in reverse.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/shared_library.h"

namespace bs {

namespace {

// SDL_mixer and the decoders behind it (a dozen libraries) load on first use, not at start-up.
struct MixerApi {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    std::string error;  // empty when every function is bound
};

// The static is built once, even when preload runs on another thread while a constructor asks for
// it: the later caller waits for the first.
const MixerApi& mixer()
{
    static const MixerApi api = [] {
        static SharedLibrary lib("libSDL2_mixer-2.0.so.0");
        MixerApi a;
        lib.bind(a.openAudio, "Mix_OpenAudio");
        lib.bind(a.querySpec, "Mix_QuerySpec");
        lib.bind(a.allocateChannels, "Mix_AllocateChannels");
        lib.bind(a.loadWav, "Mix_LoadWAV");
        lib.bind(a.freeChunk, "Mix_FreeChunk");
        lib.bind(a.playChannel, "Mix_PlayChannel");
        lib.bind(a.haltChannel, "Mix_HaltChannel");
        lib.bind(a.playing, "Mix_Playing");
        lib.bind(a.closeAudio, "Mix_CloseAudio");
        a.error = lib.error();
        return a;
    }();
    return api;
}

// Mixer chunk sizes in frames, smallest first: a sound starts at the next chunk, so a small
// one keeps a tap's sound close to the tap. A device that refuses one gets the next.
constexpr int kChunkFrames[] = {256, 512, 1024, 2048, 4096};

}  // namespace

void SdlAudio::preload() { mixer(); }

SdlAudio::SdlAudio(const Trace& trace) : m_trace(trace)
{
    const MixerApi& mix = mixer();
    if (!mix.error.empty()) {
        m_trace.log("no audio mixer (" + mix.error + "), the sounds are silent");
        return;
    }
    {
        QuietStderr quiet;
        // Kept apart from m_open because the subsystem can start while no chunk size opens, and
        // the destructor must still quit it.
        m_sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (m_sdlAudio)
            for (int frames : kChunkFrames)
                if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, frames) == 0) {
                    m_open = true;
                    m_chunkFrames = frames;
                    break;
                }
    }
    if (!m_open) {
        m_trace.log(std::string("no audio device (") + SDL_GetError() + "), the sounds are silent");
        return;
    }
    m_channels = mix.allocateChannels(16);
    int rate = 0;
    Uint16 format = 0;
    int outChannels = 0;
    // The device may run at another rate than the one asked for, so the delay is worked out from
    // the real one: 256 frames at 44100 Hz log as 5.8 ms.
    mix.querySpec(&rate, &format, &outChannels);
    char line[96];
    std::snprintf(line, sizeof line, "audio mixes in chunks of %d frames (%.1f ms)", m_chunkFrames,
                  rate > 0 ? 1000.0 * m_chunkFrames / rate : 0.0);
    m_trace.log(line);
}

SdlAudio::~SdlAudio()
{
    if (m_open) {
        // Chunks are freed only once nothing plays them and while the mixer is still open.
        mixer().haltChannel(-1);
        for (auto& [file, c] : m_chunks)
            if (c)
                mixer().freeChunk(c);
        mixer().closeAudio();
    }
    if (m_sdlAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const SoundAsset& asset)
{
    if (auto it = m_chunks.find(asset.file); it != m_chunks.end())
        return it->second;
    Mix_Chunk* c = asset.file.empty() ? nullptr : mixer().loadWav(asset.file.c_str());
    if (!c)
        m_trace.error("sound " + asset.name + " plays silently: cannot load \"" + asset.file + "\"" +
                      (asset.file.empty() ? "" : std::string(": ") + Mix_GetError()));
    // A failure is stored as nullptr too, so a broken file is tried and traced once, not on every
    // play.
    m_chunks[asset.file] = c;
    return c;
}

void SdlAudio::play(std::uint32_t voice, const SoundAsset& asset, int repeats)
{
    if (!m_open)
        return;
    Mix_Chunk* c = chunk(asset);
    if (!c)
        return;
    int channel = static_cast<int>(voice);
    // At least doubles, so rising voice numbers seldom reallocate: from 16 channels, voice 20 asks
    // for 32 and voice 40 for 41.
    if (channel >= m_channels)
        m_channels = mixer().allocateChannels(std::max(channel + 1, m_channels * 2));
    // repeats counts the extra plays: 0 sounds once, -1 loops until halted.
    if (channel < m_channels)
        mixer().playChannel(channel, c, repeats);
}

void SdlAudio::halt(std::uint32_t voice)
{
    if (m_open && static_cast<int>(voice) < m_channels)
        mixer().haltChannel(static_cast<int>(voice));
}

void SdlAudio::haltAll()
{
    if (m_open)
        mixer().haltChannel(-1);
}

int SdlAudio::playing(int voice) const { return m_open ? mixer().playing(voice) : 0; }

}  // namespace bs

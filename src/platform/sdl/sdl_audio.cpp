#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/sdl/quiet_stderr.h"

namespace bs {

namespace {

// Mixer chunk sizes in frames, smallest first: a sound starts at the next chunk, so a small
// one keeps a tap's sound close to the tap. A device that refuses one gets the next.
constexpr int kChunkFrames[] = {256, 512, 1024, 2048, 4096};

}  // namespace

SdlAudio::SdlAudio(const Trace& trace) : m_trace(trace)
{
    {
        QuietStderr quiet;
        m_sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (m_sdlAudio)
            for (int frames : kChunkFrames)
                if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, frames) == 0) {
                    m_open = true;
                    m_chunkFrames = frames;
                    break;
                }
    }
    if (!m_open) {
        m_trace.log(std::string("no audio device (") + SDL_GetError() + "), the sounds are silent");
        return;
    }
    m_channels = Mix_AllocateChannels(16);
    int rate = 0;
    Uint16 format = 0;
    int outChannels = 0;
    Mix_QuerySpec(&rate, &format, &outChannels);
    char line[96];
    std::snprintf(line, sizeof line, "audio mixes in chunks of %d frames (%.1f ms)", m_chunkFrames,
                  rate > 0 ? 1000.0 * m_chunkFrames / rate : 0.0);
    m_trace.log(line);
}

SdlAudio::~SdlAudio()
{
    if (m_open) {
        Mix_HaltChannel(-1);
        for (auto& [file, c] : m_chunks)
            if (c)
                Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (m_sdlAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const SoundAsset& asset)
{
    if (auto it = m_chunks.find(asset.file); it != m_chunks.end())
        return it->second;
    Mix_Chunk* c = asset.file.empty() ? nullptr : Mix_LoadWAV(asset.file.c_str());
    if (!c)
        m_trace.error("sound " + asset.name + " plays silently: cannot load \"" + asset.file + "\"" +
                      (asset.file.empty() ? "" : std::string(": ") + Mix_GetError()));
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
    if (channel >= m_channels)
        m_channels = Mix_AllocateChannels(std::max(channel + 1, m_channels * 2));
    if (channel < m_channels)
        Mix_PlayChannel(channel, c, repeats);
}

void SdlAudio::halt(std::uint32_t voice)
{
    if (m_open && static_cast<int>(voice) < m_channels)
        Mix_HaltChannel(static_cast<int>(voice));
}

void SdlAudio::haltAll()
{
    if (m_open)
        Mix_HaltChannel(-1);
}

}  // namespace bs

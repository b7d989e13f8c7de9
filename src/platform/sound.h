#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "event_loop.h"
#include "owner.h"
#include "trace.h"

namespace bs {

constexpr int kLoopRepeats = 9999;

struct SoundAsset {
    std::string name;       // sound name, without the "Class" ending
    Millis duration = 300;  // one play, in milliseconds
    std::string file;       // audio file for a real backend; may be empty headless
};

// The packaged sound assets, each registered under its sound name followed by "Class".
class SoundBank {
public:
    void add(SoundAsset asset);
    const SoundAsset* find(std::string_view registeredName) const;
    const std::map<std::string, SoundAsset, std::less<>>& all() const { return m_assets; }

private:
    std::map<std::string, SoundAsset, std::less<>> m_assets;
};

// Playing a sound that is none ends the handler that tried, like a missing clip.
class MissingSound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the audio of a channel actually goes (SDL_mixer in the window, nothing headless).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(std::uint32_t voice, const SoundAsset& asset, int repeats) = 0;
    virtual void halt(std::uint32_t voice) = 0;
    virtual void haltAll() = 0;
};

class Mixer;

// One playing of a sound: a slot and generation, so a handle kept after its channel ended
// (and the slot was reused) does nothing.
class Channel {
public:
    Channel() = default;
    void stop() const;
    // Attaches the next step to this channel's natural end. The step is dropped if the owner
    // has died by then; the sound plays on regardless.
    const Channel& then(const Owner& owner, std::function<void()> step) const;
    bool playing() const;
    explicit operator bool() const { return m_mixer != nullptr; }

private:
    friend class Mixer;
    Channel(Mixer* mixer, std::uint32_t slot, std::uint32_t gen) : m_mixer(mixer), m_slot(slot), m_gen(gen) {}
    Mixer* m_mixer = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_gen = 0;
};

// A sound object: a cheap handle to a registered asset, or none (with the name that was
// asked for, so an error can say which).
class Sound {
public:
    Sound() = default;
    Sound(Mixer* mixer, const SoundAsset* asset, std::string requested = {})
        : m_mixer(mixer), m_asset(asset), m_requested(std::move(requested)) {}

    Channel play() const;  // once
    Channel loop() const;  // 9999 repeats
    bool isNone() const { return m_asset == nullptr; }
    explicit operator bool() const { return m_asset != nullptr; }
    // The sound name, or "none".
    std::string_view name() const { return m_asset ? std::string_view(m_asset->name) : std::string_view("none"); }
    const SoundAsset* asset() const { return m_asset; }
    bool operator==(const Sound& other) const { return m_asset == other.m_asset; }

private:
    Channel start(int repeats) const;
    Mixer* m_mixer = nullptr;
    const SoundAsset* m_asset = nullptr;
    std::string m_requested;
};

// The names of the sounds one owner plays. Each owner keeps its list beside its code; the
// sound-asset test reads every list, so a name with no asset fails there, not on a tap.
struct SoundList {
    std::string owner;  // who plays them, for the error of a lookup outside the list
    std::vector<std::string_view> names;
    // Adds the names of a table row; an empty cell (a row without that sound) adds nothing.
    void add(std::initializer_list<std::string_view> row)
    {
        for (std::string_view name : row)
            if (!name.empty())
                names.push_back(name);
    }
};

// The sounds of one owner, made together from its list. Asking for a name that is not on the
// list is a slip in the code: the lookup throws MissingSound naming the sound and the owner, so
// the handler that asked ends with that error, as one that meets a missing asset does.
class SoundSet {
public:
    SoundSet() = default;
    SoundSet(const SoundList& list, const std::function<Sound(std::string_view)>& make);
    const Sound& operator[](std::string_view name) const;
    const std::string& owner() const { return m_owner; }

private:
    std::string m_owner;
    std::map<std::string, Sound, std::less<>> m_sounds;
};

class Mixer {
public:
    Mixer(EventLoop& loop, const Trace& trace) : m_loop(loop), m_trace(trace) {}
    void setBackend(AudioBackend* backend) { m_backend = backend; }

    Channel start(const SoundAsset& asset, int repeats);
    void stopAll();
    bool anyOncePlaying() const;

    // Channel operations, through the handle.
    void stop(std::uint32_t slot, std::uint32_t gen);
    void then(std::uint32_t slot, std::uint32_t gen, const Owner& owner, std::function<void()> step);
    bool playing(std::uint32_t slot, std::uint32_t gen) const;

private:
    struct Step {
        std::weak_ptr<void> owner;
        std::function<void()> fn;
    };
    struct Voice {
        std::uint32_t gen = 0;
        bool playing = false;
        bool looping = false;
        const SoundAsset* asset = nullptr;
        std::uint64_t number = 0;  // trace channel number
        TimerHandle end;
        std::vector<Step> steps;
    };
    void finish(std::uint32_t slot, std::uint32_t gen);
    Voice* live(std::uint32_t slot, std::uint32_t gen);
    const Voice* live(std::uint32_t slot, std::uint32_t gen) const;

    EventLoop& m_loop;
    const Trace& m_trace;
    AudioBackend* m_backend = nullptr;
    std::vector<Voice> m_voices;
    std::vector<std::uint32_t> m_free;
    std::uint64_t m_started = 0;
};

}  // namespace bs

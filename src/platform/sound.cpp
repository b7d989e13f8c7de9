/*
 * Plays sounds as timed voices. Mixer::start takes a slot, books an end event on the loop for the
 * sound's full length and returns a Channel holding the slot and its generation. Calls on that
 * Channel return to the mixer, where live() turns away a handle whose playing is over. A voice
 * ends through finish, which runs its attached steps, or through stop and stopAll, which discard
 * them. Timing rests on asset durations alone, so the steps run the same with no backend set.
 */
#include "sound.h"

namespace bs {

void SoundBank::add(SoundAsset asset)
{
    // Built before the move below, which takes the name out of asset. Adding the same name again
    // replaces the asset in place.
    std::string key = asset.name + "Class";
    m_assets[key] = std::move(asset);
}

// Expects the full registered name: "tapClass" for a sound named "tap". The pointer stays valid
// while the bank lives, as map nodes do not move and nothing is erased.
const SoundAsset* SoundBank::find(std::string_view registeredName) const
{
    auto it = m_assets.find(registeredName);
    return it == m_assets.end() ? nullptr : &it->second;
}

void Channel::stop() const
{
    if (m_mixer)
        m_mixer->stop(m_slot, m_gen);
}

const Channel& Channel::then(const Owner& owner, std::function<void()> step) const
{
    if (m_mixer)
        m_mixer->then(m_slot, m_gen, owner, std::move(step));
    return *this;
}

bool Channel::playing() const { return m_mixer && m_mixer->playing(m_slot, m_gen); }

Channel Sound::start(int repeats) const
{
    if (!m_asset || !m_mixer)
        throw MissingSound(m_requested.empty() ? std::string("no sound to play")
                                               : "no sound asset \"" + m_requested + "Class\"");
    return m_mixer->start(*m_asset, repeats);
}

Channel Sound::play() const { return start(0); }
Channel Sound::loop() const { return start(kLoopRepeats); }

SoundSet::SoundSet(const SoundList& list, const std::function<Sound(std::string_view)>& make)
    : m_owner(list.owner)
{
    // A name listed twice is made once. Names are copied, so the set does not depend on the list's
    // storage.
    for (std::string_view name : list.names)
        if (!m_sounds.contains(name))
            m_sounds.emplace(std::string(name), make(name));
}

const Sound& SoundSet::operator[](std::string_view name) const
{
    auto it = m_sounds.find(name);
    if (it == m_sounds.end())
        throw MissingSound("no sound \"" + std::string(name) + "\" among the sounds of " +
                           (m_owner.empty() ? std::string("an empty set") : m_owner));
    return it->second;
}

Channel Mixer::start(const SoundAsset& asset, int repeats)
{
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_voices.size());
        m_voices.emplace_back();
    }
    Voice& v = m_voices[slot];
    // Outdates every Channel from the slot's earlier playing: once generation 5 becomes 6,
    // live(slot, 5) gives nullptr.
    ++v.gen;
    v.playing = true;
    v.looping = repeats > 0;
    v.asset = &asset;
    v.number = ++m_started;
    v.steps.clear();
    std::uint32_t gen = v.gen;
    // repeats counts the plays after the first: 300 ms lasts 300 with 0 repeats and 3,000,000 with
    // 9999.
    Millis total = asset.duration * (static_cast<Millis>(repeats) + 1);
    // Captures slot and generation, not the Voice, because a later start may grow m_voices and
    // move it.
    v.end = m_loop.at(m_loop.now() + total, EventKind::SoundEnd, [this, slot, gen] { finish(slot, gen); });
    if (m_trace.enabled())
        m_trace.emit(repeats > 0 ? "loop" : "sound", asset.name + " #" + std::to_string(v.number));
    if (m_backend)
        m_backend->play(slot, asset, repeats);
    return Channel(this, slot, gen);
}

// The pointer holds only until the next start, which may reallocate m_voices.
Mixer::Voice* Mixer::live(std::uint32_t slot, std::uint32_t gen)
{
    if (slot >= m_voices.size())
        return nullptr;
    Voice& v = m_voices[slot];
    return v.gen == gen && v.playing ? &v : nullptr;
}

const Mixer::Voice* Mixer::live(std::uint32_t slot, std::uint32_t gen) const
{
    if (slot >= m_voices.size())
        return nullptr;
    const Voice& v = m_voices[slot];
    return v.gen == gen && v.playing ? &v : nullptr;
}

void Mixer::finish(std::uint32_t slot, std::uint32_t gen)
{
    Voice* v = live(slot, gen);
    if (!v)
        return;
    v->playing = false;
    // Taken out of the voice before any step runs: a step may start a sound that reuses this slot
    // or moves the voices, so v is not touched after this block.
    std::vector<Step> steps;
    steps.swap(v->steps);
    if (m_trace.enabled())
        m_trace.emit("end", v->asset->name + " #" + std::to_string(v->number));
    m_free.push_back(slot);
    // Each owner is checked just before its own step, since an earlier step may have ended it.
    for (auto& step : steps)
        if (!step.owner.expired())
            step.fn();
}

void Mixer::stop(std::uint32_t slot, std::uint32_t gen)
{
    Voice* v = live(slot, gen);
    if (!v)
        return;
    v->playing = false;
    v->end.cancel();
    v->steps.clear();
    if (m_trace.enabled())
        m_trace.emit("stop", v->asset->name + " #" + std::to_string(v->number));
    if (m_backend)
        m_backend->halt(slot);
    m_free.push_back(slot);
}

void Mixer::stopAll()
{
    for (std::uint32_t slot = 0; slot < m_voices.size(); ++slot) {
        Voice& v = m_voices[slot];
        // Skipping idle voices keeps a slot from entering m_free twice.
        if (!v.playing)
            continue;
        v.playing = false;
        v.end.cancel();
        v.steps.clear();
        m_free.push_back(slot);
    }
    if (m_trace.enabled())
        m_trace.emit("stopall", "");
    if (m_backend)
        m_backend->haltAll();
}

// A step given to a channel that has already ended is dropped and never runs.
void Mixer::then(std::uint32_t slot, std::uint32_t gen, const Owner& owner, std::function<void()> step)
{
    if (Voice* v = live(slot, gen))
        v->steps.push_back(Step{owner.lifetime(), std::move(step)});
}

bool Mixer::playing(std::uint32_t slot, std::uint32_t gen) const { return live(slot, gen) != nullptr; }

bool Mixer::anyOncePlaying() const
{
    // Any repeat counts as looping, so a sound started with 1 repeat is passed over here too.
    for (const Voice& v : m_voices)
        if (v.playing && !v.looping)
            return true;
    return false;
}

}  // namespace bs

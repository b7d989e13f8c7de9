#pragma once
#include <string_view>
#include <vector>

#include "platform/owner.h"
#include "platform/sound.h"
#include "shell/shared_state.h"

namespace bs {

class AppShell;

// The three IX families a rack's fan-made engine plays for, one per IX page.
enum class FanmadeIxFamily {
    Boost9,      // page "boost9"
    BoostX9,     // page "boostX9"
    BoostGold9,  // page "boostGold9"
};

// The IX press while a fan-made IX buckle is in a slot. It counts taps like the belt's boost
// press and plays its family's henshin, strike, Boost Time and victory calls, but keeps its own
// state and its own channels and stops only those, so it sounds over everything else: the other
// slot, the other engines, the belt. It owns its chain steps; they die with the rack.
class FanmadeIxEngine : public Owner {
public:
    explicit FanmadeIxEngine(FanmadeIxFamily family) : m_family(family) {}

    // The family's fixed calls, looked up by name at each press.
    struct Calls {
        std::string_view strike;
        std::string_view victory;
        std::string_view boostTime;
        std::string_view boostTimeLoop;
    };
    static Calls callsOf(FanmadeIxFamily family);
    static SoundList soundList(FanmadeIxFamily family);
    FanmadeIxFamily family() const { return m_family; }

    // Per family these are boost9FanmadeHenshin / boostX9FanmadeHenshin / boostGold9FanmadeHenshin,
    // the matching ...FanmadeBoostTime flags and ...NumberBoostTime counts.
    bool fanmadeHenshin = false;    // this engine has played its henshin since the page was entered
    bool fanmadeBoostTime = false;  // its own Boost Time; the belt's isBoostTime is never touched
    int numberBoostTime = 0;        // presses since the last press whose first sound ended
    // Every channel started since the list was last emptied (stopAllSoundBoost / stopAllSoundCross
    // / stopAllSoundDooom), in start order.
    std::vector<Channel> channels;

    // Page entry: state back to the start. Channels still sounding are left alone.
    void reset();
    // Stops this engine's channels in order and empties the list.
    void stopAll();
    // One press of the IX button; `slot` is the rack's own slot, `activeSoundSpecial` the page's
    // second active sound.
    void press(AppShell& app, BuckleSlot& slot, const Sound& activeSoundSpecial);

private:
    void keep(const Channel& channel);
    void playKept(const Sound& sound);
    void henshin(AppShell& app, BuckleSlot& slot);

    FanmadeIxFamily m_family;
};

}  // namespace bs

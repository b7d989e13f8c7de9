#pragma once
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "shell/shared_state.h"

namespace bs {

class AppShell;

// The Desire belt `areaDesireDriver`: carries the two racks and the right over-rack, and owns
// the sound sequencer that answers a press on a buckle.
class DesireDriverArea : public Clip {
public:
    int numberBoostTime = 0;

    // Presses, called by the racks with the slot record of their side.
    void playHenshinSound(BuckleSlot& slot);
    void playHenshinSoundBoost(BuckleSlot& slot, Sound secondActiveSound);
    // The Mark III summon: puts the IX buckle `ixKey` into the slot opposite the Mark III.
    void selectAndPlayBuckleIX(std::string_view ixKey, bool markIIIOnLeft);

    void checkAndRemoveBoostOutBelt();
    void clearDesireDriver();

protected:
    void setup() override;

private:
    AppShell& shell() const;
};

void registerDesireBeltClasses(ClipFactory& factory);

}  // namespace bs

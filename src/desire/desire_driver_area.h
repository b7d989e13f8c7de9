#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "shell/shared_state.h"

namespace bs {

class AppShell;
struct DesireMember;

// The Desire belt `areaDesireDriver`: carries the two racks and the right over-rack, and owns
// the sound sequencer that answers a press on a buckle. Every chain step is owned by the belt,
// so leaving the Desire screen drops whatever was still pending, the qb9 delay included.
class DesireDriverArea : public Clip {
public:
    // Boost presses since the last reset; a press that finds it above 0 is a quick second press.
    int numberBoostTime = 0;

    // Presses, called by the racks with the slot record of their side.
    void playHenshinSound(BuckleSlot& slot);
    void playHenshinSoundBoost(BuckleSlot& slot, Sound secondActiveSound);
    // The Mark III summon: puts the IX buckle `ixKey` into the slot opposite the Mark III.
    void selectAndPlayBuckleIX(std::string_view ixKey, bool markIIIOnLeft);

    void checkAndRemoveBoostOutBelt();
    void clearDesireDriver();

    // Henshin and dual-on of the buckles outside the boost family.
    void playHenshinSoundCommon(BuckleSlot& slot);
    void playSoundDualOn(BuckleSlot& slot);

    // The boost family.
    bool blockBuckleSound(const BuckleSlot& slot) const;
    void playHenshinSoundBoostCommon(BuckleSlot& slot);
    void playSoundDualOnBoost();
    void setDataBuckleLeft(std::string_view key);
    void setDataBuckleRight(std::string_view key);

    // Finishes, once the belt has transformed.
    void playFinishSound(Sound activeSound, Sound finishNameSound, BuckleSlot& slot, Sound finishSound);
    void playFinishSoundDual();
    void playFinishBoost(BuckleSlot& slot);
    void playFinishBoostTime(BuckleSlot& slot);

    // The ID core entry form, toggled by a tap on the belt's `selectIdCore`.
    void toggleEntryForm();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    DesireMember& member() const;

    void startDesireDriver();
    bool bothInDriver() const;
    bool anySlotActive() const;
    bool holdsAny(std::span<const std::string_view> keys) const;

    // Sequences shared by several presses.
    void playSingleBoostFinish(BuckleSlot& slot, bool boostTimeKnownOn);
    void playTwoFinishNames(bool resetCount);
    void playVictory(bool grandIfBoostTime);
    void playHenshinPairCalls();
    void startBoostTime(const BuckleSlot& slot);
    void startQb9Delay();

    SoundSet m_sounds;  // the belt's own sounds, made anew at its start
};

// The belt's own sounds: its fixed calls and the sounds of its tables.
SoundList beltSoundList();

void registerDesireBeltClasses(ClipFactory& factory);

}  // namespace bs

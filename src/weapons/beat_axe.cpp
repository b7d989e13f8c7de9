/*
 * Plays the beat axe's sounds in answer to its mode, loop and attack buttons. A loop tap raises
 * the level and arms the finisher; the next attack spends both. The mode picks a row of the
 * header's tables and the level an entry within it. Each tap silences the weapon before starting
 * its own sound.
 */
#include "weapons/beat_axe.h"

#include <algorithm>

namespace bs {

// Walks the same tables the handlers play from, so a new mode row is included without a change
// here. Lead-ins and finishes share one index and must stay equal in length.
SoundList beatAxeSoundList()
{
    SoundList list{"the beat axe", {"beatAxeSound", "beatAxeAttackSound"}};
    for (const BeatAxeModeRow& row : kBeatAxeModes)
        list.add({row.call, row.loops[0], row.loops[1], row.loops[2], row.tactical});
    for (std::size_t level = 0; level < kBeatAxeLeadIns.size(); ++level)
        list.add({kBeatAxeLeadIns[level], kBeatAxeFinishes[level]});
    return list;
}

void BeatAxeWeapon::setup()
{
    isBeatAxeFinish = false;
    numberClickBeatAxe = 0;
    beatAxeMode = "rock fire";
    // The sounds have to be made before the equip sound on the next line can be played.
    makeSounds(beatAxeSoundList());
    sound("beatAxeSound").play();  // no mode call at the start
    bindTap("changeModeButton", [this] { modeTap(); });
    bindTap("loopButtonOver", [this] { loopTap(); });
    bindTap("activeButton", [this] { attackTap(); });
}

// A mode name found in no row falls back to the first one, "rock fire".
const BeatAxeModeRow& BeatAxeWeapon::modeRow() const
{
    auto it = std::find_if(kBeatAxeModes.begin(), kBeatAxeModes.end(),
                           [this](const BeatAxeModeRow& r) { return r.mode == beatAxeMode; });
    return it == kBeatAxeModes.end() ? kBeatAxeModes.front() : *it;
}

// The callback keeps only a view of the loop's name, so callers must pass text that outlives the
// lead-in, as the constant tables do.
void BeatAxeWeapon::playBeatAxeLoopSound(std::string_view leadIn, std::string_view loop)
{
    stopEverySound();
    sound(leadIn).play().then(*this, [this, loop] { sound(loop).loop(); });
}

void BeatAxeWeapon::playBeatAxeFinishSound(std::string_view tactical, std::string_view finish)
{
    stopEverySound();
    sound(tactical).play().then(*this, [this, finish] { sound(finish).play(); });
}

void BeatAxeWeapon::modeTap()
{
    // The level and the finisher stay: the next attack finishes in the new mode.
    stopEverySound();
    // Once this is set, modeRow() yields the new row, so the call below announces the mode just
    // entered: from "rock fire" it plays "beatAxeMetalThunderSound". Each `next` must match a
    // `mode` letter for letter.
    beatAxeMode = std::string(modeRow().next);
    sound(modeRow().call).play();
}

void BeatAxeWeapon::loopTap()
{
    playPart("loopButton", "active");
    isBeatAxeFinish = true;
    // Four taps in a row give levels 1, 2, 3 and 3, hence indexes 0, 1, 2 and 2.
    numberClickBeatAxe = std::min(numberClickBeatAxe + 1, kMaxLevel);
    std::size_t level = static_cast<std::size_t>(numberClickBeatAxe - 1);
    playBeatAxeLoopSound(kBeatAxeLeadIns[level], modeRow().loops[level]);
}

void BeatAxeWeapon::attackTap()
{
    stopEverySound();
    if (!isBeatAxeFinish) {
        sound("beatAxeAttackSound").play();
        return;
    }
    isBeatAxeFinish = false;
    // The clamp keeps the index within 0 to 2 even if the public counter was changed from outside.
    std::size_t level = static_cast<std::size_t>(std::clamp(numberClickBeatAxe, 1, kMaxLevel) - 1);
    playBeatAxeFinishSound(modeRow().tactical, kBeatAxeFinishes[level]);
    numberClickBeatAxe = 0;
}

}  // namespace bs

#pragma once
#include <array>
#include <string>
#include <string_view>

#include "weapons/weapon_clip.h"

namespace bs {

// One music mode of the beat axe, in the order the mode button cycles them.
struct BeatAxeModeRow {
    std::string_view mode;
    std::string_view next;
    std::string_view call;
    std::array<std::string_view, 3> loops;  // levels 1 to 3
    std::string_view tactical;
};

inline constexpr std::array<BeatAxeModeRow, 3> kBeatAxeModes = {{
    {"rock fire", "metal thuder", "beatAxeRockFireSound",
     {"beatAxeRockFireLoop1Sound", "beatAxeRockFireLoop2Sound", "beatAxeRockFireLoop3Sound"},
     "beatAxeTacticalFireSound"},
    {"metal thuder", "funk blizzard", "beatAxeMetalThunderSound",
     {"beatAxeMetalThunderLoop1Sound", "beatAxeMetalThunderLoop2Sound", "beatAxeMetalThunderLoop3Sound"},
     "beatAxeTacticalThunderSound"},
    {"funk blizzard", "rock fire", "beatAxeFunkBlizzardSound",
     {"beatAxeFunkBlizzardLoop1Sound", "beatAxeFunkBlizzardLoop2Sound", "beatAxeFunkBlizzardLoop3Sound"},
     "beatAxeTacticalBlizzardSound"},
}};

// Lead-in and finish sounds of levels 1 to 3, the same in every mode.
inline constexpr std::array<std::string_view, 3> kBeatAxeLeadIns = {
    "beatAxeBeforeLoop1Sound", "beatAxeBeforeLoop2Sound", "beatAxeBeforeLoop3Sound"};
inline constexpr std::array<std::string_view, 3> kBeatAxeFinishes = {
    "beatAxeFinish1Sound", "beatAxeFinish2Sound", "beatAxeFinish3Sound"};

// The beat axe (`beataxeWeapon`, label "beatAxe"): three music modes, a loop level raised to 3
// and a finisher that plays the mode's tactical call with the level's finish sound.
class BeatAxeWeapon : public WeaponClip {
public:
    static constexpr int kMaxLevel = 3;

    std::string beatAxeMode = "rock fire";
    int numberClickBeatAxe = 0;  // the loop level raised since the last finisher
    bool isBeatAxeFinish = false;

    void modeTap();
    void loopTap();
    void attackTap();

protected:
    void setup() override;

private:
    const BeatAxeModeRow& modeRow() const;
    void playBeatAxeLoopSound(std::string_view leadIn, std::string_view loop);
    void playBeatAxeFinishSound(std::string_view tactical, std::string_view finish);
};

// Every sound the weapon plays: its own and those of its mode and level tables.
SoundList beatAxeSoundList();

}  // namespace bs

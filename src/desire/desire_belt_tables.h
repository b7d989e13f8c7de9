#pragma once
// The Desire belt's fixed tables, as plain rows that read like the tables they come from.
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/sound.h"

namespace bs::belt {

// A pressed-slot name that matches any buckle.
inline constexpr std::string_view kAnyName = "*";

// Boost Time: the call and its loop, by the pressed slot's name and, for the general rows,
// by a buckle held in either slot. The first matching row wins.
struct BoostTimeRow {
    std::string_view pressed;
    std::string_view held;  // empty: no condition on the slots
    std::string_view call;
    std::string_view loop;
};
inline constexpr std::array<BoostTimeRow, 10> kBoostTimeRows = {{
    {"boost9", "", "boost9DynamicBoostTimeSound", "boost9DynamicBoostTimeLoopSound"},
    {"fanmade7", "", "boost9DynamicBoostTimeSound", "boost9DynamicBoostTimeLoopSound"},
    {"boost9sp", "", "boost9SPDynamicBoostTimeSound", "boost9DynamicBoostTimeLoopSound"},
    {"boostX9", "", "boostX9BoostTimeSound", "boostX9FinishLoopSound"},
    {"fanmade9", "", "boostX9BoostTimeSound", "boostX9FinishLoopSound"},
    {"boostGold9", "", "doomtorvisBoostTimeSound", "doomtorvisBoostTimeLoopSound"},
    {"fanmade11", "", "doomtorvisBoostTimeSound", "doomtorvisBoostTimeLoopSound"},
    {kAnyName, "zombieSP", "boostTimeZombieBeforeLoopSound", "boostTimeSPLoopSound"},
    {kAnyName, "magnumSP", "boostTimeMagnumBeforeLoopSound", "boostTimeSPLoopSound"},
    {kAnyName, "", "boostTimeSound", "boostTimeLoopSound"},
}};

// The IX summon: the IX call and the loop that plays until the IX is pushed in, and the rack
// page that shows the IX.
struct IxSummonRow {
    std::string_view key;
    std::string_view page;
    std::string_view call;
    std::string_view loop;
};
inline constexpr std::array<IxSummonRow, 4> kIxSummonRows = {{
    {"boost9", "boost9", "boost9Sound", "boost9LoopBeforeSetSound"},
    {"boost9sp", "boost9", "boost9SPSound", "boost9SPLoopSound"},
    {"boostX9", "boostX9", "boostX9Sound", "boostX9LoopBeforeSetSound"},
    {"boostGold9", "boostGold9", "doomtorviSound", "doomtorviLoopBeforeSetSound"},
}};

// The IX finishes, by the slot's name and whether Boost Time is on.
struct IxFinishRow {
    std::string_view name;
    std::string_view boostTimeOn;
    std::string_view boostTimeOff;
};
inline constexpr std::array<IxFinishRow, 4> kIxFinishRows = {{
    {"boost9", "boost9VictorySound", "boost9StrikeSound"},
    {"boost9sp", "boost9SPVictorySound", "boost9StrikeSound"},
    {"boostX9", "boostX9VictorySound", "boostX9StrikeSound"},
    {"boostGold9", "doomtorviVictorySound", "doomtorviStrikeSound"},
}};

// A pair's finish in Boost Time with "boost" beside an SP twin: one grand victory alone.
struct GrandVictoryRow {
    std::string_view partner;
    std::string_view sound;
};
inline constexpr std::array<GrandVictoryRow, 2> kGrandVictoryRows = {{
    {"magnumSP", "magnumSPBoostGrandVictory"},
    {"zombieSP", "zombieSPBoostGrandVictory"},
}};

// Before henshin a boost press is ignored while a slot holds `held`, unless the pressed slot's
// family key is `ownFamily` (an IX never blocks its own press).
struct BoostBlockRow {
    std::string_view held;
    std::string_view ownFamily;  // empty: blocks every boost press
};
inline constexpr std::array<BoostBlockRow, 8> kBoostBlockRows = {{
    {"poweredBuilder", ""},
    {"feverslot", ""},
    {"oneness", ""},
    {"shinobi", ""},
    {"boost9", "boost9"},
    {"boost9sp", "boost9"},
    {"boostX9", "boostX9"},
    {"boostGold9", "boostGold9"},
}};

// Buckles that henshin alone although both slots are in.
inline constexpr std::array<std::string_view, 4> kSingleHenshinNames = {"oneness", "shinobi", "jyamato",
                                                                        "plosionrage"};
// Family keys of the IX buckles.
inline constexpr std::array<std::string_view, 3> kIxFamilies = {"boost9", "boostX9", "boostGold9"};
// With one of these in a slot an ordinary dual-on plays only the pressed buckle's active sound.
inline constexpr std::array<std::string_view, 6> kDualOnMuteNames = {"poweredBuilder", "feverslot", "cannon",
                                                                     "fanmade8",       "fanmade10", "fanmade12"};
// With one of these in a slot the boost dual-on plays nothing and does not transform.
inline constexpr std::array<std::string_view, 3> kBoostDualOnMuteNames = {"poweredBuilder", "feverslot",
                                                                          "oneness"};

// The belt's sounds outside the tables above.
inline constexpr std::array<std::string_view, 10> kBeltOwnSounds = {
    "desrireDriverSound", "entrySound",         "entryCrackSound", "dualOnSound",         "readyFightOtherSound",
    "strikeSound",        "onenessFinishSound", "victorySound",    "victoryFinishSound", "boostGrandSound",
};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view v)
{
    for (std::string_view s : list)
        if (s == v)
            return true;
    return false;
}

template <class Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& rows, std::string_view key, std::string_view Row::*column)
{
    for (const Row& r : rows)
        if (r.*column == key)
            return &r;
    return nullptr;
}

}  // namespace bs::belt

// The boost-family pages' buttons: the boost and Mark II presses, the Mark III press and its IX
// summon, and the IX press with its wing guard and its choice between the belt and the rack's
// own fan-made IX engine.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "desire/buckle_faces.h"
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

constexpr std::string_view kAnyOther = "*";

// Which IX buckle a Mark III's summon calls up, by its page and the slot's name. The emblem
// on the Mark III face (its overlay) shows the same choice; "fanmade7" shows none and calls
// up nothing, its mask opens without an IX.
struct SummonRow {
    std::string_view page;
    std::string_view name;
    std::string_view ix;
};

constexpr std::array<SummonRow, 10> kSummonRows = {{
    {"boost3", "boost3", "boost9"},
    {"boost3", "boost3sp", "boost9sp"},
    {"boost3", "fanmade1", "boostX9"},
    {"boost3", "fanmade2", "boostGold9"},
    {"boostX3", "fanmade3", "boost9"},
    {"boostX3", "fanmade4", "boostGold9"},
    {"boostX3", kAnyOther, "boostX9"},
    {"boostGold3", "fanmade5", "boost9"},
    {"boostGold3", "fanmade6", "boostX9"},
    {"boostGold3", kAnyOther, "boostGold9"},
}};

std::string_view summonedIx(std::string_view page, std::string_view name)
{
    for (const SummonRow& row : kSummonRows)
        if (row.page == page && (row.name == name || row.name == kAnyOther))
            return row.ix;
    return {};
}

constexpr std::array<std::string_view, 3> kMarkIIIClips = {"boost3RB", "boostX3RB", "boostGold3RB"};

void playFromActive(Clip& clip, std::initializer_list<std::string_view> names)
{
    for (std::string_view n : names)
        clip.at(n).gotoAndPlay("active");
}

}  // namespace

SoundList BoostPages::soundList()
{
    return {"the boost pages",
            {"boostActive2Sound", "boost9Active2Sound", "boost9SPActive2Sound", "boostX9Active2Sound",
             "doomtorviActive2Sound"}};
}

void BuckleRack::enterBoostFamilyPage(const RackPage& page, Clip& rb)
{
    m_boost.sounds = shell().soundSet(BoostPages::soundList());
    Clip* b = &rb;  // the buckle clip outlives its controls' handlers
    switch (page.kind) {
    case RackPageKind::Boost:
        m_boost.boostActive2Sound = m_boost.sounds["boostActive2Sound"];
        rb.at("boostActiveButton").onTap([this, b] { boostPress(*b); });
        break;
    case RackPageKind::BoostTwo:
        m_boost.boostActive2Sound = m_boost.sounds["boostActive2Sound"];
        rb.at("activeButton").onTap([this, b] { boostTwoPress(*b); });
        break;
    case RackPageKind::MarkIII:
        m_boost.boostActive2Sound = m_boost.sounds["boostActive2Sound"];
        rb.at("activeButton").onTap([this, b] { markIIIPress(*b); });
        rb.at("summon").onTap([this, &page, b] { markIIISummon(page, *b); });
        break;
    case RackPageKind::IX: {
        auto* face = dynamic_cast<Boost9BuckleFace*>(&rb);
        if (!face)
            throw MissingClip(rb.path() + " is not an IX buckle face");
        if (page.label == "boost9") {
            m_boost.boost9Fanmade.reset();
            m_boost.boost9Active2Sound = m_boost.sounds["boost9Active2Sound"];
        } else if (page.label == "boostX9") {
            m_boost.boostX9Fanmade.reset();
        } else {
            m_boost.boostGold9Fanmade.reset();
        }
        rb.at("activeButton").onTap([this, &page, face] { ixPress(page, *face); });
        break;
    }
    default:
        break;
    }
}

void BuckleRack::boostPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    // The lamp, green since the insert, turns red once the belt has transformed.
    if (shell().desireMember.isHenshin)
        rb.at("led").gotoAndStop("red");
    rb.at("fireAnimation").gotoAndPlay("active");
    rb.gotoAndStop("active");
    belt().playHenshinSoundBoost(slot(), m_boost.boostActive2Sound);
}

void BuckleRack::boostTwoPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("lever").gotoAndStop("active");
    playFromActive(rb, {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4"});
    belt().playHenshinSoundBoost(slot(), m_boost.boostActive2Sound);
}

void BuckleRack::markIIIPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    // The fire shows even when the belt then refuses the press (its IX beside it, before henshin).
    playFromActive(rb, {"fireAnimation1", "fireAnimation2", "fireAnimation3"});
    belt().playHenshinSoundBoost(slot(), m_boost.boostActive2Sound);
}

void BuckleRack::markIIISummon(const RackPage& page, Clip& rb)
{
    if (!slot().indriver)
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    rb.at("summon").gotoAndPlay("active");
    // The IX goes into the other slot, so the menu's next pick is for that side.
    app.desireMember.isLeftMenu = m_isRight;
    std::string_view ix = summonedIx(page.label, slot().name);
    if (!ix.empty())
        belt().selectAndPlayBuckleIX(ix, !m_isRight);
}

void BuckleRack::ixPress(const RackPage& page, Boost9BuckleFace& rb)
{
    if (!slot().indriver || !rb.isOpenBoost9())
        return;
    auto& button = rb.at("activeButton");
    // A tap on the button's special control is that control's alone.
    if (auto* ixButton = dynamic_cast<Boost9ActiveButton*>(&button); ixButton && ixButton->specialTookTap())
        return;

    Clip& wing = rb.at("wing");
    playFromActive(wing, {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4", "fireAnimation5",
                          "fireAnimation6"});
    // The partner Mark III on the other rack fires with it, if that rack shows one.
    Clip& otherRack = belt().at(m_isRight ? "buckleListLeft" : "buckleListRight");
    for (std::string_view name : kMarkIIIClips)
        if (Clip* mark3 = otherRack.child(name))
            playFromActive(*mark3, {"fireAnimation5", "fireAnimation6", "fireAnimation7"});
    button.gotoAndPlay("active");

    AppShell& app = shell();
    Sound second;
    if (page.label == "boost9") {
        if (slot().name == "boost9sp")
            m_boost.boost9Active2Sound = m_boost.sounds["boost9SPActive2Sound"];
        second = m_boost.boost9Active2Sound;
    } else if (page.label == "boostX9") {
        second = m_boost.sounds["boostX9Active2Sound"];
    } else {
        second = m_boost.sounds["doomtorviActive2Sound"];
    }

    if (!app.isAllFanmadeBoost9()) {
        belt().playHenshinSoundBoost(slot(), second);
        return;
    }
    app.stopAllLoopSound();
    if (page.label == "boost9")
        henshinSound9Fanmade(second);
    else if (page.label == "boostX9")
        henshinSoundX9Fanmade(second);
    else
        henshinSoundGold9Fanmade(second);
}

void BuckleRack::henshinSound9Fanmade(const Sound& activeSoundSpecial)
{
    m_boost.boost9Fanmade.press(shell(), slot(), activeSoundSpecial);
}

void BuckleRack::henshinSoundX9Fanmade(const Sound& activeSoundSpecial)
{
    m_boost.boostX9Fanmade.press(shell(), slot(), activeSoundSpecial);
}

void BuckleRack::henshinSoundGold9Fanmade(const Sound& activeSoundSpecial)
{
    m_boost.boostGold9Fanmade.press(shell(), slot(), activeSoundSpecial);
}

void BuckleRack::stopAllSoundBoost9() { m_boost.boost9Fanmade.stopAll(); }
void BuckleRack::stopAllSoundCross9() { m_boost.boostX9Fanmade.stopAll(); }
void BuckleRack::stopAllSoundDoom9() { m_boost.boostGold9Fanmade.stopAll(); }

}  // namespace bs

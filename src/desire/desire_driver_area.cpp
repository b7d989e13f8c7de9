/*
 * Brings the Desire belt to its start state and holds small helpers its press sequences share. On
 * entry it blanks the racks and lamps, loads the belt's sounds and wires the core tap that opens
 * and closes the entry form. The sounds and the boost press count belong to the belt, while the
 * slot records and the turn and form flags sit in the shell's Desire member. The helpers read
 * those records at each call, so a chain step sees changes made while a sound was playing.
 */
#include "desire/desire_driver_area.h"

#include "desire/desire_belt_tables.h"
#include "shell/app_shell.h"

namespace bs {

using namespace belt;

namespace {

constexpr std::array<std::string_view, 5> kLedLeftLights = {"lightYellow", "lightGreen", "lightRed", "lightBlue2",
                                                            "lightViolet"};
constexpr std::array<std::string_view, 2> kLedRightLights = {"lightGreen", "lightRed"};

}  // namespace

AppShell& DesireDriverArea::shell() const { return AppShell::of(*this); }
// Hands out the shell's own record by reference, so a write through it changes shared state even
// from a const method.
DesireMember& DesireDriverArea::member() const { return shell().desireMember; }

void DesireDriverArea::setup() { startDesireDriver(); }

// Runs on every entry to the Desire screen: the belt is created anew there.
void DesireDriverArea::startDesireDriver()
{
    stop();
    clearDesireDriver();
    for (std::string_view light : kLedLeftLights)
        at({"ledLeft", light}).gotoAndStop("none");
    for (std::string_view light : kLedRightLights)
        at({"ledRight", light}).gotoAndStop("none");
    m_sounds = shell().soundSet(beltSoundList());
    m_sounds["desrireDriverSound"].play();
    numberBoostTime = 0;
    at("selectIdCore").onTap([this] { toggleEntryForm(); });
}

SoundList beltSoundList()
{
    // The names come from the same rows the sequences play from, so a new row brings its sounds
    // along. Rows may repeat a name, as boost9 and boost9sp do with boost9StrikeSound.
    SoundList list{"the Desire belt", {kBeltOwnSounds.begin(), kBeltOwnSounds.end()}};
    for (const BoostTimeRow& r : kBoostTimeRows)
        list.add({r.call, r.loop});
    for (const IxSummonRow& r : kIxSummonRows)
        list.add({r.call, r.loop});
    for (const IxFinishRow& r : kIxFinishRows)
        list.add({r.boostTimeOn, r.boostTimeOff});
    for (const GrandVictoryRow& r : kGrandVictoryRows)
        list.add({r.sound});
    return list;
}

void DesireDriverArea::toggleEntryForm()
{
    AppShell& app = shell();
    DesireMember& m = member();
    app.stopAllSounds();
    if (!m.entryFormShow) {
        at("idCoreAll").gotoAndStop(m.coreId);
        m.entryFormShow = true;
        m_sounds[app.isCrackIdCore ? "entryCrackSound" : "entrySound"].play();
        app.at({"areaForm", "formBase"}).gotoAndPlay("active");
    } else {
        app.at({"areaForm", "formBase"}).gotoAndStop("none");
        at("idCoreAll").gotoAndStop("none");
        m.entryFormShow = false;
    }
}

void DesireDriverArea::clearDesireDriver()
{
    // Blanks the pictures only; the slot records are not touched, so playCoreId clears those
    // separately.
    at("buckleListLeft").gotoAndStop("none");
    at("buckleListRight").gotoAndStop("none");
    at("buckleListRightOver").gotoAndStop("none");
}

// Drops a buckle that stands beside the belt without being pushed in. Racks and records keep
// their sides when the belt is turned; only the selectors swap.
void DesireDriverArea::checkAndRemoveBoostOutBelt()
{
    AppShell& app = shell();
    DesireMember& m = member();
    if (!m.buckleLeft.empty() && !m.buckleLeft.indriver) {
        app.clearBuckleDataLeft();
        at("buckleListLeft").gotoAndStop("none");
        // On a turned belt the left record goes with the right selector: dropping it with
        // isRevolveon set blanks selectBuckleRight.
        app.at(m.isRevolveon ? "selectBuckleRight" : "selectBuckleLeft").gotoAndStop("none");
    }
    if (!m.buckleRight.empty() && !m.buckleRight.indriver) {
        app.clearBuckleDataRight();
        at("buckleListRight").gotoAndStop("none");
        app.at(m.isRevolveon ? "selectBuckleLeft" : "selectBuckleRight").gotoAndStop("none");
    }
}

bool DesireDriverArea::bothInDriver() const
{
    const DesireMember& m = member();
    return m.buckleLeft.indriver && m.buckleRight.indriver;
}

bool DesireDriverArea::anySlotActive() const
{
    // playHenshinSound sets the flag and the end of the active sound clears it. Once a step has
    // cleared its own, a true result means the other slot's press never got that far.
    const DesireMember& m = member();
    return m.buckleLeft.active || m.buckleRight.active;
}

bool DesireDriverArea::holdsAny(std::span<const std::string_view> keys) const
{
    for (std::string_view k : keys)
        if (shell().isExistBuckle(k))
            return true;
    return false;
}

void registerDesireBeltClasses(ClipFactory& factory) { factory.add<DesireDriverArea>("DesireDriverArea"); }

}  // namespace bs

// Presses of the boost family: the tap-counting press, the boost henshin and dual-on,
// Boost Time, the IX summon and the qb9 weapon's delayed arrival.
#include "desire/desire_belt_tables.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

using namespace belt;

namespace {

constexpr Millis kQb9Delay = 17000;

bool isIxSlot(const BuckleSlot& slot) { return contains(kIxFamilies, slot.originName); }

}  // namespace

void DesireDriverArea::playHenshinSoundBoost(BuckleSlot& slot, Sound secondActiveSound)
{
    AppShell& app = shell();
    if (!member().isHenshin && blockBuckleSound(slot))
        return;
    // Beside the lazer or a fan-made IX the press plays over what is sounding.
    if (!app.isExistBuckle("lazer") && !app.isAllFanmadeBoost9())
        app.stopAllSounds();
    ++numberBoostTime;
    if (numberBoostTime == 1) {
        playSlotSound(slot.activeSound).then(*this, [this, &slot] {
            if (!member().isHenshin)
                playHenshinSoundBoostCommon(slot);
            else
                playFinishBoost(slot);
            numberBoostTime = 0;
        });
        return;
    }
    // A quick second press: the first press's sound was cut before its step reset the count.
    secondActiveSound.play().then(*this, [this, &slot] {
        DesireMember& m = member();
        if (!m.isHenshin) {
            playHenshinSoundBoostCommon(slot);
        } else if (!m.isBoostTime) {
            m.isBoostTime = true;
            startBoostTime(slot);
        } else {
            playFinishBoostTime(slot);
        }
        numberBoostTime = 0;
    });
}

bool DesireDriverArea::blockBuckleSound(const BuckleSlot& slot) const
{
    for (const BoostBlockRow& row : kBoostBlockRows)
        if (shell().isExistBuckle(row.held) && (row.ownFamily.empty() || slot.originName != row.ownFamily))
            return true;
    return false;
}

void DesireDriverArea::startBoostTime(const BuckleSlot& slot)
{
    for (const BoostTimeRow& row : kBoostTimeRows) {
        if (row.pressed != kAnyName && row.pressed != slot.name)
            continue;
        if (!row.held.empty() && !shell().isExistBuckle(row.held))
            continue;
        std::string_view loop = row.loop;
        m_sounds[row.call].play().then(*this, [this, loop] { m_sounds[loop].loop(); });
        return;
    }
}

void DesireDriverArea::playHenshinSoundBoostCommon(BuckleSlot& slot)
{
    AppShell& app = shell();
    DesireMember& m = member();
    // The lazer's own press transforms the pair.
    if (app.isExistBuckle("lazer"))
        return;
    if (!app.isAllFanmadeBoost9())
        app.stopAllSounds();
    checkAndRemoveBoostOutBelt();
    m.isBoostTime = false;
    if (isIxSlot(slot)) {
        m.buckleLeft.active = false;
        m.buckleRight.active = false;
        m.isHenshin = true;
        playSlotSound(slot.henshinSound);
        if (slot.name == "boost9sp")
            startQb9Delay();
        return;
    }
    if (bothInDriver()) {
        playSoundDualOnBoost();
        return;
    }
    m.isHenshin = true;
    slot.active = false;
    if (anySlotActive())
        return;
    playSlotSound(slot.henshinSound).then(*this, [&slot] { playSlotSound(slot.readyFightSound); });
}

// Each boost9sp henshin sends for the qb9 weapon on its own; the delay is the belt's, so it is
// dropped with the belt when the Desire screen is left, and no stop of sounds touches it.
void DesireDriverArea::startQb9Delay()
{
    stage().loop().after(kQb9Delay, *this, [this] {
        AppShell& app = shell();
        app.at("displayHenshinWeapon").gotoAndStop("remove");
        app.at("areaWeapon").gotoAndPlay("qb9");
    });
}

void DesireDriverArea::playSoundDualOnBoost()
{
    DesireMember& m = member();
    Sound combination = shell().getSoundBestMatch();
    m.buckleLeft.active = false;
    m.buckleRight.active = false;
    if (holdsAny(kBoostDualOnMuteNames))
        return;
    m_sounds["dualOnSound"].play().then(*this, [this, combination] {
        if (combination)
            combination.play();
        else
            playHenshinPairCalls();
    });
    m.isHenshin = true;
}

void DesireDriverArea::selectAndPlayBuckleIX(std::string_view ixKey, bool markIIIOnLeft)
{
    DesireMember& m = member();
    m.isHenshin = false;
    m.isBoostTime = false;
    if (const IxSummonRow* row = findRow(kIxSummonRows, ixKey, &IxSummonRow::key)) {
        std::string_view loop = row->loop;
        m_sounds[row->call].play().then(*this, [this, loop] { m_sounds[loop].loop(); });
    }
    if (markIIIOnLeft)
        setDataBuckleRight(ixKey);
    else
        setDataBuckleLeft(ixKey);
}

namespace {

// The page that shows a summoned IX: "boost9sp" shares the "boost9" page.
std::string_view ixPage(std::string_view key)
{
    const IxSummonRow* row = findRow(kIxSummonRows, key, &IxSummonRow::key);
    return row ? row->page : key;
}

}  // namespace

// Through "none" first, so the page is set up afresh even when it was already shown.
void DesireDriverArea::setDataBuckleLeft(std::string_view key)
{
    AppShell& app = shell();
    if (app.findInArray(key, true)) {
        Clip& rack = at("buckleListLeft");
        rack.gotoAndStop("none");
        rack.gotoAndStop(ixPage(key));
    }
    app.setArrowForSelectBuckleLeftAndRight();
}

void DesireDriverArea::setDataBuckleRight(std::string_view key)
{
    AppShell& app = shell();
    if (app.findInArray(key, false)) {
        Clip& rack = at("buckleListRight");
        rack.gotoAndStop("none");
        rack.gotoAndStop(ixPage(key));
        at("buckleListRightOver").gotoAndStop("none");
    }
    app.setArrowForSelectBuckleLeftAndRight();
}

}  // namespace bs

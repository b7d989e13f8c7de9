/*
 * Starts the standby sound of a buckle pushed into the Desire belt and answers taps on the two
 * buckle selectors. playLoopSound marks the slot as in, plays the set sound and then adds a loop
 * to `m_soundLoopArray`, which stopAllLoopSound later empties. A selector tap empties a filled
 * slot or opens the menu for an empty one, but a paired buckle in either slot makes it empty both.
 * After a slot changes, the selectors and the revolve button are worked out afresh from the slots.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "shell/app_shell.h"

namespace bs {

namespace {

// Buckles that come with a partner in the other slot: a selector tap empties both.
constexpr std::array<std::string_view, 7> kPairedKeys = {"boost9",    "boost9sp", "plosionrage", "boostGold9",
                                                         "cannon",    "boostX9",  "bujin2"};

// Compared with the slot's name as picked, not its family key, which is why "boost9" and
// "boost9sp" are both listed.
bool isPaired(const std::string& name)
{
    return std::find(kPairedKeys.begin(), kPairedKeys.end(), name) != kPairedKeys.end();
}

bool namedNotIn(const BuckleSlot& slot) { return !slot.empty() && !slot.indriver; }

}  // namespace

void AppShell::playLoopSound(Sound setSound, bool isRight)
{
    if (!isAllFanmadeBoost9())
        stopAllSounds();
    BuckleSlot& slot = isRight ? desireMember.buckleRight : desireMember.buckleLeft;
    // Set before the refresh below, because the revolve button stays at "disable" while a named
    // buckle is not yet in.
    slot.indriver = true;
    setArrowForSelectBuckleLeftAndRight();
    setSound.play().then(*this, [this, isRight] {
        // Tested again, as the slots may have changed while the set sound played. With a fan-made
        // IX buckle present, earlier loops keep running and the new one joins them, so the array
        // can hold several channels.
        if (!isAllFanmadeBoost9()) {
            stopAllLoopSound();
            stopAllSounds();
        }
        // The slot as it is now: a fill during the set sound changes which loop follows.
        const BuckleSlot& now = isRight ? desireMember.buckleRight : desireMember.buckleLeft;
        const Sound& loop = now.loopSoundBuckle ? now.loopSoundBuckle : m_desireSounds.loopDesireSound;
        m_soundLoopArray.push_back(loop.loop());
    });
}

void AppShell::stopAllLoopSound()
{
    for (const Channel& channel : m_soundLoopArray)
        channel.stop();
    m_soundLoopArray.clear();
}

// Derives all three controls from the slots. With the belt turned, the left slot filled and the
// right one empty, the left selector shows "none" and the right one "active". The revolve button
// looks at both slots, so the turn does not affect it.
void AppShell::setArrowForSelectBuckleLeftAndRight()
{
    const BuckleSlot& left = desireMember.buckleLeft;
    const BuckleSlot& right = desireMember.buckleRight;
    // While the belt is turned each selector serves the other slot.
    const BuckleSlot& servedByLeft = desireMember.isRevolveon ? right : left;
    const BuckleSlot& servedByRight = desireMember.isRevolveon ? left : right;
    at("selectBuckleLeft").gotoAndStop(servedByLeft.empty() ? "none" : "active");
    at("selectBuckleRight").gotoAndStop(servedByRight.empty() ? "none" : "active");
    at("revolveOn").gotoAndStop(namedNotIn(left) || namedNotIn(right) ? "disable" : "none");
}

// Returns true when it has emptied the belt, which tells selectorTap that the tap is used up. One
// paired buckle is enough to clear the other slot too, whatever it holds.
bool AppShell::removeAllBuckleSpecial()
{
    if (!isPaired(desireMember.buckleLeft.name) && !isPaired(desireMember.buckleRight.name))
        return false;
    stopAllSounds();
    m_desireSounds.outRBSound.play();
    Clip& belt = at("areaDesireDriver");
    belt.at("buckleListLeft").gotoAndStop("none");
    clearBuckleDataLeft();
    at("selectBuckleLeft").gotoAndStop("none");
    clearBuckleDataRight();
    belt.at("buckleListRight").gotoAndStop("none");
    belt.at("buckleListRightOver").gotoAndStop("none");
    at("selectBuckleRight").gotoAndStop("none");
    setArrowForSelectBuckleLeftAndRight();
    return true;
}

void AppShell::selectBuckleLeftClick() { selectorTap(true); }
void AppShell::selectBuckleRightClick() { selectorTap(false); }

void AppShell::selectorTap(bool leftSelector)
{
    if (removeAllBuckleSpecial())
        return;
    // Unequal flags mean the left slot: a left tap on an unturned belt gives true, and a left tap
    // on a turned belt gives false, so the right slot is served.
    bool servesLeft = leftSelector != desireMember.isRevolveon;
    BuckleSlot& slot = servesLeft ? desireMember.buckleLeft : desireMember.buckleRight;
    if (!slot.empty()) {
        stopAllSounds();
        // Read before the clearing below, since `slot` refers to the very member that is reset. A
        // buckle merely placed beside the belt leaves without the out sound.
        if (slot.indriver)
            m_desireSounds.outRBSound.play();
        if (servesLeft)
            clearBuckleDataLeft();
        else
            clearBuckleDataRight();
        at("areaDesireDriver").at(servesLeft ? "buckleListLeft" : "buckleListRight").gotoAndStop("none");
        setArrowForSelectBuckleLeftAndRight();
    } else {
        at("areaMenuList").gotoAndStop("active");
    }
    // Records which selector was tapped, not which slot it serves; the two differ while the belt
    // is turned.
    desireMember.isLeftMenu = leftSelector;
}

}  // namespace bs

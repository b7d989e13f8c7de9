/*
 * Fills, empties and searches the buckle slots in `desireMember` and the single slot in
 * `visionMember`. A pick is looked up by key in the BUCKLE catalogue and its row is copied into
 * the slot; an unknown key returns false and leaves the slot as it was. A filled slot starts out
 * of the driver, and a best-match sound is looked for only when both Desire slots are in.
 */
#include <string>
#include <utility>

#include "shell/app_shell.h"

namespace bs {

namespace {

// Overwrites each field of the slot, so nothing of the previous buckle survives a refill. A field
// added to BuckleSlot has to be set here too, or it would keep its old value.
void fillSlot(BuckleSlot& slot, const BuckleEntry& row, std::string_view key)
{
    slot.indriver = false;
    slot.active = false;
    slot.name = std::string(key);  // "boost3sp" stays as picked
    slot.originName = row.originName;
    slot.activeSound = row.activeSound;
    slot.specialSound = row.specialSound;
    slot.setSound = row.setSound;
    slot.henshinSound = row.henshinSound;
    slot.readyFightSound = row.readyFightSound;
    slot.loopSoundBuckle = row.loopSoundBuckle;
    slot.finishNameSound = row.finishNameSound;
    slot.finishSound = row.finishSound;
    slot.remoteSetSound = row.remoteSetSound;
    slot.remoteSound = row.remoteSound;
}

bool isFanmadeBoost9(const std::string& name)
{
    return name == "fanmade8" || name == "fanmade10" || name == "fanmade12";
}

}  // namespace

bool AppShell::isExistBuckle(std::string_view key) const
{
    // An empty slot holds no key, so an empty key matches nothing.
    if (key.empty())
        return false;
    return desireMember.buckleLeft.name == key || desireMember.buckleRight.name == key;
}

bool AppShell::findInArray(std::string_view key, bool isLeft)
{
    const BuckleEntry* row = findBuckleRow(BUCKLE, key);
    if (!row)
        return false;
    fillSlot(isLeft ? desireMember.buckleLeft : desireMember.buckleRight, *row, key);
    return true;
}

// A default slot has an empty name, which is what marks it as empty, and both flags off.
void AppShell::clearBuckleDataLeft() { desireMember.buckleLeft = BuckleSlot{}; }
void AppShell::clearBuckleDataRight() { desireMember.buckleRight = BuckleSlot{}; }

// One such buckle in either slot is enough. playLoopSound uses this to let running sounds go on.
bool AppShell::isAllFanmadeBoost9() const
{
    return isFanmadeBoost9(desireMember.buckleLeft.name) || isFanmadeBoost9(desireMember.buckleRight.name);
}

// Finds the combination sound whichever way round the buckles sit, by trying both joined names.
// With "lazer" on the left and "boost2" on the right, the names are "lazer_boost2" and
// "boost2_lazer", and the second one matches. An empty Sound means there is no combination.
Sound AppShell::getSoundBestMatch() const
{
    const BuckleSlot& left = desireMember.buckleLeft;
    const BuckleSlot& right = desireMember.buckleRight;
    if (!left.indriver || !right.indriver)
        return {};
    // A slot without a family key pairs with nothing.
    if (left.originName.empty() || right.originName.empty())
        return {};
    const std::string leftFirst = left.originName + "_" + right.originName;
    const std::string rightFirst = right.originName + "_" + left.originName;
    // Answered before the table is searched, so a BUCKLEMATCH row for this pair would not be
    // reached.
    if (leftFirst == "boost2_lazer" || rightFirst == "boost2_lazer")
        return m_desireSounds.boostTwoAndLazerSound;
    for (const BuckleMatch& match : BUCKLEMATCH)
        if (match.name == leftFirst || match.name == rightFirst)
            return match.henshinSound;
    return {};
}

bool AppShell::findMemberVision(std::string_view key)
{
    const BuckleEntry* row = findBuckleRow(BUCKLE, key);
    if (!row)
        return false;
    // Clearing first also turns `indriver` off, which the copies below do not touch.
    clearMemberVision();
    VisionMember& v = visionMember;
    v.name = row->name;  // a "boost3sp" pick is stored as "boost3"
    v.activeSound = row->activeSound;
    v.specialSound = row->specialSound;
    v.remoteSetSound = row->remoteSetSound;
    v.remoteSound = row->remoteSound;
    v.infinitySound = row->infinitySound;
    v.originName = row->originName;
    v.infinityHenshinSound = row->infinityHenshinSound;
    return true;
}

// The rider mode is carried over because it belongs to the screen's user choice rather than to the
// buckle; everything else returns to its default.
void AppShell::clearMemberVision()
{
    VisionMember cleared;
    cleared.riderMode = visionMember.riderMode;
    visionMember = std::move(cleared);
}

void AppShell::clearMemberZillion() { clearMemberVision(); }

}  // namespace bs

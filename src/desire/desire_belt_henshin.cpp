// Presses of the buckles outside the boost family: single henshin and dual-on.
#include "desire/desire_belt_tables.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

using namespace belt;

void DesireDriverArea::playHenshinSound(BuckleSlot& slot)
{
    DesireMember& m = member();
    if (!m.isHenshin && slot.indriver) {
        slot.active = true;
        playHenshinSoundCommon(slot);
    } else if (m.isHenshin) {
        playFinishSound(slot.activeSound, slot.finishNameSound, slot, slot.finishSound);
    } else {
        // Only the magnum press reaches here without testing that its buckle is in.
        shell().stopAllSounds();
        playSlotSound(slot.activeSound);
    }
}

void DesireDriverArea::playHenshinSoundCommon(BuckleSlot& slot)
{
    shell().stopAllSounds();
    checkAndRemoveBoostOutBelt();
    if (bothInDriver() && !contains(kSingleHenshinNames, slot.name) && !contains(kIxFamilies, slot.originName)) {
        playSoundDualOn(slot);
        return;
    }
    playSlotSound(slot.activeSound).then(*this, [this, &slot] {
        member().isHenshin = true;
        slot.active = false;
        // The other slot's own henshin press was cut before its active sound ended.
        if (anySlotActive())
            return;
        playSlotSound(slot.henshinSound).then(*this, [&slot] {
            if (slot.name != "magnumSP")
                playSlotSound(slot.readyFightSound);
        });
    });
}

void DesireDriverArea::playSoundDualOn(BuckleSlot& slot)
{
    AppShell& app = shell();
    DesireMember& m = member();
    if (slot.name == "cannon") {
        m.isHenshin = true;
        playSlotSound(slot.activeSound).then(*this, [this, &slot] {
            numberBoostTime = 0;
            slot.active = false;
            shell().stopAllSounds();
            if (anySlotActive())
                return;
            playSlotSound(slot.henshinSound);
        });
        return;
    }
    Sound combination = app.getSoundBestMatch();
    m.buckleLeft.active = false;
    m.buckleRight.active = false;
    playSlotSound(slot.activeSound).then(*this, [this, combination] {
        numberBoostTime = 0;
        if (holdsAny(kDualOnMuteNames))
            return;
        if (shell().isExistBuckle("lazer")) {
            if (shell().isExistBuckle("boost2")) {
                playSlotSound(combination);
                member().isHenshin = true;
            }
            return;
        }
        m_sounds["dualOnSound"].play().then(*this, [this, combination] {
            if (combination)
                combination.play();
            else
                playHenshinPairCalls();
            member().isHenshin = true;
        });
    });
}

// A pair without a combination call: left call, right call, then the common ready-fight call.
void DesireDriverArea::playHenshinPairCalls()
{
    playSlotSound(member().buckleLeft.henshinSound).then(*this, [this] {
        playSlotSound(member().buckleRight.henshinSound).then(*this, [this] {
            m_sounds["readyFightOtherSound"].play();
        });
    });
}

}  // namespace bs

// Finishes: a press once the belt has transformed.
#include "desire/desire_belt_tables.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

using namespace belt;

namespace {

bool isIxSlot(const BuckleSlot& slot) { return contains(kIxFamilies, slot.originName); }

}  // namespace

void DesireDriverArea::playFinishSound(Sound activeSound, Sound finishNameSound, BuckleSlot& slot, Sound finishSound)
{
    shell().stopAllSounds();
    playSlotSound(activeSound).then(*this, [this, finishNameSound, &slot, finishSound] {
        numberBoostTime = 0;
        shell().stopAllSounds();
        if (slot.name == "oneness") {
            m_sounds["onenessFinishSound"].play();
        } else if (slot.name == "cannon") {
            playSlotSound(finishSound);
        } else if (bothInDriver()) {
            playFinishSoundDual();
        } else if (!slot.empty()) {
            // The single finish; Boost Time is left as it is. A slot emptied meanwhile (a core
            // change) has no finish left to call, so the chain ends at its next call.
            playSlotSound(finishNameSound).then(*this, [this, &slot, finishSound] {
                shell().stopAllSounds();
                m_sounds["strikeSound"].play().then(*this, [this, &slot, finishSound] {
                    shell().stopAllSounds();
                    if (!slot.empty())
                        playSlotSound(finishSound);
                });
            });
        }
    });
}

void DesireDriverArea::playFinishSoundDual()
{
    DesireMember& m = member();
    if (m.isBoostTime && shell().isExistBuckle("boost")) {
        for (const GrandVictoryRow& row : kGrandVictoryRows) {
            if (!shell().isExistBuckle(row.partner))
                continue;
            m_sounds[row.sound].play();
            numberBoostTime = 0;
            m.isBoostTime = false;
            return;
        }
    }
    playTwoFinishNames(true);
}

// Left finish name, then right finish name, then the victory calls. The left slot always
// speaks first, whichever was pressed and however the belt is turned.
void DesireDriverArea::playTwoFinishNames(bool resetCount)
{
    playSlotSound(member().buckleLeft.finishNameSound).then(*this, [this, resetCount] {
        if (resetCount)
            numberBoostTime = 0;
        playSlotSound(member().buckleRight.finishNameSound).then(*this, [this] { playVictory(true); });
    });
}

// "victorySound", then "victoryFinishSound"; in Boost Time "boostGrandSound" first, which ends it.
void DesireDriverArea::playVictory(bool grandIfBoostTime)
{
    auto victory = [this] {
        m_sounds["victorySound"].play().then(*this, [this] { m_sounds["victoryFinishSound"].play(); });
    };
    DesireMember& m = member();
    if (grandIfBoostTime && m.isBoostTime) {
        m.isBoostTime = false;
        m_sounds["boostGrandSound"].play().then(*this, victory);
    } else {
        victory();
    }
}

void DesireDriverArea::playFinishBoost(BuckleSlot& slot)
{
    DesireMember& m = member();
    shell().stopAllSounds();
    if (isIxSlot(slot)) {
        if (const IxFinishRow* row = findRow(kIxFinishRows, slot.name, &IxFinishRow::name))
            m_sounds[m.isBoostTime ? row->boostTimeOn : row->boostTimeOff].play();
        m.isBoostTime = false;
        return;
    }
    if (bothInDriver()) {
        playFinishSoundDual();
        return;
    }
    playSingleBoostFinish(slot, false);
}

void DesireDriverArea::playFinishBoostTime(BuckleSlot& slot)
{
    DesireMember& m = member();
    if (isIxSlot(slot)) {
        if (const IxFinishRow* row = findRow(kIxFinishRows, slot.name, &IxFinishRow::name))
            m_sounds[row->boostTimeOn].play();
        m.isBoostTime = false;
        return;
    }
    if (bothInDriver()) {
        playTwoFinishNames(false);
        return;
    }
    playSingleBoostFinish(slot, true);
}

// Finish name, then (Boost Time ending) "boostGrandSound", "strikeSound" and the finish sound,
// each step alone: every sound is stopped before it. Boost Time is read when the finish name
// ends, unless the caller already knows it is on.
void DesireDriverArea::playSingleBoostFinish(BuckleSlot& slot, bool boostTimeKnownOn)
{
    playSlotSound(slot.finishNameSound).then(*this, [this, &slot, boostTimeKnownOn] {
        shell().stopAllSounds();
        bool boostTimeOn = boostTimeKnownOn || member().isBoostTime;
        auto strikeThenFinish = [this, &slot] {
            m_sounds["strikeSound"].play().then(*this, [this, &slot] {
                shell().stopAllSounds();
                playSlotSound(slot.finishSound);
            });
        };
        if (!boostTimeOn) {
            strikeThenFinish();
            return;
        }
        member().isBoostTime = false;
        m_sounds["boostGrandSound"].play().then(*this, [this, strikeThenFinish] {
            shell().stopAllSounds();
            strikeThenFinish();
        });
    });
}

}  // namespace bs

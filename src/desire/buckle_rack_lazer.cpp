// The lazer page's lever and press. Its insert stands with the other inserts of their own.
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

SoundList LazerPage::soundList()
{
    return {"the lazer page",
            {"laserRaiserLeverSound", "lazerFinishModeSound", "lazerFinishModeLoopSound", "lazerBoostVictorySound",
             "lazerNoneItemSetSound"}};
}

void BuckleRack::enterLazer(Clip& rb)
{
    m_lazer.sounds = shell().soundSet(LazerPage::soundList());
    Clip* b = &rb;  // the buckle clip outlives its controls' handlers
    rb.at("leverButton").onTap([this, b] { lazerLever(*b); });
    rb.at("activeButtonOver").onTap([this, b] { lazerPress(*b); });
}

void BuckleRack::lazerLever(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("leverButton").gotoAndPlay("active");
    // The lever plays over whatever sounds and changes nothing: the press after it is the same.
    Channel lever = m_lazer.sounds["laserRaiserLeverSound"].play();
    if (!shell().desireMember.isHenshin)
        return;
    lever.then(*this, [this] {
        Sound loop = m_lazer.sounds["lazerFinishModeLoopSound"];
        m_lazer.sounds["lazerFinishModeSound"].play().then(*this, [loop] { loop.loop(); });
    });
}

void BuckleRack::lazerPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("activeButton").gotoAndPlay("active");
    if (!shell().desireMember.isHenshin) {
        belt().playHenshinSound(slot());
        return;
    }
    // Once transformed the lazer answers with its own victory call, not the belt's finish.
    shell().stopAllSounds();
    m_lazer.sounds["lazerBoostVictorySound"].play();
}

}  // namespace bs

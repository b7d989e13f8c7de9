// The lazer page's lever and press. The insert is with the other special inserts.
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

void BuckleRack::enterLazer(Clip& rb)
{
    AppShell& app = shell();
    m_laserRaiserLeverSound = app.commonSound("laserRaiserLeverSound");
    m_lazerFinishModeSound = app.commonSound("lazerFinishModeSound");
    m_lazerFinishModeLoopSound = app.commonSound("lazerFinishModeLoopSound");
    m_lazerBoostVictorySound = app.commonSound("lazerBoostVictorySound");
    m_lazerNoneItemSetSound = app.commonSound("lazerNoneItemSetSound");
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
    Channel lever = m_laserRaiserLeverSound.play();
    if (!shell().desireMember.isHenshin)
        return;
    lever.then(*this, [this] {
        m_lazerFinishModeSound.play().then(*this, [this] { m_lazerFinishModeLoopSound.loop(); });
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
    m_lazerBoostVictorySound.play();
}

}  // namespace bs

// The Vision and Zillion rack's pages whose controls go beyond the active press: the beat
// steps, the fever lever and its reel, the Powered Builder lever and the Plosion Rage face.
#include "belts/vision_rack.h"

#include "belts/vision_driver.h"
#include "belts/zillion_driver.h"
#include "shell/app_shell.h"

namespace bs {

void buckleVision::playLoopSound(Sound sound, Sound loop)
{
    AppShell& app = shell();
    app.stopAllSounds();
    sound.play().then(*this, [this, loop] {
        shell().stopAllSounds();
        loop.loop();
    });
}

void buckleVision::beatSpecial()
{
    // Whether the buckle is in or not; the belt is never called.
    const int step = m_special.numberSpecial - 1;
    playLoopSound(m_sounds[kVisionBeatSounds[step * 2]], m_sounds[kVisionBeatSounds[step * 2 + 1]]);
    m_special.numberSpecial = m_special.numberSpecial % 3 + 1;
}

void buckleVision::onButtonDown()
{
    if (!shell().visionMember.indriver)
        return;
    shell().stopAllSounds();
    Sound loop = m_sounds["feverslotLeverLoopSound"];
    m_sounds["feverslotLeverSound"].play().then(*this, [loop] { loop.loop(); });
    Clip& rb = at("feverslotRB");
    rb.at("buttonAnimation").gotoAndStop(11);
    // A second press while the hold runs (its release came elsewhere) keeps the one tick.
    if (m_holdTick.pending())
        return;
    m_holdReel = rb.at("selectedAnimation").lifetime();
    m_holdFrame = stage().frameCount();
    scheduleHoldTick();
}

void buckleVision::scheduleHoldTick()
{
    std::weak_ptr<void> reel = m_holdReel;
    m_holdTick = stage().loop().at(Stage::frameTime(m_holdFrame + 1), EventKind::Frame, [this, reel] {
        // The reel dies with the page (and with the rack): the tick never outlives it.
        if (reel.expired())
            return;
        ++m_holdFrame;
        handleButtonHold();
        scheduleHoldTick();
    });
}

void buckleVision::stopHoldTick() { m_holdTick.cancel(); }

void buckleVision::handleButtonHold()
{
    ++m_special.numberFever;
    if (m_special.numberFever >= 16) {
        // A full turn: the reel stays on its last symbol for a third tick.
        m_special.numberFever = 1;
        return;
    }
    // Two ticks per symbol, from the second symbol to the eighth.
    const int frame = m_special.numberFever < 2 ? 1 : m_special.numberFever / 2 + 1;
    at({"feverslotRB", "selectedAnimation"}).gotoAndStop(frame);
}

void buckleVision::onButtonUp()
{
    if (!shell().visionMember.indriver)
        return;
    shell().stopAllSounds();
    m_special.numberFever = 1;
    at({"feverslotRB", "buttonAnimation"}).gotoAndStop(1);
    // The reel keeps the symbol it shows; nothing here reads it.
    activateAfter(m_sounds["feverslotSelectedSound"], true);
    stopHoldTick();
}

void buckleVision::poweredBuilderLever(Clip& rb)
{
    if (!shell().visionMember.indriver)
        return;
    if (m_special.isCloseLever) {
        rb.at("rotateAnimation").gotoAndPlay("active");
        rb.at("leverButton").gotoAndPlay("active");
        m_special.isCloseLever = false;
        activateAfter(m_sounds["poweredBuilderLeverSound"]);
        return;
    }
    rb.at("rotateAnimation").gotoAndStop("none");
    rb.at("leverButton").gotoAndStop("none");
    m_special.isCloseLever = true;
    // Over whatever sounds: a pending activation still comes when the lever sound ends.
    m_sounds["poweredBuilderCloseSound"].play();
}

void buckleVision::runPlosionRageHandleClick()
{
    Clip* face = &at("plosionrageSuperRB");
    face->at("buttonLeftOver").onTap([this, face] { plosionRagePress(*face); });
}

void buckleVision::plosionRagePress(Clip& face)
{
    if (shell().visionMember.indriver)
        face.at({"buckleLeft", "activeButton"}).gotoAndPlay("active");
    // The arm and the symbol open on the first press only.
    if (auto* single = dynamic_cast<PlosionRageSingleFace*>(&face))
        single->openArm();
    activateAfter(m_sounds["plosionrageActiveSound"]);
}

void PlosionRageSingleFace::openArm()
{
    if (m_isActiveBuckle)
        return;
    at("armLeft").gotoAndPlay("active");
    at("buffaSymbol").gotoAndPlay("active");
    m_isActiveBuckle = true;
}

}  // namespace bs

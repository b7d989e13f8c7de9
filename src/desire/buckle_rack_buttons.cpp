// The buttons of the shinobi, jyamato, jet and cannon pages, and the wiring of every page whose
// buttons answer on the rack rather than through the ordinary press.
#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"
#include "weapons/raising_sword.h"

namespace bs {

SoundList ShinobiPage::soundList() { return {"the shinobi page", {"shinobiStrikeSound", "shinobiVictorySound"}}; }

SoundList CannonPage::soundList()
{
    return {"the command cannon page",
            {"commandCannonButtonSound", "commandCannonLockOnSound", "commandCannonButtonLoopSound"}};
}

void BuckleRack::wireSpecialButtons(const RackPage& page, Clip& rb)
{
    AppShell& app = shell();
    Clip* b = &rb;  // the buckle clip outlives its controls' handlers
    switch (page.kind) {
    case RackPageKind::Beat:
        wireBeat(rb);
        break;
    case RackPageKind::PoweredBuilder:
        wirePoweredBuilder(rb);
        break;
    case RackPageKind::Shinobi:
        m_shinobi.sounds = app.soundSet(ShinobiPage::soundList());
        m_shinobi.numberShinobiFinish = 0;
        rb.at("shinobiActiveButton").onTap([this, b] { shinobiPress(*b); });
        break;
    case RackPageKind::Jyamato:
        rb.at("jyamatoActiveButton").onTap([this, b] { jyamatoPress(*b); });
        break;
    case RackPageKind::Jet:
        rb.at("activeButton").onTap([this, b] { jetPress(*b); });
        break;
    case RackPageKind::Cannon:
        m_cannon.sounds = app.soundSet(CannonPage::soundList());
        rb.at("activeButton").onTap([this, b] { cannonPress(*b); });
        rb.at("lockButton").onTap([this, b] { cannonLock(*b); });
        break;
    default:
        break;
    }
}

void BuckleRack::shinobiPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("shinobiActiveButton").gotoAndPlay("active");
    rb.at("shinobiRotateMc").gotoAndPlay("active");
    if (!shell().desireMember.isHenshin) {
        belt().playHenshinSound(slot());
        return;
    }
    // A press during the active call cuts it before its step, so the count reaches 2 and the
    // second press's chain ends in the victory.
    ++m_shinobi.numberShinobiFinish;
    shell().stopAllSounds();
    slot().activeSound.play().then(*this, [this] {
        m_shinobi.sounds[m_shinobi.numberShinobiFinish == 1 ? "shinobiStrikeSound" : "shinobiVictorySound"].play();
        m_shinobi.numberShinobiFinish = 0;
    });
}

void BuckleRack::jyamatoPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("buttonAnimation").gotoAndPlay("active");
    rb.at("jyamatoLed").gotoAndPlay("active");
    // Every press is a finish: the jyamato transformed as it went in.
    shell().stopAllSounds();
    slot().activeSound.play().then(*this, [this] {
        // An ID core change empties the slot without stopping sounds: the finish then has no
        // buckle left to speak for.
        if (slot().name == "jyamato" && slot().indriver)
            slot().finishSound.play();
    });
}

void BuckleRack::jetPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("activeButton").gotoAndPlay("active");
    // A shown raising sword readies its cannon before the jet's own press sounds.
    if (auto* sword = shell().at("areaWeapon").childAs<RaisingWeapon>("raisingWeapon"))
        sword->loadCannonBuckle();
    belt().playHenshinSound(slot());
}

void BuckleRack::cannonPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("activeButton").gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::cannonLock(Clip& rb)
{
    if (!shell().desireMember.isHenshin || !slot().indriver)
        return;
    rb.at("lockButton").gotoAndPlay("active");
    // Over what is sounding; the button loop runs until a stop of every sound.
    const SoundSet& sounds = m_cannon.sounds;
    Sound lockOn = sounds["commandCannonLockOnSound"];
    Sound loop = sounds["commandCannonButtonLoopSound"];
    sounds["commandCannonButtonSound"].play().then(*this, [this, lockOn, loop] {
        lockOn.play().then(*this, [loop] { loop.loop(); });
    });
}

}  // namespace bs

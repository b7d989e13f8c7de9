/*
 * Drives the app's screens from the root timeline: setup ties frame 1 and three frame labels to
 * enter methods, which prepare the state their screens need. The start screen makes the
 * catalogue's sounds and then the catalogue itself, while the Desire screen renews its records,
 * sounds and tap handlers on each entry. Sounds are found by name through commonSound, which
 * soundSet applies to a whole list.
 */
#include "shell/app_shell.h"

#include "shell/settings.h"
#include "shell/shell_popups.h"

namespace bs {

Sound AppShell::commonSound(std::string_view name) const
{
    // The suffix serves the registry lookup only: "magnumSetSound" is looked up as
    // "magnumSetSoundClass", while the Sound is given the plain name.
    std::string registered = std::string(name) + "Class";
    return Sound(&stage().mixer(), stage().sounds().find(registered), std::string(name));
}

SoundSet AppShell::soundSet(const SoundList& list) const
{
    return SoundSet(list, [this](std::string_view name) { return commonSound(name); });
}

void AppShell::stopAllSounds() { stage().mixer().stopAll(); }

void AppShell::setup()
{
    onFrame(1, [this] { enterStartScreen(); });
    onLabel("desire", [this] { enterDesireScreen(); });
    onLabel("vision", [this] { enterVisionScreen(); });
    onLabel("zillion", [this] { enterZillionScreen(); });
}

void AppShell::enterStartScreen()
{
    stop();
    at("playButton").onTap([this] {
        // The button is fetched at tap time, and a tap before its ready flag is set does nothing.
        auto* button = childAs<PlayButtonSplash>("playButton");
        if (button && button->isReady())
            gotoAndStop(2);
    });
    startServices();
    makeStartSounds();
    // The lookup reads m_startSounds, so makeStartSounds has to run before this line.
    BUCKLE = buildBuckleCatalogue([this](std::string_view n) { return m_startSounds[n]; });
}

SoundList catalogueSoundList()
{
    const auto& names = catalogueSoundNames();
    return {"the buckle catalogue", {names.begin(), names.end()}};
}

SoundList combinationSoundList()
{
    const auto& names = combinationSoundNames();
    return {"the combination table", {names.begin(), names.end()}};
}

SoundList shellSoundList()
{
    return {"the app shell",
            {"loopDesireSound", "revoleOnSound", "revoleOnBlankSound", "buckleOutSound", "boostTwoAndLazerSound",
             "qb9Sound"}};
}

void AppShell::makeStartSounds() { m_startSounds = soundSet(catalogueSoundList()); }

void AppShell::enterDesireScreen()
{
    stage().ads().start();
    stage().ads().showBanner(kAdUnitId);
    if (Clip* over = child("bgOver"))
        over->setVisible(false);
    // Back to defaults, so that nothing chosen on an earlier visit carries over.
    isCrackIdCore = false;
    visionMember = VisionMember{};
    desireMember = DesireMember{};
    makeDesireSounds();
    m_soundLoopArray.clear();
    const SoundSet sounds = soundSet(shellSoundList());
    m_desireSounds.loopDesireSound = sounds["loopDesireSound"];
    m_desireSounds.revoleOnSound = sounds["revoleOnSound"];
    m_desireSounds.revoleOnBlankSound = sounds["revoleOnBlankSound"];
    resetRevolveOn();
    if (Clip* revolve = child("revolveOn"))
        revolve->onTap([this] { revolveOnClick(); });
    m_desireSounds.outRBSound = sounds["buckleOutSound"];
    if (Clip* left = child("selectBuckleLeft"))
        left->onTap([this] { selectBuckleLeftClick(); });
    if (Clip* right = child("selectBuckleRight"))
        right->onTap([this] { selectBuckleRightClick(); });
}

void AppShell::makeDesireSounds()
{
    m_combinationSounds = soundSet(combinationSoundList());
    // The table takes its sounds from m_combinationSounds, so that set is renewed first.
    BUCKLEMATCH = buildBuckleMatch([this](std::string_view n) { return m_combinationSounds[n]; });
    m_desireSounds.boostTwoAndLazerSound = soundSet(shellSoundList())["boostTwoAndLazerSound"];
}

void AppShell::enterVisionScreen() { clearMemberVision(); }
void AppShell::enterZillionScreen() { clearMemberZillion(); }

void PlayButtonSplash::setup()
{
    onFrame(1, [this] { m_isReady = false; });
    onFrame(84, [this] { m_isReady = true; });
    // Going back to 84 and not to 1 keeps the button ready, since frame 1 clears the flag.
    onFrame(123, [this] { gotoAndPlay(84); });
}

void registerShellClasses(ClipFactory& factory)
{
    factory.add<AppShell>("AppShell");
    factory.add<PlayButtonSplash>("PlayButtonSplash");
    registerShellPopupClasses(factory);
}

}  // namespace bs

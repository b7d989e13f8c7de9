/*
 * Puts buckle pictures in their closed state when they appear and opens them on request. The
 * set-ups rest or hide the moving parts and clear the opened flags; the opening methods play
 * "active" and raise them. The IX active button answers its own special control, and the Mark III
 * overlays pick at most one emblem from the buckles present. The last function ties class names to
 * these types for the clip factory.
 */
#include "desire/buckle_faces.h"

#include <initializer_list>

#include "shell/app_shell.h"

namespace bs {

namespace {

void sendToNone(Clip& face, std::initializer_list<std::string_view> names)
{
    for (std::string_view n : names)
        face.at(n).gotoAndStop("none");
}

}  // namespace

void ZombieBuckleFace::setup()
{
    stop();
    at("openHandZombieBuckle").setVisible(false);
    at("openZombieBuckle").setVisible(false);
}

void BoostBuckleFace::setup()
{
    stop();
    at("fireAnimation").gotoAndStop("none");
}

void BoostTwoBuckleFace::setup()
{
    sendToNone(*this, {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4", "ledgreen"});
}

void BoostMark3BuckleFace::setup()
{
    m_isOpenMask = false;
    sendToNone(*this, {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation5", "fireAnimation6",
                       "fireAnimation7"});
}

// The flag keeps a repeated call from replaying the opening; a new showing clears it.
void BoostMark3BuckleFace::openMask()
{
    if (m_isOpenMask)
        return;
    at("face").gotoAndPlay("active");
    m_isOpenMask = true;
}

void Boost9BuckleFace::setup() { m_isOpenBoost9 = false; }

// Has no guard of its own: a second call plays the wings again, and isOpenBoost9 lets a caller ask
// first. Playing "ready" brings the button to frame 7, where it arms its special control.
void Boost9BuckleFace::spreadWings()
{
    at("wing").gotoAndPlay("active");
    at("activeButton").gotoAndPlay("ready");
    m_isOpenBoost9 = true;
}

void Boost9Wing::setup()
{
    stop();
    sendToNone(*this, {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4", "fireAnimation5",
                       "fireAnimation6"});
    onFrame(4, [this] { stop(); });
}

void Boost9ActiveButton::setup()
{
    stop();
    onFrame(7, [this] { armSpecial(); });
}

SoundList Boost9ActiveButton::soundList() { return {"the boost9 button", {"boost9SPBellSound", "boost9SPFoxSound"}}; }

void Boost9ActiveButton::armSpecial()
{
    stop();
    m_sounds = AppShell::of(*this).soundSet(soundList());
    // Each arrival starts with the bell. specialTap animates the special control and not this
    // button, so the button stays on frame 7 and the alternation holds between taps.
    m_isClick = false;
    // The special control stands on frame 7 alone, so each arrival here brings a new one,
    // wired once.
    at("activeSpecial").onTap([this] { specialTap(); });
}

void Boost9ActiveButton::specialTap()
{
    AppShell& app = AppShell::of(*this);
    // Leaves specialTookTap false, so without "boost9sp" the tap still counts as an ordinary press
    // of the IX button.
    if (!app.isExistBuckle("boost9sp"))
        return;
    m_specialTookTap = true;
    // The tap bubbles on to this button within the same event; the mark lasts that long.
    stage().loop().after(0, *this, [this] { m_specialTookTap = false; });
    at("activeSpecial").gotoAndPlay("active");
    const Sound& call = m_sounds[m_isClick ? "boost9SPFoxSound" : "boost9SPBellSound"];
    m_isClick = !m_isClick;
    call.play();
}

void PlosionRageSuperFace::setup() { m_isActiveBuckle = false; }

void PlosionRageSuperFace::openArms()
{
    if (m_isActiveBuckle)
        return;
    for (std::string_view part : {"armLeft", "armRight", "buffaSymbol"})
        at(part).gotoAndPlay("active");
    m_isActiveBuckle = true;
}

// On the Desire belt the key may be in whichever slot; on the other belts the single buckle's name
// must equal it.
bool MarkIIIFaceOverlay::present(std::string_view key) const
{
    const AppShell& app = AppShell::of(*this);
    if (app.desireMember.henshinBelt == "desire")
        return app.isExistBuckle(key);
    return app.visionMember.name == key;
}

void MarkIIIFaceOverlay::setup()
{
    for (std::string_view emblem : {"boost9", "cross9", "doom9"})
        at(emblem).setVisible(false);
    // The masked variant wins over the rest and leaves the emblems hidden. Otherwise first beats
    // second: on the Boost3 overlay "fanmade1" gives cross9 even beside "fanmade2", "fanmade2"
    // alone gives doom9, and neither gives boost9.
    if (present(m_variants.masked))
        return;
    std::string_view emblem = present(m_variants.first)    ? m_variants.firstEmblem
                              : present(m_variants.second) ? m_variants.secondEmblem
                                                           : m_variants.own;
    at(emblem).setVisible(true);
}

void registerBuckleFaceClasses(ClipFactory& factory)
{
    factory.add<ZombieBuckleFace>("ZombieBuckleFace");
    factory.add<BoostBuckleFace>("BoostBuckleFace");
    factory.add<BoostTwoBuckleFace>("BoostTwoBuckleFace");
    // One face class for the three Mark III buckles and one for the three IX buckles; each
    // buckle has its own library entry for its caption and emblem overlay.
    for (const char* name : {"Boost3BuckleFace", "BoostX3BuckleFace", "BoostGold3BuckleFace"})
        factory.add<BoostMark3BuckleFace>(name);
    for (const char* name : {"Boost9BuckleFace", "BoostX9BuckleFace", "BoostGold9BuckleFace"})
        factory.add<Boost9BuckleFace>(name);
    factory.add<Boost9Wing>("Boost9Wing");
    factory.add<BoostGold9Wing>("BoostGold9Wing");
    factory.add<Boost9ActiveButton>("Boost9ActiveButton");
    factory.add<PlosionRageSuperFace>("PlosionRageSuperFace");
    factory.add<Boost3FaceOverlay>("Boost3FaceOverlay");
    factory.add<BoostX3FaceOverlay>("BoostX3FaceOverlay");
    factory.add<BoostGold3FaceOverlay>("BoostGold3FaceOverlay");
}

}  // namespace bs

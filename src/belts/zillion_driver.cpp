/*
 * Turns taps on the Zillion Driver belt and its side displays into chains of sounds. Four flags on
 * the belt record how far the rider has got, and the scan, login and finish buttons choose their
 * calls from them: ready, then henshin, then finishers. The rider mode in the shell's visionMember
 * picks the table row that names the sounds. The displays change that mode or empty the buckle
 * rack; a change of rider or a transform-out also resets the belt through outZillion.
 */
#include "belts/zillion_driver.h"

#include <array>

#include "shell/app_shell.h"

namespace bs {

namespace {

// Cells follow the field order of ZillionRiderRow. The first row doubles as the fallback of
// zillionRider, so "regad" must stay on top, and the empty cell of "regadOmega" is what loginTap
// tests to do no more than animate.
constexpr std::array<ZillionRiderRow, 3> kRiders = {{
    {"regad", "zillionRegadSound", "zillionRegadLoopSound", "zillionGenerateSound", "zillionRegadHenshinSound",
     "zillionAccelerateSound", "zillionExpungeSound", "zillionDestroySound"},
    {"regadOmega", "zillionRegadOmegaSound", "zillionRegadOmegaLoopSound", "zillionGenerateSound",
     "zillionRegadOmegaHenshinSound", "", "zillionExpungeSound", "zillionDestroySound"},
    {"gazerZero", "zillionGazerZeroSound", "zillionGazerZeroLoopSound", "zillionGazerZeroGenerateSound",
     "zillionGazerZeroHenshinSound", "zillionCycloneSound", "zillionBurstSound", "zillionMaximumSound"},
}};

// finishTap asks for the accelerate and reverse calls by name, for a rider whose own row holds
// neither, so they are listed here.
constexpr std::array<std::string_view, 12> kBeltSounds = {
    "zillionDriverSound",       "zillionScanSound",       "zillionReadySound",    "zillionReadyLoopSound",
    "zillionBuckleActiveSound", "zillionBuckleLoadSound", "zillionInfinitySound", "zillionAccelerateSound",
    "zillionReverseSound",      "zillionCycloneSound",    "zillionOutHenshinSound", "zillionBuckleOutSound",
};

ZillionDriver& zillionBelt(AppShell& app)
{
    return app.atAs<ZillionDriver>("areaZillionDriver");
}

}  // namespace

const ZillionRiderRow& zillionRider(std::string_view mode)
{
    for (const ZillionRiderRow& row : kRiders)
        if (row.mode == mode)
            return row;
    return kRiders.front();
}

// The cycle runs "regad", "regadOmega", "gazerZero" and back to "regad"; an unknown mode also
// lands on "regad".
std::string_view nextZillionRider(std::string_view mode)
{
    if (mode == "regad")
        return "regadOmega";
    if (mode == "regadOmega")
        return "gazerZero";
    return "regad";
}

AppShell& ZillionDriver::shell() const { return AppShell::of(*this); }

const ZillionRiderRow& ZillionDriver::rider() const { return zillionRider(shell().visionMember.riderMode); }

SoundList zillionSoundList()
{
    SoundList list{"the Zillion Driver", {kBeltSounds.begin(), kBeltSounds.end()}};
    for (const ZillionRiderRow& row : kRiders)
        list.add({row.readyCall, row.readyLoop, row.generateCall, row.henshinCall, row.loginAfterHenshin, row.finish1,
                  row.finish2});
    return list;
}

const Sound& ZillionDriver::sound(std::string_view name) const { return m_sounds[name]; }

void ZillionDriver::setup()
{
    at("scan").gotoAndStop("none");
    AppShell& app = shell();
    m_sounds = app.soundSet(zillionSoundList());
    sound("zillionDriverSound").play();  // the equip sound
    outZillion();
    at("finishButton").onTap([this] { finishTap(); });
    at("loginButtonOver").onTap([this] { loginTap(); });
    at("henshinButton").onTap([this] { henshinTap(); });
}

// The flag goes up before any sound, so a scan tapped during the ready call already counts as
// ready and starts the henshin; the stop there cuts the call, and its loop does not follow.
void ZillionDriver::readyHenshinZillion()
{
    isReadylogin = true;
    shell().stopAllSounds();
    Sound loop = sound(rider().readyLoop);
    sound(rider().readyCall).play().then(*this, [loop] { loop.loop(); });
}

void ZillionDriver::henshinZillion()
{
    isHenshin = true;
    shell().stopAllSounds();
    shell().at("displayZillionHenshin").gotoAndStop("remove");
    Sound call = sound(rider().henshinCall);
    sound(rider().generateCall).play().then(*this, [call] { call.play(); });
}

// The flags give four outcomes. Not ready, the scan sounds alone; ready, the tap starts the
// henshin; after that, scans alternate between the row's finish 1 and finish 2.
void ZillionDriver::henshinTap()
{
    shell().stopAllSounds();
    at("scan").gotoAndPlay("active");
    isDoubleFinishPress = false;
    const Sound& scan = sound("zillionScanSound");
    if (!isReadylogin) {
        scan.play();
        isDoublePress = false;
    } else if (!isHenshin) {
        henshinZillion();
    } else if (!isDoublePress) {
        // Set at the tap, not when finish 1 sounds: two quick scans on "regad" drop the pending
        // zillionExpungeSound and go on to zillionDestroySound.
        isDoublePress = true;
        Sound finish = sound(rider().finish1);
        scan.play().then(*this, [finish] { finish.play(); });
    } else {
        // The flag comes back only when the scan plays out: a cut scan leaves finish 2 next.
        Sound finish = sound(rider().finish2);
        scan.play().then(*this, [this, finish] {
            finish.play();
            isDoublePress = false;
        });
    }
}

void ZillionDriver::loginTap()
{
    // Login restarts both alternations: the next scan after the henshin gives finish 1, and the
    // next finish press the accelerate call.
    isDoublePress = false;
    isDoubleFinishPress = false;
    at("loginButton").gotoAndPlay("active");
    const ZillionRiderRow& row = rider();
    if (row.loginAfterHenshin.empty())
        return;  // "regadOmega" readies on its finish button
    if (!isHenshin) {
        readyHenshinZillion();
        return;
    }
    shell().stopAllSounds();
    sound(row.loginAfterHenshin).play();
}

void ZillionDriver::finishTap()
{
    // Cleared ahead of the mode test, so this button takes the scans back to finish 1 for the
    // other riders too, though it plays nothing for them.
    isDoublePress = false;
    if (shell().visionMember.riderMode != "regadOmega")
        return;
    if (!isHenshin) {
        readyHenshinZillion();
        return;
    }
    shell().stopAllSounds();
    // Read before the flag is set below. A first press gives accelerate; a second during that call
    // gives reverse; once a call has played out, the next press gives accelerate again.
    const Sound& call = sound(isDoubleFinishPress ? "zillionReverseSound" : "zillionAccelerateSound");
    isDoubleFinishPress = true;
    // Cleared only when the call plays out: a call cut by a stop leaves the reverse next.
    call.play().then(*this, [this] { isDoubleFinishPress = false; });
}

void ZillionDriver::playZillionLoopInfinity()
{
    shell().stopAllSounds();
    Sound loop = sound("zillionReadyLoopSound");
    sound("zillionReadySound").play().then(*this, [loop] { loop.loop(); });
}

void ZillionDriver::playZillionInfinity()
{
    AppShell& app = shell();
    app.stopAllSounds();
    // The buckle whose activation this is: its sounds are taken now.
    Sound infinity = app.visionMember.infinitySound;
    Sound infinityHenshin = app.visionMember.infinityHenshinSound;
    // Five sounds in a row: buckle active, buckle load, the buckle's infinity call, the belt's
    // infinity call, the buckle's henshin call. The captures carry both buckle sounds, so a change
    // of visionMember midway can't alter the ending.
    sound("zillionBuckleActiveSound").play().then(*this, [this, infinity, infinityHenshin] {
        shell().stopAllSounds();
        sound("zillionBuckleLoadSound").play().then(*this, [this, infinity, infinityHenshin] {
            shell().stopAllSounds();
            infinity.play().then(*this, [this, infinityHenshin] {
                sound("zillionInfinitySound").play().then(*this, [infinityHenshin] { infinityHenshin.play(); });
            });
        });
    });
}

// Touches the flags alone; stopping sounds and moving displays is left to the callers. Afterwards
// a scan plays just its own sound until the rider is readied again.
void ZillionDriver::outZillion()
{
    isHenshin = false;
    isReadylogin = false;
    isDoublePress = false;
    isDoubleFinishPress = false;
}

// ---- side buttons and caption

void ZillionHenshinDisplay::setup()
{
    onLabel("none", [this] {
        stop();
        AppShell& app = AppShell::of(*this);
        at("henshinButton").gotoAndStop(app.visionMember.riderMode);
        m_driverSound = app.soundSet(zillionSoundList())["zillionDriverSound"];
        at("henshinButton").onTap([this] { selectNextRider(); });
    });
    onLabel("remove", [this] {
        AppShell& app = AppShell::of(*this);
        at("removeButton").gotoAndStop(app.visionMember.riderMode);
        m_outSound = app.soundSet(zillionSoundList())["zillionOutHenshinSound"];
        at("removeButton").onTap([this] { transformOut(); });
    });
}

void ZillionHenshinDisplay::selectNextRider()
{
    AppShell& app = AppShell::of(*this);
    const std::string next(nextZillionRider(app.visionMember.riderMode));
    at("henshinButton").gotoAndStop(next);
    // Written before the caption is played, which reads the mode from the shell on a later frame.
    // The belt's reset then makes the new rider ready up from the start.
    app.visionMember.riderMode = next;
    zillionBelt(app).outZillion();
    app.at("displayModeText").gotoAndPlay("active");
    app.stopAllSounds();
    m_driverSound.play();
}

void ZillionHenshinDisplay::transformOut()
{
    AppShell& app = AppShell::of(*this);
    ZillionDriver& belt = zillionBelt(app);
    belt.at("areaBuckle").gotoAndStop("none");
    app.clearMemberZillion();
    belt.outZillion();
    app.at("displayZillionBuckle").gotoAndStop("none");
    app.stopAllSounds();
    m_outSound.play();
    gotoAndStop("none");
}

void ZillionBuckleDisplay::setup()
{
    onLabel("none", [this] {
        stop();
        at("activeButton").onTap([this] { AppShell::of(*this).at("areaMenuList").gotoAndStop("active"); });
    });
    onLabel("remove", [this] {
        m_outSound = AppShell::of(*this).soundSet(zillionSoundList())["zillionBuckleOutSound"];
        at("removeButton").onTap([this] {
            AppShell& app = AppShell::of(*this);
            app.at({"areaZillionDriver", "areaBuckle"}).gotoAndStop("none");
            // The belt isn't reset here, unlike in transformOut, so a transformed rider stays
            // transformed and scans still lead to the finishers.
            app.clearMemberZillion();
            app.stopAllSounds();
            m_outSound.play();
            gotoAndStop("none");
        });
    });
}

void ModeTextDisplay::setup()
{
    onFrame(1, [this] { stop(); });
    // The frame after "active": the caption names the rider chosen.
    onFrame(def().frameOf("active") + 1,
            [this] { at("textMode").gotoAndStop(AppShell::of(*this).visionMember.riderMode); });
}

}  // namespace bs

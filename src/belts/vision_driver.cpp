/*
 * Drives the Vision belt from login through henshin to the delete and shutdown calls, and answers
 * the buckle rack. Login taps step through a table of riders, and the name stored there later
 * selects the henshin row. The rack calls in when a buckle is inserted or activated, and the belt
 * then reads that buckle's sounds from the shell's `visionMember`, the record both share. The two
 * side buttons undo this: one removes the buckle, the other resets the belt as well. Sound chains
 * belong to the belt and run on captured copies.
 */
#include "belts/vision_driver.h"

#include <array>
#include <string_view>

#include "shell/app_shell.h"

namespace bs {

namespace {

// The rider each login tap before the henshin brings; any count past the third takes the last row.
struct LoginRow {
    std::string_view rider;
    // Shown from the tap itself; `ledAfterLogin` replaces it once the name and login sounds have
    // both ended.
    std::string_view ledAtTap;
    std::string_view nameSound;
    std::string_view ledAfterLogin;
    std::string_view loginLoop;
};
// The order is the tap order. "jyamato" reuses the LEDs and sounds of "gazer", so the two differ
// only from the henshin on, through `riderName`.
constexpr std::array<LoginRow, 4> kLogins = {{
    {"glare", "login", "visionGlareSound", "glareLoop", "visionGlareLoopSound"},
    {"gazer", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
    {"glareTwo", "login", "visionGlare2Sound", "glareLoop", "visionGlare2LoopSound"},
    {"jyamato", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
}};

struct HenshinRow {
    std::string_view rider;
    std::string_view led;
    // When true, the install sound plays first and the henshin call waits for its end; "jyamato"
    // goes straight to its call.
    bool installFirst;
    std::string_view henshinSound;
};
constexpr std::array<HenshinRow, 4> kHenshins = {{
    {"glare", "glareHenshin", true, "visionGlareHenshinSound"},
    {"gazer", "gazerHenshin", true, "visionGazerHenshinSound"},
    {"glareTwo", "glareHenshin", true, "visionGlare2HenshinSound"},
    {"jyamato", "gazerHenshin", false, "gazerJyamatoHenshinSound"},
}};

// A name without a row, the empty one included, gets the "glare" row, so the caller needs no
// failure path.
const HenshinRow& henshinRow(std::string_view rider)
{
    for (const HenshinRow& row : kHenshins)
        if (row.rider == rider)
            return row;
    return kHenshins.front();
}

}  // namespace

AppShell& VisionDriver::shell() const { return AppShell::of(*this); }

SoundList visionSoundList()
{
    SoundList list{"the Vision Driver",
                   {"visionDriverSound", "visionLoginSound", "visionInstallSound", "visionHackSound",
                    "visionDeleteSound", "visionShutdowSound", "visionUpgradeSound", "visionUpgradeLoopSound",
                    "visionHackRemoteControlSound", "visionHackRemoteLoopSound", "visionBuckleOutSound",
                    "visionOutSound"}};
    // Login and henshin sounds come from the tables, so a new rider row is covered without
    // touching the fixed names above.
    for (const LoginRow& row : kLogins)
        list.add({row.nameSound, row.loginLoop});
    for (const HenshinRow& row : kHenshins)
        list.add({row.henshinSound});
    return list;
}

void VisionDriver::setup()
{
    at("ledVision").gotoAndStop("none");
    at("scan").gotoAndStop("none");
    AppShell& app = shell();
    m_sounds = app.soundSet(visionSoundList());
    m_sounds["visionDriverSound"].play();

    // Starting the belt returns it to the state before any login, the same fields `outVision`
    // clears.
    numberLogin = 0;
    isReadylogin = false;
    riderName.clear();
    isHacking = isHenshin = isDelete = false;

    at("loginButtonOver").onTap([this] { loginTap(); });
    at("henshinButton").onTap([this] { henshinVision(); });
}

void VisionDriver::loginTap()
{
    at("loginButton").gotoAndPlay("active");
    AppShell& app = shell();
    if (isHenshin) {
        // After the henshin a login only hacks; the rider stays until the transform-out.
        isHacking = true;
        app.stopAllSounds();
        m_sounds["visionHackSound"].play();
        return;
    }
    ++numberLogin;
    app.stopAllSounds();
    // Taps 1, 2 and 3 give rows 0, 1 and 2; tap 4 gives row 3 and sets the counter back to 0, so
    // tap 5 is row 0 again. A count outside 1 to 3 also lands on row 3, which keeps the index
    // inside the table.
    const std::size_t rowIndex = numberLogin >= 1 && numberLogin <= 3 ? numberLogin - 1 : 3;
    const LoginRow& row = kLogins[rowIndex];
    riderName = row.rider;
    at("ledVision").gotoAndPlay(row.ledAtTap);
    Sound loginLoop = m_sounds[row.loginLoop];
    // The name, the login sound and the loop run in that order. The row is captured by value, and
    // its string views point to literals, so it stays valid until the last step.
    m_sounds[row.nameSound].play().then(*this, [this, row, loginLoop] {
        m_sounds["visionLoginSound"].play().then(*this, [this, row, loginLoop] {
            at("ledVision").gotoAndPlay(row.ledAfterLogin);
            loginLoop.loop();
        });
    });
    if (rowIndex == 3)
        numberLogin = 0;  // the next login is "glare" again
    // Set at the tap, not at the end of the chain, so the henshin button already works while the
    // login calls are playing.
    isReadylogin = true;
}

void VisionDriver::henshinVision()
{
    // Without a login the press does nothing at all: no scan animation, and running sounds go on.
    if (!isReadylogin)
        return;
    shell().stopAllSounds();
    at("scan").gotoAndPlay("active");
    if (!isHenshin) {
        isHenshin = true;
        shell().at("displayVisionHenshin").gotoAndStop("remove");
        const HenshinRow& row = henshinRow(riderName);
        at("ledVision").gotoAndPlay(row.led);
        Sound call = m_sounds[row.henshinSound];
        if (row.installFirst)
            m_sounds["visionInstallSound"].play().then(*this, [call] { call.play(); });
        else
            call.play();
    } else if (!isDelete) {
        m_sounds["visionDeleteSound"].play();
        isDelete = true;
    } else {
        m_sounds["visionShutdowSound"].play();
        isDelete = false;
    }
}

void VisionDriver::playLoopSound()
{
    // The loop is chosen now: a standby begun before hack mode keeps the upgrade loop.
    Sound loop = isHacking ? m_sounds["visionHackRemoteLoopSound"] : m_sounds["visionUpgradeLoopSound"];
    shell().visionMember.remoteSetSound.play().then(*this, [loop] { loop.loop(); });
}

// Outside hack mode one upgrade sound is the whole answer. In hack mode the remote control call
// leads into the buckle's own sounds.
void VisionDriver::playUpgradeAndRemoteSound()
{
    if (!isHacking) {
        m_sounds["visionUpgradeSound"].play();
        return;
    }
    // The buckle whose activation this is: its sounds are taken now.
    const VisionMember& v = shell().visionMember;
    Sound remote = v.remoteSound, special = v.specialSound, active = v.activeSound;
    // The copies matter because the chain outlasts this call, and taking the buckle out clears the
    // record in the meantime.
    m_sounds["visionHackRemoteControlSound"].play().then(*this, [this, remote, special, active] {
        remote.play().then(*this, [this, special, active] {
            // Not every buckle has a special sound; without one the active sound follows the
            // remote sound directly.
            if (special)
                special.play().then(*this, [active] { active.play(); });
            else
                active.play();
        });
    });
}

// Clears the belt's state and LED but leaves the buckle and the shell's record to the caller.
void VisionDriver::outVision()
{
    shell().stopAllSounds();
    numberLogin = 0;
    isReadylogin = false;
    riderName.clear();
    isHacking = isHenshin = isDelete = false;
    at("ledVision").gotoAndStop("none");
}

void VisionBuckleDisplay::setup()
{
    onLabel("none", [this] {
        stop();
        at("activeButton").onTap([this] { AppShell::of(*this).at("areaMenuList").gotoAndStop("active"); });
    });
    onLabel("remove", [this] {
        // Fetched on reaching "remove", so the sound is ready in the member when the button is
        // tapped.
        m_outSound = AppShell::of(*this).soundSet(visionSoundList())["visionBuckleOutSound"];
        at("removeButton").onTap([this] {
            AppShell& app = AppShell::of(*this);
            app.at({"areaVisionDriver", "areaBuckle"}).gotoAndStop("none");
            app.clearMemberVision();
            // Has to come before the out sound, which it would otherwise cut.
            app.stopAllSounds();
            m_outSound.play();
            gotoAndStop("none");
        });
    });
}

void VisionHenshinDisplay::setup()
{
    onLabel("none", [this] { stop(); });
    onLabel("remove", [this] {
        m_outSound = AppShell::of(*this).soundSet(visionSoundList())["visionOutSound"];
        at("removeButton").onTap([this] {
            AppShell& app = AppShell::of(*this);
            VisionDriver* vision = &app.atAs<VisionDriver>("areaVisionDriver");
            vision->at("areaBuckle").gotoAndStop("none");
            app.clearMemberVision();
            // `outVision` stops all sounds, so the out sound may start only after it.
            vision->outVision();
            // The buckle has gone with the reset, so its own button returns to opening the menu.
            app.at("displayVisionBuckle").gotoAndStop("none");
            m_outSound.play();
            gotoAndStop("none");
        });
    });
}

}  // namespace bs

#include "belts/vision_driver.h"

#include <array>
#include <string_view>

#include "shell/app_shell.h"

namespace bs {

namespace {

// The rider each login tap before the henshin brings; any count past the third takes the last row.
struct LoginRow {
    std::string_view rider;
    std::string_view ledAtTap;
    std::string_view nameSound;
    std::string_view ledAfterLogin;
    std::string_view loginLoop;
};
constexpr std::array<LoginRow, 4> kLogins = {{
    {"glare", "login", "visionGlareSound", "glareLoop", "visionGlareLoopSound"},
    {"gazer", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
    {"glareTwo", "login", "visionGlare2Sound", "glareLoop", "visionGlare2LoopSound"},
    {"jyamato", "gazerLogin", "visionGazerSound", "gazerLoop", "visionGazerLoopSound"},
}};

struct HenshinRow {
    std::string_view rider;
    std::string_view led;
    bool installFirst;
    std::string_view henshinSound;
};
constexpr std::array<HenshinRow, 4> kHenshins = {{
    {"glare", "glareHenshin", true, "visionGlareHenshinSound"},
    {"gazer", "gazerHenshin", true, "visionGazerHenshinSound"},
    {"glareTwo", "glareHenshin", true, "visionGlare2HenshinSound"},
    {"jyamato", "gazerHenshin", false, "gazerJyamatoHenshinSound"},
}};

const HenshinRow& henshinRow(std::string_view rider)
{
    for (const HenshinRow& row : kHenshins)
        if (row.rider == rider)
            return row;
    return kHenshins.front();
}

}  // namespace

AppShell& VisionDriver::shell() const { return AppShell::of(*this); }

const Sound& VisionDriver::sound(const char* name) const { return m_riderSounds.at(name); }

void VisionDriver::setup()
{
    at("ledVision").gotoAndStop("none");
    at("scan").gotoAndStop("none");
    AppShell& app = shell();
    m_driverSound = app.commonSound("visionDriverSound");
    m_driverSound.play();
    m_loginSound = app.commonSound("visionLoginSound");
    m_installSound = app.commonSound("visionInstallSound");
    m_hackSound = app.commonSound("visionHackSound");
    m_deleteSound = app.commonSound("visionDeleteSound");
    m_shutdownSound = app.commonSound("visionShutdowSound");
    m_upgradeSound = app.commonSound("visionUpgradeSound");
    m_upgradeLoopSound = app.commonSound("visionUpgradeLoopSound");
    m_hackRemoteControlSound = app.commonSound("visionHackRemoteControlSound");
    m_hackRemoteLoopSound = app.commonSound("visionHackRemoteLoopSound");
    m_riderSounds.clear();
    for (const LoginRow& row : kLogins) {
        m_riderSounds.try_emplace(std::string(row.nameSound), app.commonSound(row.nameSound));
        m_riderSounds.try_emplace(std::string(row.loginLoop), app.commonSound(row.loginLoop));
    }
    for (const HenshinRow& row : kHenshins)
        m_riderSounds.try_emplace(std::string(row.henshinSound), app.commonSound(row.henshinSound));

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
        m_hackSound.play();
        return;
    }
    ++numberLogin;
    app.stopAllSounds();
    const std::size_t rowIndex = numberLogin >= 1 && numberLogin <= 3 ? numberLogin - 1 : 3;
    const LoginRow& row = kLogins[rowIndex];
    riderName = row.rider;
    at("ledVision").gotoAndPlay(row.ledAtTap);
    Sound loginLoop = m_riderSounds.at(std::string(row.loginLoop));
    m_riderSounds.at(std::string(row.nameSound)).play().then(*this, [this, row, loginLoop] {
        m_loginSound.play().then(*this, [this, row, loginLoop] {
            at("ledVision").gotoAndPlay(row.ledAfterLogin);
            loginLoop.loop();
        });
    });
    if (rowIndex == 3)
        numberLogin = 0;  // the next login is "glare" again
    isReadylogin = true;
}

void VisionDriver::henshinVision()
{
    if (!isReadylogin)
        return;
    shell().stopAllSounds();
    at("scan").gotoAndPlay("active");
    if (!isHenshin) {
        isHenshin = true;
        shell().at("displayVisionHenshin").gotoAndStop("remove");
        const HenshinRow& row = henshinRow(riderName);
        at("ledVision").gotoAndPlay(row.led);
        Sound call = m_riderSounds.at(std::string(row.henshinSound));
        if (row.installFirst)
            m_installSound.play().then(*this, [call] { call.play(); });
        else
            call.play();
    } else if (!isDelete) {
        m_deleteSound.play();
        isDelete = true;
    } else {
        m_shutdownSound.play();
        isDelete = false;
    }
}

void VisionDriver::playLoopSound()
{
    // The loop is chosen now: a standby begun before hack mode keeps the upgrade loop.
    Sound loop = isHacking ? m_hackRemoteLoopSound : m_upgradeLoopSound;
    shell().visionMember.remoteSetSound.play().then(*this, [loop] { loop.loop(); });
}

void VisionDriver::playUpgradeAndRemoteSound()
{
    if (!isHacking) {
        m_upgradeSound.play();
        return;
    }
    // The buckle whose activation this is: its sounds are taken now.
    const VisionMember& v = shell().visionMember;
    Sound remote = v.remoteSound, special = v.specialSound, active = v.activeSound;
    m_hackRemoteControlSound.play().then(*this, [this, remote, special, active] {
        remote.play().then(*this, [this, special, active] {
            if (special)
                special.play().then(*this, [active] { active.play(); });
            else
                active.play();
        });
    });
}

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
        m_outSound = AppShell::of(*this).commonSound("visionBuckleOutSound");
        at("removeButton").onTap([this] {
            AppShell& app = AppShell::of(*this);
            app.at({"areaVisionDriver", "areaBuckle"}).gotoAndStop("none");
            app.clearMemberVision();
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
        m_outSound = AppShell::of(*this).commonSound("visionOutSound");
        at("removeButton").onTap([this] {
            AppShell& app = AppShell::of(*this);
            auto* vision = dynamic_cast<VisionDriver*>(&app.at("areaVisionDriver"));
            if (!vision)
                throw MissingClip("areaVisionDriver is no Vision Driver");
            vision->at("areaBuckle").gotoAndStop("none");
            app.clearMemberVision();
            vision->outVision();
            app.at("displayVisionBuckle").gotoAndStop("none");
            m_outSound.play();
            gotoAndStop("none");
        });
    });
}

}  // namespace bs

/*
 * Runs a sword whose attacks build up the charge of an attached cannon. Attacks count only while
 * the cannon is shown, and the third makes the light ready; the cannon button then takes two
 * presses, one to charge and one to hand the cannon to the belt through the shell. That move
 * resets the count and both ready flags, so the next cannon starts from zero. The raise arms a
 * finisher that stands apart from this count.
 */
#include "weapons/raising_sword.h"

#include "shell/app_shell.h"

namespace bs {

SoundList raisingSwordSoundList()
{
    return {"the raising sword",
            {
                "raisingSwordSound", "raisingSwordAttackASound", "raisingSwordAttackBSound",
                "raising_sword_fullcharge_start", "raisingSwordFullChargeSound",
                "raisingSwordFullChargeLoopSound", "raiseChargeSound", "commandCannonLoopSound",
                "tacticalRaisingSound", "buckleOutSound"}};
}

namespace {

// The name alone is not enough: the jet must also be marked as in the driver. Callers try the
// slots both ways round, since either side may hold it.
bool jetAloneInBelt(const BuckleSlot& jet, const BuckleSlot& other)
{
    return jet.name == "jet" && jet.indriver && other.name.empty();
}

}  // namespace

void RaisingCannon::setup() { at("activeButton").gotoAndStop("none"); }

void RaisingWeapon::setup()
{
    // Hidden before loadCannonBuckle runs below, because that method can only show the cannon.
    at("cannon").setVisible(false);
    raisingNumberAttack = 0;
    isReadyCharge = false;
    isReadyLight = false;
    isRaiseFinish = false;
    makeSounds(raisingSwordSoundList());
    sound("raisingSwordSound").play();
    bindTap("activeButtonOver", [this] { attackTap(); });
    loadCannonBuckle();
    bindTap("raiseButton", [this] { raiseTap(); });
    at({"cannon", "activeButton"}).onTap([this] { cannonTap(); });
}

bool RaisingWeapon::cannonShown() const { return at("cannon").visible(); }

void RaisingWeapon::loadCannonBuckle()
{
    const DesireMember& m = shell().desireMember;
    if (jetAloneInBelt(m.buckleLeft, m.buckleRight) || jetAloneInBelt(m.buckleRight, m.buckleLeft))
        at("cannon").setVisible(true);
}

void RaisingWeapon::attackTap()
{
    playPart("activeButton", "active");
    // Once the light is ready, replaying "active" would replace its "ready" look.
    if (!isReadyLight)
        playPart("light", "active");
    if (isRaiseFinish) {
        // The tactical raising is not an A attack: nothing is counted.
        stopEverySound();
        sound("tacticalRaisingSound").play();
        isRaiseFinish = false;
        return;
    }
    if (!cannonShown()) {
        sound("raisingSwordAttackBSound").play();
        return;
    }
    ++raisingNumberAttack;
    sound("raisingSwordAttackASound").play();
    // Attacks 1 and 2 only count; the third plays the full-charge start over its own attack sound.
    // From the fourth on isReadyLight blocks a repeat.
    if (raisingNumberAttack >= kAttacksForLight && !isReadyLight) {
        sound("raising_sword_fullcharge_start").play();
        playPart("light", "ready");
        isReadyLight = true;
    }
}

void RaisingWeapon::raiseTap()
{
    playPart("raiseButton", "active");
    // A press while the finisher is armed moves the button only, so no second charge call or loop
    // is started.
    if (isRaiseFinish)
        return;
    isRaiseFinish = true;
    sound("raiseChargeSound").play().then(*this, [this] { sound("commandCannonLoopSound").loop(); });
}

void RaisingWeapon::cannonTap()
{
    if (isReadyCharge) {
        moveCannon();
        return;
    }
    if (raisingNumberAttack < kAttacksForLight)
        return;
    at({"cannon", "activeButton"}).gotoAndPlay("active");
    // Set at the press rather than when the call ends, so a second press can move the cannon while
    // the call still sounds. isReadyLight stays true, which keeps later attacks from lighting the
    // light again before the move.
    isReadyCharge = true;
    showPart("light", "none");
    sound("raisingSwordFullChargeSound").play().then(*this, [this] {
        sound("raisingSwordFullChargeLoopSound").loop();
    });
}

// The cannon leaves the sword for the slot opposite the jet, replacing whatever that slot held,
// and stands on that slot's rack beside the belt; the belt then starts its henshin afresh.
void RaisingWeapon::moveCannon()
{
    at("cannon").setVisible(false);
    isReadyCharge = false;
    isReadyLight = false;
    sound("buckleOutSound").play();
    raisingNumberAttack = 0;
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    m.isHenshin = false;
    bool filled = false;
    // The flag and the rack go together: a jet on the left passes false and uses the right rack, a
    // jet on the right passes true and uses the left one.
    if (m.buckleLeft.name == "jet") {
        filled = app.findInArray("cannon", false);
        app.at({"areaDesireDriver", "buckleListRight"}).gotoAndStop("cannon");
    } else if (m.buckleRight.name == "jet") {
        filled = app.findInArray("cannon", true);
        app.at({"areaDesireDriver", "buckleListLeft"}).gotoAndStop("cannon");
    }
    if (!filled)
        stopEverySound();  // the jet has gone: nothing takes the cannon, and every sound ends
    app.setArrowForSelectBuckleLeftAndRight();
}

}  // namespace bs

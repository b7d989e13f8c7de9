/*
 * Runs the laser belt as a state machine over a table of cards. A slot tap inserts the picked
 * card, the main button transforms, lever pulls are counted, and raiseMode turns the count into a
 * mode that the next main button tap spends. Handlers stop all sounds and then start a chain whose
 * later steps wait for a sound to play out, so a new tap also cuts the steps still pending. The
 * mode window is told nothing; it reads the belt's flags.
 */
#include "belts/laser_driver.h"

#include <stdexcept>

#include "shell/app_shell.h"

namespace bs {

// The four plain cards share the "ziin" initialize call and standby loop.
const std::array<LaserCardRow, 6> kLaserCards = {{
    {"ziin", "menuItemZiin", "active", "ziinSetSound", "ziinInitializeSound", "ziinLoopSound", "laserOnSound",
     "ziinHenshinSound", false},
    {"beroba", "menuItemBeroba", "activeBeroba", "berobaSetSound", "ziinInitializeSound", "ziinLoopSound",
     "laserOnSound", "berobaHenshinSound", false},
    {"kekera", "menuItemKekera", "activeKekera", "kekeraSetSound", "ziinInitializeSound", "ziinLoopSound",
     "laserOnSound", "kekeraHenshinSound", false},
    {"kyuun", "menuItemKyuun", "activeKyuun", "kyuunSetSound", "ziinInitializeSound", "ziinLoopSound",
     "laserOnSound", "kyuunHenshinSound", false},
    {"premiumBeroba", "menuItemBerobaPremium", "activeBeroba", "premiumBerobaSetSound", "premiumInitializeSound",
     "premiumLoopSetSound", "premiumLazerOnSound", "premiumBerobaHenshinSound", true},
    {"premiumKekera", "menuItemKekeraPremium", "activeKekera", "premiumKekeraSetSound", "premiumInitializeSound",
     "premiumLoopSetSound", "premiumLazerOnSound", "premiumKekeraHenshinSound", true},
}};

namespace {

constexpr LaserFinisherRow kPlainFinisher = {
    "laserRaiserFinishModeSound", "laserRaiserFinishModeLoopSound", "suportModeSound", "suportModeLoopSound",
    "laserRaiserVictorySound",    "laserRaiserChangeSound",
};
constexpr LaserFinisherRow kPremiumFinisher = {
    "premiumFinishSound",         "premiumFinishLoopSound",  "premiumCrashModeSound", "premiumCrashModeLoopSound",
    "premiumRaiserVictorySound",  "premiumRaiserCrashSound",
};

// The lever, the raiser and the card menu's take-out.
constexpr std::array<std::string_view, 3> kBeltSounds = {
    "laserRaiserLeverSound",
    "laserRaiserAttackSound",
    "laserOutSound",
};

}  // namespace

// The pointer leads into the static table, so callers may keep it. An unknown key, the empty one
// included, gives nullptr.
const LaserCardRow* laserCard(std::string_view key)
{
    for (const LaserCardRow& row : kLaserCards)
        if (row.key == key)
            return &row;
    return nullptr;
}

const LaserFinisherRow& laserFinisher(bool premium) { return premium ? kPremiumFinisher : kPlainFinisher; }

LaserDriver& laserBelt(AppShell& app)
{
    return app.atAs<LaserDriver>("laserDriver");
}

// ---- the belt

AppShell& LaserDriver::shell() const { return AppShell::of(*this); }

// Looked up anew on each call, so a pick made while a card is in shows here at once. The throw
// guards against a key written straight into the public field, since setItemCardName checks its
// own.
const LaserCardRow& LaserDriver::card() const
{
    const LaserCardRow* row = laserCard(itemCardName);
    if (!row)
        throw std::invalid_argument("the laser belt has no card " + itemCardName);
    return *row;
}

// A call added to a table row is picked up here by itself; one named directly in the belt's code
// must go into kBeltSounds. Shared names are handed over repeatedly: "ziinLoopSound" comes from
// four card rows.
SoundList laserSoundList()
{
    SoundList list{"the laser belt", {"laserSound"}};
    list.names.insert(list.names.end(), kBeltSounds.begin(), kBeltSounds.end());
    for (const LaserCardRow& row : kLaserCards)
        list.add({row.setCall, row.initializeCall, row.standbyLoop, row.onCall, row.henshinCall});
    for (const LaserFinisherRow* row : {&kPlainFinisher, &kPremiumFinisher})
        list.add({row->finishCall, row->finishLoop, row->supportCall, row->supportLoop, row->victoryCall,
                  row->changeCall});
    return list;
}

const Sound& LaserDriver::sound(std::string_view name) const { return m_sounds[name]; }

void LaserDriver::setup()
{
    clearAllCard();
    at("led").gotoAndStop("none");

    AppShell& app = shell();
    // Has to come before the first sound(), which looks names up in this set.
    m_sounds = app.soundSet(laserSoundList());
    sound("laserSound").play();  // the equip sound

    resetAllData();

    at("leverButton").onTap([this] { leverTap(); });
    at("butonOver").onTap([this] { mainButtonTap(); });
    at("areaCard").onTap([this] { cardSlotTap(); });
}

// Resets fields only and touches no clip, so removeCard pairs it with clearAllCard. With the key
// back at "ziin", a slot tap without a pick inserts that card.
void LaserDriver::resetAllData()
{
    itemCardName = "ziin";
    isItemIndriver = false;
    isPremium = false;
    isHenshin = false;
    numberMode = 0;
    isFinishMode = false;
    isSupportMode = false;
}

void LaserDriver::clearAllCard()
{
    Clip& slot = at("areaCard");
    for (const LaserCardRow& row : kLaserCards)
        slot.at(row.key).gotoAndStop("none");
    at("led").gotoAndStop("none");
}

void LaserDriver::setItemCardName(std::string_view key)
{
    const LaserCardRow* row = laserCard(key);
    if (!row)
        throw std::invalid_argument("the laser belt has no card " + std::string(key));
    // Runs after the key check, so a bad key leaves the belt as it was. It also darkens the LED.
    clearAllCard();
    itemCardName = std::string(row->key);
    at({"areaCard", row->key}).gotoAndStop("ready");
}

void LaserDriver::cardSlotTap()
{
    // Returns before the sounds are stopped, so tapping an inserted card leaves its standby loop
    // playing.
    if (isItemIndriver || isHenshin)
        return;
    const LaserCardRow& row = card();
    shell().stopAllSounds();
    isItemIndriver = true;
    // Fixed at insertion: with "ziin" in, picking "premiumKekera" changes the henshin call and LED
    // look, but the finishers still come from the plain row.
    isPremium = row.premium;
    at({"areaCard", row.key}).gotoAndPlay("active");
    at("led").gotoAndPlay(row.ledLabel);
    // Copies, because the chain runs after this function has returned. They also keep the inserted
    // card's calls if another card is picked meanwhile.
    Sound initialize = sound(row.initializeCall);
    Sound standby = sound(row.standbyLoop);
    sound(row.setCall).play().then(*this, [this, initialize, standby] {
        initialize.play().then(*this, [standby] { standby.loop(); });
    });
}

void LaserDriver::mainButtonTap()
{
    shell().stopAllSounds();
    at("button").gotoAndPlay("active");
    const LaserFinisherRow& finisher = laserFinisher(isPremium);
    auto ledOff = [this] { at("led").gotoAndStop("none"); };
    // Tested first because a raised mode implies isHenshin. The last branch therefore serves both
    // an empty belt and a transformed one with no mode raised.
    if (isFinishMode || isSupportMode) {
        // Chosen before the flags below are cleared, as isFinishMode decides between the two
        // calls.
        const Sound& call = sound(isFinishMode ? finisher.victoryCall : finisher.changeCall);
        numberMode = 0;
        isFinishMode = false;
        isSupportMode = false;
        call.play().then(*this, ledOff);
    } else if (isItemIndriver && !isHenshin) {
        const LaserCardRow& row = card();
        // Set before the calls play, so a lever pull during them already counts, and a second tap
        // gets the attack sound.
        isHenshin = true;
        Sound henshin = sound(row.henshinCall);
        sound(row.onCall).play().then(*this, [this, henshin, ledOff] { henshin.play().then(*this, ledOff); });
    } else {
        sound("laserRaiserAttackSound").play();
    }
}

void LaserDriver::leverTap()
{
    // Every pull cuts what sounds, the standby loop before the henshin included.
    shell().stopAllSounds();
    at("leverButton").gotoAndPlay("active");
    if (!isHenshin)
        return;
    ++numberMode;
    at("led").gotoAndPlay(card().ledLabel);
    // The old mode ends with the pull, not with the lever sound, so a main button tap in between
    // plays no finisher.
    isFinishMode = false;
    isSupportMode = false;
    // The mode is raised only when the lever sound plays out, so a later pull cuts it and
    // counts on from here.
    sound("laserRaiserLeverSound").play().then(*this, [this] { raiseMode(); });
}

void LaserDriver::raiseMode()
{
    const LaserFinisherRow& finisher = laserFinisher(isPremium);
    // One pull that plays out gives 1 and finish mode; a second pull during the lever sound cuts
    // the first and gives 2, support mode.
    const bool finish = numberMode <= 1;
    (finish ? isFinishMode : isSupportMode) = true;
    lookChanged();  // the mode window lights, with no frame of its own to show it
    Sound loop = sound(finish ? finisher.finishLoop : finisher.supportLoop);
    sound(finish ? finisher.finishCall : finisher.supportCall).play().then(*this, [this, loop] {
        // Cleared only once the mode call has played out: a pull during the call counts on to 2,
        // while a pull during the loop starts again at 1.
        numberMode = 0;
        loop.loop();
    });
}

// ---- the mode window

const std::string& LaserModeLamp::shownLabel() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "none", finish = "finish", support = "support", crash = "crash";
    const auto* belt = dynamic_cast<const LaserDriver*>(parent());
    // The window stays dark when its direct parent is not the belt.
    if (!belt)
        return none;
    if (belt->isFinishMode)
        return finish;
    if (belt->isSupportMode)
        return belt->isPremium ? crash : support;
    return none;
}

// ---- the card slot

void LaserCardArea::setup()
{
    // Row keys double as clip names here, so a new card row needs a matching clip in the slot.
    for (const LaserCardRow& row : kLaserCards)
        at(row.key).gotoAndStop("none");
}

}  // namespace bs

#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

class AppShell;

// One card of the laser belt: its menu item, its LED look and its calls.
struct LaserCardRow {
    std::string_view key;  // also the instance name of its clip in `areaCard`
    std::string_view menuItem;
    std::string_view ledLabel;
    std::string_view setCall;
    std::string_view initializeCall;
    std::string_view standbyLoop;
    std::string_view onCall;
    std::string_view henshinCall;
    bool premium;
};
extern const std::array<LaserCardRow, 6> kLaserCards;
// The row of a card key, or nullptr.
const LaserCardRow* laserCard(std::string_view key);

// The mode calls and finishers, one row for plain cards and one for premium cards.
struct LaserFinisherRow {
    std::string_view finishCall;
    std::string_view finishLoop;
    std::string_view supportCall;  // crash mode on a premium card
    std::string_view supportLoop;
    std::string_view victoryCall;
    std::string_view changeCall;  // crash call on a premium card
};
const LaserFinisherRow& laserFinisher(bool premium);

// The laser belt `laserDriver`: a card goes into the slot `areaCard` (set call, initialize call,
// standby loop), the main button transforms, lever pulls raise finish mode (one pull) or
// support/crash mode (more), and the main button then plays that mode's finisher. All of its
// state is here; it shares no record with the other belts. Chain steps are owned by the belt,
// so leaving the screen drops what was pending.
class LaserDriver : public Clip {
public:
    std::string itemCardName = "ziin";
    bool isItemIndriver = false;
    bool isPremium = false;  // of the card inserted; a later pick leaves it
    bool isHenshin = false;
    int numberMode = 0;  // lever pulls toward the next mode
    bool isFinishMode = false;
    bool isSupportMode = false;

    // A card chosen in the card menu: shown "ready"; nothing else changes, also while a card is in.
    void setItemCardName(std::string_view card);
    void resetAllData();
    void clearAllCard();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    const LaserCardRow& card() const;
    const Sound& sound(std::string_view name) const;
    void cardSlotTap();
    void mainButtonTap();
    void leverTap();
    void raiseMode();

    SoundSet m_sounds;
};

// The mode window above the main button: lit with the mode the lever raised, dark otherwise.
// It shows the belt's state and is sent to no label, so it adds nothing to a trace.
class LaserModeLamp : public Clip {
public:
    const std::string& shownLabel() const override;
};

// The card slot `areaCard`: holds the six card clips, all hidden when it starts.
class LaserCardArea : public Clip {
protected:
    void setup() override;
};

// The card menu in the popup `areaMenuList` of the laser screen.
class LaserCardMenu : public Clip {
protected:
    void setup() override;

private:
    void pick(const LaserCardRow& row);
};

// The card button `displayCard`: opens the card menu at "none", takes the card out and resets
// the belt at "remove".
class CardDisplay : public Clip {
protected:
    void setup() override;

private:
    void removeCard();
    Sound m_outSound;
};

// The laser belt's reach from elsewhere on its screen.
LaserDriver& laserBelt(AppShell& app);

// The laser screen's sounds: the belt's own, its card and finisher tables', the card menu's.
SoundList laserSoundList();

void registerLaserClasses(ClipFactory& factory);

}  // namespace bs

#pragma once
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "desire/buckle_menu.h"
#include "desire/fanmade_ix_engine.h"
#include "desire/page_clip_wiring.h"
#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "shell/shared_state.h"

namespace bs {

class AppShell;
class BuckleListRightOver;
class DesireDriverArea;
class Boost9BuckleFace;

// What a page's buckle does beyond standing on the rack and going into the belt.
enum class RackPageKind {
    Plain,  // one `activeButton`: the plain press
    Magnum,
    Zombie,
    Ninja,
    Fantasy,
    Monster,
    Beat,
    Boost,
    BoostTwo,
    MarkIII,
    IX,
    Lazer,
    PlosionRage,
    Shinobi,
    Jyamato,
    Feverslot,
    PoweredBuilder,
    Jet,
    Cannon,
    Bujin,
};

// Where the text in front of "Indriver" comes from when the buckle is pushed in.
enum class IndriverSource {
    Fixed,       // the page label: a page that also shows SP twins, whose keys are their own
    Name,        // the slot's `name`: a page that shows one key only
    OriginName,  // the slot's `originName`: the Mark III and IX pages, shared by variants
};

// One page of a Desire rack. Both racks show the same 64 pages (in a different timeline order,
// which the clip library holds).
struct RackPage {
    std::string_view label;
    std::string_view clip;  // the buckle clip; the Plosion Rage page shows two halves instead
    RackPageKind kind;
    IndriverSource source;
};

std::span<const RackPage> rackPages();
const RackPage* findRackPage(std::string_view label);

// A Desire rack beside one buckle slot: shows the buckle named in its own slot record on the
// buckle's page, pushes it into the belt on the first tap, and wires its buttons to the belt.
// The left and the right rack are the same code bound to a side; each always serves its own
// slot record, also while the belt is turned.
class BuckleRack : public Clip, public BuckleMenuRack {
public:
    bool isRightRack() const { return m_isRight; }
    BuckleSlot& slot() const;
    BuckleSlot& otherSlot() const;

    // Fever page: the forced result, a fever item key the menu stores right after showing the
    // page; empty while the reel decides.
    std::string specialText;
    void setSpecialText(std::string_view itemKey) override;

    // Powered Builder page, set again on each entry to it.
    bool isAttachSound = false;  // the item was (or is about to be) attached while transformed
    std::string itemGigantName;  // the item held, "" for none
    int itemSetNumber = 0;       // items attached on this visit, at most 3
    // Attaches a gigant item chosen on the menu's gigant page; un-transforms the belt.
    void displayGigantItem(std::string_view item) override;

    // The Bujin pair's left half into the belt without a sound of its own (the pair's set sound
    // and standby loop come from the right half).
    void pushBujinToDriver();

protected:
    explicit BuckleRack(bool isRight) : m_isRight(isRight) {}
    void setup() override;

private:
    AppShell& shell() const;
    DesireDriverArea& belt() const;

    void enterPage(const RackPage& page);
    void wireControls(const RackPage& page, Clip& rb);
    void wireInsert(const RackPage& page, Clip& rb);

    // The page's insert handler (`magnumRBClickHandler`, `kuugaRBClickHandler`, ...): the
    // ordinary insert, with the lamp of the magnum and boost pages.
    void insertClickHandler(const RackPage& page, Clip& rb);
    // Inserts of their own.
    void lazerRBClickHandler(Clip& rb);
    void plosionrageRBClickHandler();
    void jyamatoRBClickHandler(Clip& rb);
    void poweredBuilderRBClickHandler(Clip& rb);
    void bujinRBClickHandler(Clip& rb);

    bool insertRefused() const;
    void stopForInsert(const RackPage& page);
    std::string indriverLabel(const RackPage& page) const;

    // Presses of the ordinary pages.
    void plainPress(Clip& button);
    void zombiePress(Clip& rb);
    void ninjaPress(Clip& rb);
    void fantasyPress(Clip& rb);
    void monsterPress(Clip& rb);
    void magnumPress(Clip& rb);
    void magnumRotate(Clip& rb);

    bool m_isRight;
    // The buckle clip wired by the last page set-up, to tell a fresh clip from one kept when
    // the rack comes back from that page's in-driver frame.
    PageClipWiring m_wired;

    // Page sounds of the special inserts, looked up on entering their page.
    Sound m_lazerNoneItemSetSound;
    Sound m_poweredBuilderSetSound;
    Sound m_poweredBuilderSetCreationSound;
    Sound m_poweredBuilderLoopSound;
    Sound m_poweredBuilderLoopCreationSound;
    Sound m_poweredBuilderInsertItemSound;
    Sound m_poweredBuilderHybridSound;
    Sound m_poweredBuilderAlmightySound;
    std::map<std::string, Sound, std::less<>> m_gigantAttachSounds;  // by item key
    void enterPoweredBuilder(Clip& rb);

    // ---- Boost, Mark III and IX pages and the fan-made IX engines (buckle_rack_boost.cpp) ----
public:
    // The fan-made IX engines, one per IX family, reset on entering their page.
    FanmadeIxEngine boost9Fanmade{FanmadeIxFamily::Boost9};
    FanmadeIxEngine boostX9Fanmade{FanmadeIxFamily::BoostX9};
    FanmadeIxEngine boostGold9Fanmade{FanmadeIxFamily::BoostGold9};
    // The "boost9" page's second active sound: looked up on entry, the SP call after a press
    // with "boost9sp" in the slot.
    Sound boost9Active2Sound;

    // One IX press under the fan-made rule, on this rack's engine of each family.
    void henshinSound9Fanmade(const Sound& activeSoundSpecial);
    void henshinSoundX9Fanmade(const Sound& activeSoundSpecial);
    void henshinSoundGold9Fanmade(const Sound& activeSoundSpecial);
    void stopAllSoundBoost9();
    void stopAllSoundCross9();
    void stopAllSoundDoom9();

private:
    // Page set-up of the boost-family pages: sounds, engine reset and the buttons.
    void enterBoostFamilyPage(const RackPage& page, Clip& rb);
    void boostPress(Clip& rb);
    void boostTwoPress(Clip& rb);
    void markIIIPress(Clip& rb);
    void markIIISummon(const RackPage& page, Clip& rb);
    void ixPress(const RackPage& page, Boost9BuckleFace& rb);
    Sound m_boostActive2Sound;  // the boost, boost2 and Mark III pages' second active sound

    // ---- Powered Builder lever and item buttons; beat phrases; shinobi, jyamato, jet and
    // cannon buttons. Fields are set again on each entry to their page.
public:
    bool isCloseLever = true;  // the lever is closed, so its next tap opens it
    Sound soundItem;           // the item call chosen by the last henshin
    Sound gigantFinishSound;   // the finish call chosen by the last finish; kept across visits
    // The item buttons: open the gigant menu for this rack, or take the held item out.
    void openMenuGigantItem();
    void playHenshinSoundPoweredBuild();
    void playHenshinAttachSoundPoweredBuild();
    void playFinishSoundPoweredBuild();

    int numberSpecial = 1;  // beat: the next phrase, 1 Do, 2 Mi, 3 Re
    // The beat phrase player: the phrase, then its loop, each after a stop of every sound.
    void playLoopSound(Sound sound, Sound loop);

    int numberShinobiFinish = 0;  // shinobi presses since the last finish call

private:
    void wireSpecialButtons(const RackPage& page, Clip& rb);
    void wirePoweredBuilder(Clip& rb);
    void wireBeat(Clip& rb);
    void poweredBuilderLeverTap(Clip& rb);
    void takeOutGigantItem();
    void beatSpecialTap();
    void shinobiPress(Clip& rb);
    void jyamatoPress(Clip& rb);
    void jetPress(Clip& rb);
    void cannonPress(Clip& rb);
    void cannonLock(Clip& rb);
    BuckleListRightOver& rightOverRack() const;  // the Bujin pair's right half

    Sound m_poweredBuilderLeverSound;
    Sound m_poweredBuilderCloseSound;
    Sound m_poweredBuilderOutItemSound;
    Sound m_poweredBuilderHenshinSound;
    Sound m_poweredBuilderGigantStrikeSound;
    Sound m_poweredBuilderLoopFinishSound;
    Sound m_poweredBuilderAlmightyHenshinSound;
    Sound m_poweredBuilderFinishSound;
    Sound m_poweredBuilderVictorySound;
    struct GigantItemCalls {
        Sound henshin;
        Sound deploy;  // the henshin call beside a boost buckle
    };
    std::map<std::string, GigantItemCalls, std::less<>> m_gigantHenshinSounds;  // by item key
    struct BeatPhrase {
        Sound phrase;
        Sound loop;
    };
    std::array<BeatPhrase, 3> m_beatPhrases;  // Do, Mi, Re
    Sound m_shinobiStrikeSound;
    Sound m_shinobiVictorySound;
    Sound m_commandCannonButtonSound;
    Sound m_commandCannonLockOnSound;
    Sound m_commandCannonButtonLoopSound;

    // --- Lazer, Plosion Rage and fever slot pages ---
public:
    // Fever page: the reel's current result ("" before any) and its counter, 1 at rest. Both
    // are set again on each entry to the page.
    struct FeverData {
        std::string name;
    };
    FeverData feverData;
    int numberFever = 1;
    // The calls of the last fever henshin on this rack; a spin that settles on no result
    // replays them.
    Sound soundName;
    Sound soundHenshin;

    // Plosion Rage: binds the joined face's two buttons (once per insert) to the press.
    void runPlosionRageHandleClick();
    void commonPlosionRage();
    // The fever henshin of the current result: its name call, then its henshin call.
    void playFeverHenshinSound();
    bool feverReelTurning() const { return m_feverHeld; }

private:
    void enterLazer(Clip& rb);
    void lazerLever(Clip& rb);
    void lazerPress(Clip& rb);
    Sound m_laserRaiserLeverSound;
    Sound m_lazerFinishModeSound;
    Sound m_lazerFinishModeLoopSound;
    Sound m_lazerBoostVictorySound;

    void enterFeverslot(Clip& rb);
    void onButtonDown();      // the lever pressed: the reel starts turning
    void onButtonUp();        // the lever released over itself: the reel settles
    void handleButtonHold();  // one reel step per displayed frame
    void scheduleFeverTick();
    void stopFeverTick();
    Clip* feverClip() const;  // the fever buckle of this visit, nullptr once it is gone
    Sound m_feverslotLeverSound;
    Sound m_feverslotLeverLoopSound;
    Sound m_feverslotSelectedSound;
    Sound m_feverslotVictorySound;
    bool m_feverHeld = false;
    TimerHandle m_feverTick;
    Clip* m_feverClip = nullptr;
    std::weak_ptr<void> m_feverClipLife;
};

// The rack beside the left slot (`buckleListLeft`), bound to `desireMember.buckleLeft`.
class buckleLeft final : public BuckleRack {
public:
    buckleLeft() : BuckleRack(false) {}
};

// The rack beside the right slot (`buckleListRight`), bound to `desireMember.buckleRight`.
class buckleRight final : public BuckleRack {
public:
    buckleRight() : BuckleRack(true) {}
};

void registerDesireRackClasses(ClipFactory& factory);

}  // namespace bs

#pragma once
#include <span>
#include <string>
#include <string_view>

#include "desire/buckle_menu.h"
#include "desire/buckle_rack_beat.h"
#include "desire/buckle_rack_boost.h"
#include "desire/buckle_rack_builder.h"
#include "desire/buckle_rack_buttons.h"
#include "desire/buckle_rack_fever.h"
#include "desire/buckle_rack_lazer.h"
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
//
// The code of each page family is a file of its own, with the family's state beside it
// (buckle_rack_<family>.h/.cpp): boost (boost, Mark III and IX pages, fan-made engines),
// builder (Powered Builder), fever, lazer, beat, buttons (shinobi, jyamato, jet and cannon),
// inserts (the inserts of their own), plosionrage. This file holds the ordinary pages.
class BuckleRack : public Clip, public BuckleMenuRack {
public:
    bool isRightRack() const { return m_isRight; }
    BuckleSlot& slot() const;
    BuckleSlot& otherSlot() const;

    // What the buckle menu hands over: the fever page's forced result (a fever item key,
    // stored right after the menu shows the page) and a gigant item for the Powered Builder,
    // which un-transforms the belt.
    void setSpecialText(std::string_view itemKey) override;
    void displayGigantItem(std::string_view item) override;

    // The Bujin pair's left half into the belt without a sound of its own (the pair's set sound
    // and standby loop come from the right half).
    void pushBujinToDriver();

    // The fan-made IX engines' stop operations, each on this rack's engine of its family.
    void stopAllSoundBoost9();
    void stopAllSoundCross9();
    void stopAllSoundDoom9();

    // Plosion Rage: binds the joined face's two buttons (once per insert) to the press.
    void runPlosionRageHandleClick();
    void commonPlosionRage();

    // The state of each page family, to read.
    const BoostPages& boostPages() const { return m_boost; }
    const PoweredBuilderPage& poweredBuilder() const { return m_builder; }
    const FeverPage& fever() const { return m_fever; }
    const BeatPage& beat() const { return m_beat; }
    const ShinobiPage& shinobi() const { return m_shinobi; }
    bool feverReelTurning() const { return m_fever.held; }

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
    bool insertRefused() const;
    void stopForInsert(const RackPage& page);
    // The opening of a special buckle's insert: refused, or every sound stopped, the rack on the
    // page's in-driver frame and the buckle's own handlers gone. Returns false when refused.
    bool beginSpecialInsert(Clip& rb, std::string_view pageLabel);
    std::string indriverLabel(const RackPage& page) const;

    // Presses of the ordinary pages.
    void plainPress(Clip& button);
    void zombiePress(Clip& rb);
    void ninjaPress(Clip& rb);
    void fantasyPress(Clip& rb);
    void monsterPress(Clip& rb);
    void magnumPress(Clip& rb);
    void magnumRotate(Clip& rb);

    // Boost, Mark III and IX pages (buckle_rack_boost.cpp).
    void enterBoostFamilyPage(const RackPage& page, Clip& rb);
    void boostPress(Clip& rb);
    void boostTwoPress(Clip& rb);
    void markIIIPress(Clip& rb);
    void markIIISummon(const RackPage& page, Clip& rb);
    void ixPress(const RackPage& page, Boost9BuckleFace& rb);
    // One IX press under the fan-made rule, on this rack's engine of each family.
    void henshinSound9Fanmade(const Sound& activeSoundSpecial);
    void henshinSoundX9Fanmade(const Sound& activeSoundSpecial);
    void henshinSoundGold9Fanmade(const Sound& activeSoundSpecial);

    // Powered Builder (buckle_rack_builder.cpp).
    void poweredBuilderRBClickHandler(Clip& rb);
    void enterPoweredBuilder(Clip& rb);
    void wirePoweredBuilder(Clip& rb);
    void poweredBuilderLeverTap(Clip& rb);
    void playHenshinSoundPoweredBuild();
    void playHenshinAttachSoundPoweredBuild();
    void playFinishSoundPoweredBuild();
    // The item buttons: open the gigant menu for this rack, or take the held item out.
    void openMenuGigantItem();
    void takeOutGigantItem();

    // Fever slot (buckle_rack_fever.cpp).
    void enterFeverslot(Clip& rb);
    void onButtonDown();      // the lever pressed: the reel starts turning
    void onButtonUp();        // the lever released over itself: the reel settles
    void handleButtonHold();  // one reel step per displayed frame
    void scheduleFeverTick();
    void stopFeverTick();
    Clip* feverClip() const;  // the fever buckle of this visit, nullptr once it is gone
    // The fever henshin of the current result: its name call, then its henshin call.
    void playFeverHenshinSound();

    // Lazer (buckle_rack_lazer.cpp).
    void enterLazer(Clip& rb);
    void lazerLever(Clip& rb);
    void lazerPress(Clip& rb);

    // Beat (buckle_rack_beat.cpp): the phrase player, the phrase then its loop, each after a
    // stop of every sound.
    void wireBeat(Clip& rb);
    void beatSpecialTap();
    void playLoopSound(Sound sound, Sound loop);

    // Shinobi, jyamato, jet and cannon buttons, and the wiring of every page whose buttons
    // answer on the rack (buckle_rack_buttons.cpp).
    void wireSpecialButtons(const RackPage& page, Clip& rb);
    void shinobiPress(Clip& rb);
    void jyamatoPress(Clip& rb);
    void jetPress(Clip& rb);
    void cannonPress(Clip& rb);
    void cannonLock(Clip& rb);

    // Inserts of their own (buckle_rack_inserts.cpp).
    void lazerRBClickHandler(Clip& rb);
    void plosionrageRBClickHandler();
    void jyamatoRBClickHandler(Clip& rb);
    void bujinRBClickHandler(Clip& rb);
    BuckleListRightOver& rightOverRack() const;  // the Bujin pair's right half

    bool m_isRight;
    // The buckle clip wired by the last page set-up, to tell a fresh clip from one kept when
    // the rack comes back from that page's in-driver frame.
    PageClipWiring m_wired;

    BoostPages m_boost;
    PoweredBuilderPage m_builder;
    FeverPage m_fever;
    LazerPage m_lazer;
    BeatPage m_beat;
    ShinobiPage m_shinobi;
    CannonPage m_cannon;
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

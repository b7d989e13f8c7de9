#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "shell/buckle_catalogue.h"
#include "shell/revolve_on.h"
#include "shell/shared_state.h"
#include "shell/shell_services.h"

namespace bs {

// The Desire screen's own sounds, new objects on every Desire entry.
struct DesireScreenSounds {
    Sound boostTwoAndLazerSound;  // the combination of a Boost Mark II and a Lazer
    Sound loopDesireSound;        // the standby loop of a buckle without its own
    Sound revoleOnSound;          // a turn with a buckle in a slot
    Sound revoleOnBlankSound;     // a turn with both slots empty
    Sound outRBSound;             // a buckle taken out by its selector
};

// The root of the display tree: a timeline whose frames are the app's screens. It owns the
// shared records, the catalogue and the sounds it made, and the slot operations every belt uses.
class AppShell : public Clip {
public:
    // Shared records.
    DesireMember desireMember;
    VisionMember visionMember;
    bool isCrackIdCore = false;

    // Catalogue, made once on the start screen, and the combination table, made per Desire entry.
    std::vector<BuckleEntry> BUCKLE;
    std::vector<BuckleMatch> BUCKLEMATCH;

    // The Desire screen's own sounds and the standby loops playing.
    const DesireScreenSounds& desireSounds() const { return m_desireSounds; }
    const std::vector<Channel>& soundLoopArray() const { return m_soundLoopArray; }

    // Sound registry: a new sound object for the asset registered as name + "Class", or none.
    Sound commonSound(std::string_view name) const;
    // A new sound object for each name on the list.
    SoundSet soundSet(const SoundList& list) const;
    void stopAllSounds();

    // Slot operations.
    bool isExistBuckle(std::string_view key) const;
    bool findInArray(std::string_view key, bool isLeft);
    void clearBuckleDataLeft();
    void clearBuckleDataRight();
    bool isAllFanmadeBoost9() const;
    Sound getSoundBestMatch() const;
    bool findMemberVision(std::string_view key);
    void clearMemberVision();
    void clearMemberZillion();

    // Standby loops and slot selectors.
    void playLoopSound(Sound setSound, bool isRight);
    void stopAllLoopSound();
    void setArrowForSelectBuckleLeftAndRight();
    bool removeAllBuckleSpecial();
    void selectBuckleLeftClick();
    void selectBuckleRightClick();

    // Revolve-on: the half-turn of the Desire belt in three steps, reset on every Desire entry.
    const RevolveOnState& revolveState() const { return m_revolve; }
    void resetRevolveOn();
    void revolveOnClick();
    void onLoopTimeComplete();
    void openMaskBoost3(bool isLeft);
    void openMaskBoost3Fanmade(bool isLeft);
    bool isRevolveOnTurning() const { return m_revolve.stepAttached; }

    // Tap marker and connectivity probe.
    void onClickStage(Point at);
    void removeClickScreenSymbol();
    void checkConnection();
    void onComplete();
    void onError();

    // Screens.
    void enterStartScreen();
    void enterDesireScreen();
    void enterVisionScreen();
    void enterZillionScreen();

    static AppShell& of(const Clip& clip) { return static_cast<AppShell&>(clip.root()); }

protected:
    void setup() override;

private:
    void startServices();
    void makeStartSounds();
    void makeDesireSounds();
    void selectorTap(bool leftSelector);
    void openBoost9(bool isLeft);
    void endRevolveTurn();

    DesireScreenSounds m_desireSounds;
    std::vector<Channel> m_soundLoopArray;  // standby loops started by playLoopSound
    SoundSet m_startSounds;        // one object per catalogue sound name, made on the start screen
    SoundSet m_combinationSounds;  // made anew on every Desire entry
    RevolveOnState m_revolve;
    ConnectivityProbe m_probe;

    // The tap markers shown, oldest first, each with the time it goes. All last as long, so
    // one timer waiting for the oldest serves them all, however quick the taps.
    struct ShownMarker {
        Millis until;
        Clip* clip;
        std::weak_ptr<void> life;
    };
    std::deque<ShownMarker> m_markers;
    TimerHandle m_markerTimer;
};

// The start screen's play button: an intro, then a loop from frame 84 to 123. Taps count once
// the intro has run.
class PlayButtonSplash : public Clip {
public:
    bool isReady() const { return m_isReady; }

protected:
    void setup() override;

private:
    bool m_isReady = false;
};

// The sounds the shell makes: the catalogue's, the combination table's, and its own.
SoundList catalogueSoundList();
SoundList combinationSoundList();
SoundList shellSoundList();

void registerShellClasses(ClipFactory& factory);

}  // namespace bs

#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "belts/vision_rack_special.h"
#include "desire/buckle_rack.h"
#include "platform/clip.h"
#include "platform/event_loop.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

// The beat phrases: Do, its loop, Mi, its loop, Re, its loop.
inline constexpr std::array<std::string_view, 6> kVisionBeatSounds = {
    "beatDoSound", "beatDoLoopSound", "beatMiSound", "beatMiLoopSound", "beatReSound", "beatReLoopSound"};

// The rack's sounds: its page table's active sounds and the special pages' calls.
SoundList visionRackSoundList();

class AppShell;
class VisionDriver;
class ZillionDriver;

// The one-slot rack `areaBuckle` of the Vision and the Zillion Driver: the same 64 pages as a
// Desire rack, serving `visionMember`. It plays no henshin of its own: an insert hands the
// sound to the belt's standby (or, for a few buckles, its activation) and a buckle's controls
// end in the belt's activation. "vision" in `henshinBelt` means the Vision Driver, anything else
// the Zillion Driver.
class buckleVision final : public Clip {
public:
    const VisionSpecialPages& specialPages() const { return m_special; }

    // The beat step player: the step's call, then its loop; each after a stop of every sound.
    void playLoopSound(Sound sound, Sound loop);
    // The fever lever: pressed, released over it, and the per-frame tick of the hold between.
    void onButtonDown();
    void onButtonUp();
    void handleButtonHold();
    // Wires the Plosion Rage face's press control once the buckle is in.
    void runPlosionRageHandleClick();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    bool onVision() const;
    VisionDriver& visionBelt() const;
    ZillionDriver& zillionBelt() const;

    void enterPage(const RackPage& page);
    void wireControls(const RackPage& page, Clip& rb);
    // The page's insert handler (`magnumRBClickHandler`, `kuugaRBClickHandler`, ...).
    void insertClickHandler(const RackPage& page, Clip& rb);
    void standby();
    // The Vision activation after `visionSound` (every sound stopped first unless `stopped`),
    // or the Zillion activation at once.
    void activateAfter(const Sound& visionSound, bool stopped = false);
    void activePress(const RackPage& page, Clip& rb);

    void magnumRotate(Clip& rb);
    void beatSpecial();
    void poweredBuilderLever(Clip& rb);
    void plosionRagePress(Clip& face);
    void scheduleHoldTick();
    void stopHoldTick();

    // The buckle clip wired by the last page set-up, to tell a fresh clip from one kept when
    // the rack comes back from that page's in-driver frame.
    PageClipWiring m_wired;

    Sound m_activeSound;  // the page's own active sound
    SoundSet m_sounds;    // the rack's sounds, made anew on entering a page
    VisionSpecialPages m_special;

    // The fever hold: one tick per displayed frame while it runs, never past the page's reel.
    TimerHandle m_holdTick;
    std::weak_ptr<void> m_holdReel;
    int m_holdFrame = 0;
};

// The one-slot Plosion Rage face `plosionrageSuperRB` of the Vision and Zillion rack.
class PlosionRageSingleFace final : public Clip {
public:
    bool isActiveBuckle() const { return m_isActiveBuckle; }  // arm and symbol have been opened
    // Opens the arm and the symbol, once per showing.
    void openArm();

protected:
    void setup() override { m_isActiveBuckle = false; }

private:
    bool m_isActiveBuckle = false;
};

}  // namespace bs

#pragma once
#include <memory>

#include "desire/page_clip_wiring.h"
#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "shell/shared_state.h"

namespace bs {

class AppShell;

// The right over-rack `buckleListRightOver`: a third rack on the right side of the Desire belt
// that shows only the Bujin pair's right half ("bujin2" beside the belt, "bujin2Indriver" in
// it). It serves the right slot record, and every press of the pair comes to its button.
class BuckleListRightOver : public Clip {
public:
    bool bujinOpen = false;     // the open look is shown; flips on every press
    bool bujinFinish = false;   // the finish is armed
    bool bujinVictory = false;  // the victory is armed

    // The right half into the belt with its set sound and standby loop; called by the left
    // rack's insert of the pair.
    void pushBujinToDriver();

    // The calls of the pair's right half.
    static SoundList soundList();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    BuckleSlot& slot() const;

    void enterBujin2();
    void bujin2RBClickHandler(Clip& rb);
    void press(Clip& rb);
    void setOpenLook(Clip& rb, bool open);

    // The clip wired by the last entry, to tell a fresh clip from one kept from the in-driver
    // frame.
    PageClipWiring m_wired;

    SoundSet m_sounds;  // the Bujin pair's right half's calls, made anew on entering its page
};

void registerRightOverRackClass(ClipFactory& factory);

}  // namespace bs

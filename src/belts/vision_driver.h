#pragma once
#include <map>
#include <string>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

class AppShell;

// The Vision Driver `areaVisionDriver`: logs in one of four riders, transforms, then plays the
// delete and shutdown calls in turn; a login after the henshin switches on hack mode. The rack
// `areaBuckle` inside it hands over the standby and the activation of a buckle. Every chain
// step is owned by the belt, so leaving the screen drops what was pending.
class VisionDriver : public Clip {
public:
    int numberLogin = 0;
    bool isReadylogin = false;
    std::string riderName;  // "", "glare", "gazer", "glareTwo" or "jyamato"
    bool isHacking = false;
    bool isHenshin = false;
    bool isDelete = false;  // the last press after the henshin played the delete call

    // The standby after a buckle insert. Stops nothing: the rack has stopped every sound.
    void playLoopSound();
    // The answer to a buckle activation. Stops nothing: the caller has stopped every sound.
    void playUpgradeAndRemoteSound();
    // Full reset, by the transform-out button.
    void outVision();
    // The henshin button.
    void henshinVision();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    void loginTap();

    SoundSet m_sounds;  // the belt's calls and its login and henshin tables', made at its start
};

// The buckle button `displayVisionBuckle`: at "none" it opens the buckle menu, at "remove" it
// takes the buckle out. The belt's login, henshin and hack state stay as they are.
class VisionBuckleDisplay : public Clip {
protected:
    void setup() override;

private:
    Sound m_outSound;
};

// The transform-out button `displayVisionHenshin`: shown at "remove" from the henshin on.
class VisionHenshinDisplay : public Clip {
protected:
    void setup() override;

private:
    Sound m_outSound;
};

// The Vision screen's sounds: the belt's calls, its login and henshin tables', the side buttons'.
SoundList visionSoundList();

}  // namespace bs

#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

class AppShell;

// The sounds of one Zillion rider (`visionMember.riderMode`).
struct ZillionRiderRow {
    std::string_view mode;
    std::string_view readyCall;
    std::string_view readyLoop;
    std::string_view generateCall;
    std::string_view henshinCall;
    std::string_view loginAfterHenshin;  // "" where the login button only animates
    std::string_view finish1;
    std::string_view finish2;
};
// The row of a rider mode; an unknown mode plays as "regad".
const ZillionRiderRow& zillionRider(std::string_view mode);
// The mode the rider-mode selector goes to from `mode`.
std::string_view nextZillionRider(std::string_view mode);

// The Zillion Driver `areaZillionDriver`: a ready call and loop, the henshin, then the scan
// with two finishers in turn, for the rider chosen on the selector. The rack `areaBuckle`
// inside it hands over the standby and the activation of a buckle. Every flag is set at the
// tap; chain steps are owned by the belt.
class ZillionDriver : public Clip {
public:
    bool isReadylogin = false;
    bool isHenshin = false;
    bool isDoublePress = false;        // the next scan after the henshin plays finish 2
    bool isDoubleFinishPress = false;  // the last finish press played the accelerate call

    // The standby after an insert; stops every sound first and leaves the flags alone.
    void playZillionLoopInfinity();
    // The answer to a buckle activation, ending in the buckle's own infinity sounds.
    void playZillionInfinity();
    void outZillion();
    void readyHenshinZillion();
    void henshinZillion();

protected:
    void setup() override;

private:
    AppShell& shell() const;
    const ZillionRiderRow& rider() const;
    const Sound& sound(std::string_view name) const;
    void henshinTap();
    void loginTap();
    void finishTap();

    SoundSet m_sounds;
};

// The rider-mode selector (at "none") and transform-out button (at "remove")
// `displayZillionHenshin`.
class ZillionHenshinDisplay : public Clip {
protected:
    void setup() override;

private:
    void selectNextRider();
    void transformOut();
    Sound m_driverSound;
    Sound m_outSound;
};

// The buckle button `displayZillionBuckle`: opens the buckle menu at "none", takes the buckle
// out at "remove"; the belt's flags stay as they are.
class ZillionBuckleDisplay : public Clip {
protected:
    void setup() override;

private:
    Sound m_outSound;
};

// The rider-mode caption `displayModeText`: rests on frame 1; played from "active" it shows
// the current rider.
class ModeTextDisplay : public Clip {
protected:
    void setup() override;
};

// The Zillion screen's sounds: the belt's own, its rider table's, the side buttons'.
SoundList zillionSoundList();

}  // namespace bs

#pragma once
#include <string>

#include "platform/sound.h"

namespace bs {

// A slot's sound in a chain: a buckle may lack the sound, and an ID core change may have
// emptied the slot since the chain began without stopping it; either way the chain ends here.
inline Channel playSlotSound(const Sound& sound) { return sound ? sound.play() : Channel{}; }

// One Desire slot. Empty while `name` is empty, named once a buckle is placed beside the belt,
// in while `indriver` is true.
struct BuckleSlot {
    bool indriver = false;
    bool active = false;
    std::string name;
    std::string originName;
    Sound activeSound;
    Sound specialSound;
    Sound setSound;
    Sound henshinSound;
    Sound readyFightSound;
    Sound loopSoundBuckle;
    Sound finishNameSound;
    Sound finishSound;
    // Copied from the catalogue row too; the Desire belt never plays them.
    Sound remoteSetSound;
    Sound remoteSound;

    bool empty() const { return name.empty(); }
};

struct DesireMember {
    std::string coreId = "torvis";
    std::string henshinBelt = "desire";
    std::string selectMenu = "main";
    bool entryFormShow = false;
    bool isHenshin = false;
    bool isLeftMenu = false;
    bool isRevolveon = false;
    bool isBoostTime = false;
    BuckleSlot buckleLeft;
    BuckleSlot buckleRight;
};

// The single slot the Vision and Zillion Drivers share.
struct VisionMember {
    std::string riderMode = "regad";
    bool indriver = false;
    std::string name;
    std::string originName;
    Sound activeSound;
    Sound specialSound;
    Sound remoteSetSound;
    Sound remoteSound;
    Sound infinitySound;
    Sound infinityHenshinSound;
};

}  // namespace bs

#pragma once
#include <memory>
#include <string_view>

#include "platform/clip.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace bs {

// Buckle face clips: the pictures a rack page shows. Each one's set-up runs when the clip is
// created, that is on every new showing of its buckle, so a buckle always appears closed, with
// its mask shut, its wings folded and its flags false. The racks and revolve-on drive them.
//
// The beat and ninja faces need nothing of their own: their buttons get the hand cursor from
// the handlers their rack wires.

class ZombieBuckleFace : public Clip {
protected:
    void setup() override;  // the closed pair shows
};

class BoostBuckleFace : public Clip {
protected:
    void setup() override;
};

class BoostTwoBuckleFace : public Clip {
protected:
    void setup() override;
};

// `boost3RB`, `boostX3RB`, `boostGold3RB`.
class BoostMark3BuckleFace : public Clip {
public:
    bool isOpenMask() const { return m_isOpenMask; }  // revolve-on has opened the mask
    // Opens the mask, once per showing.
    void openMask();

protected:
    void setup() override;

private:
    bool m_isOpenMask = false;
};

// `boost9RB`, `boostX9RB`, `boostGold9RB`.
class Boost9BuckleFace : public Clip {
public:
    bool isOpenBoost9() const { return m_isOpenBoost9; }  // revolve-on has spread the wings
    // Spreads the wings and readies the active button.
    void spreadWings();

protected:
    void setup() override;

private:
    bool m_isOpenBoost9 = false;
};

// The IX wings (`Boost9Wing` on boost9RB and boostX9RB, `BoostGold9Wing` on boostGold9RB):
// folded at rest, and open on frame 4 once played from "active".
class Boost9Wing : public Clip {
protected:
    void setup() override;
};

class BoostGold9Wing : public Boost9Wing {};

// The IX active button. Whenever it comes to rest on frame 7 (after "ready" or "active") it
// arms its special control `activeSpecial`, which rings a bell and a fox call in turn while a
// slot holds "boost9sp".
class Boost9ActiveButton : public Clip {
public:
    bool isClick() const { return m_isClick; }  // the last special tap rang the bell, so the next plays the fox

    // True while the tap being handled was answered by the special control, so the IX press
    // wired on this button can leave that tap to it.
    bool specialTookTap() const { return m_specialTookTap; }

    // The bell and the fox of the special control.
    static SoundList soundList();

protected:
    void setup() override;

private:
    void armSpecial();
    void specialTap();

    SoundSet m_sounds;  // made anew on each arrival at the special frame
    bool m_isClick = false;
    bool m_specialTookTap = false;
};

// The joined Plosion Rage face on the in-driver frame.
class PlosionRageSuperFace : public Clip {
public:
    bool isActiveBuckle() const { return m_isActiveBuckle; }  // arms and symbol have been opened
    // Opens the arms and the symbol, once per showing.
    void openArms();

protected:
    void setup() override;

private:
    bool m_isActiveBuckle = false;
};

// The IX emblem on a Mark III face: the IX buckle its summon calls up, none for a fan-made
// Mark III whose mask opens without one. Chosen once, when the face appears.
class MarkIIIFaceOverlay : public Clip {
protected:
    struct Variants {
        std::string_view masked;
        std::string_view first;
        std::string_view firstEmblem;
        std::string_view second;
        std::string_view secondEmblem;
        std::string_view own;
    };
    explicit MarkIIIFaceOverlay(Variants v) : m_variants(v) {}
    void setup() override;

private:
    bool present(std::string_view key) const;
    Variants m_variants;
};

class Boost3FaceOverlay final : public MarkIIIFaceOverlay {
public:
    Boost3FaceOverlay() : MarkIIIFaceOverlay({"fanmade7", "fanmade1", "cross9", "fanmade2", "doom9", "boost9"}) {}
};

class BoostX3FaceOverlay final : public MarkIIIFaceOverlay {
public:
    BoostX3FaceOverlay() : MarkIIIFaceOverlay({"fanmade9", "fanmade3", "boost9", "fanmade4", "doom9", "cross9"}) {}
};

class BoostGold3FaceOverlay final : public MarkIIIFaceOverlay {
public:
    BoostGold3FaceOverlay() : MarkIIIFaceOverlay({"fanmade11", "fanmade5", "boost9", "fanmade6", "cross9", "doom9"})
    {
    }
};

void registerBuckleFaceClasses(ClipFactory& factory);

}  // namespace bs

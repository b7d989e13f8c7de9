#include <array>
#include <cmath>
#include <string_view>

#include "desire/buckle_faces.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

constexpr double kStepDegrees = 60;

struct FaceRow {
    std::string_view key;
    std::string_view clip;
};

// Mark III family key to the clip its rack shows.
constexpr std::array<FaceRow, 3> kMarkIIIByFamily = {{
    {"boost3", "boost3RB"},
    {"boostX3", "boostX3RB"},
    {"boostGold3", "boostGold3RB"},
}};

// The fan-made Mark III buckles whose masks a turn opens on its own, by slot name.
constexpr std::array<FaceRow, 3> kMaskedFanmade = {{
    {"fanmade7", "boost3RB"},
    {"fanmade9", "boostX3RB"},
    {"fanmade11", "boostGold3RB"},
}};

constexpr std::array<FaceRow, 3> kIxByFamily = {{
    {"boost9", "boost9RB"},
    {"boostX9", "boostX9RB"},
    {"boostGold9", "boostGold9RB"},
}};

template <std::size_t N>
std::string_view clipFor(const std::array<FaceRow, N>& rows, std::string_view key)
{
    for (const FaceRow& r : rows)
        if (r.key == key)
            return r.clip;
    return {};
}

bool namedNotIn(const BuckleSlot& slot) { return !slot.empty() && !slot.indriver; }

// At rest means unturned or half-turned; 360 is the same as 0.
bool atRest(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360.0;
    return a == 0 || a == 180;
}

void openMask(Clip& rack, std::string_view clipName)
{
    if (clipName.empty())
        return;
    // The rack shows the buckle of its slot; a clip that is not there has nothing to open.
    auto* mark3 = rack.childAs<BoostMark3BuckleFace>(clipName);
    if (mark3)
        mark3->openMask();
}

}  // namespace

void AppShell::resetRevolveOn()
{
    m_revolve.revolveonRotate = 0;
    m_revolve.loopIndex = 0;
    m_revolve.totalLoops = 3;
    m_revolve.delayBetweenLoops = 1;
    m_revolve.stepAttached = false;
    m_revolve.loopTimer = std::make_unique<Timer>(stage().loop(), m_revolve.delayBetweenLoops, m_revolve.totalLoops);
    m_revolve.loopTimer->onComplete = [this] {
        if (m_revolve.stepAttached)
            onLoopTimeComplete();
    };
}

void AppShell::revolveOnClick()
{
    const BuckleSlot& left = desireMember.buckleLeft;
    const BuckleSlot& right = desireMember.buckleRight;
    if (namedNotIn(left) || namedNotIn(right))
        return;
    Clip& beltClip = at("areaDesireDriver");
    // A turn that has begun but not yet made its first step still stands at rest.
    if (m_revolve.stepAttached || !atRest(beltClip.rotation()))
        return;
    if (auto* belt = dynamic_cast<DesireDriverArea*>(&beltClip))
        belt->checkAndRemoveBoostOutBelt();
    // Over whatever sounds: the standby loops and a running chain go on.
    if (!left.empty() || !right.empty())
        m_desireSounds.revoleOnSound.play();
    else
        m_desireSounds.revoleOnBlankSound.play();
    desireMember.isRevolveon = !desireMember.isRevolveon;
    setArrowForSelectBuckleLeftAndRight();
    m_revolve.stepAttached = true;
    m_revolve.loopTimer->reset();
    m_revolve.loopTimer->start();
}

void AppShell::onLoopTimeComplete()
{
    Clip* belt = child("areaDesireDriver");
    if (!belt) {
        // The screen was left mid-turn; the next Desire entry starts unturned anyway.
        endRevolveTurn();
        return;
    }
    m_revolve.revolveonRotate += kStepDegrees;
    belt->setRotation(m_revolve.revolveonRotate);
    if (m_revolve.revolveonRotate >= 360)
        m_revolve.revolveonRotate = 0;

    openMaskBoost3Fanmade(false);
    openMaskBoost3Fanmade(true);
    openBoost9(false);
    openBoost9(true);

    ++m_revolve.loopIndex;
    if (m_revolve.loopIndex < m_revolve.totalLoops) {
        m_revolve.loopTimer->reset();
        m_revolve.loopTimer->start();
    } else {
        endRevolveTurn();
    }
}

void AppShell::endRevolveTurn()
{
    m_revolve.loopIndex = 0;
    m_revolve.stepAttached = false;
    if (m_revolve.loopTimer)
        m_revolve.loopTimer->reset();
}

void AppShell::openMaskBoost3(bool isLeft)
{
    const BuckleSlot& slot = isLeft ? desireMember.buckleLeft : desireMember.buckleRight;
    Clip& rack = at({"areaDesireDriver", isLeft ? "buckleListLeft" : "buckleListRight"});
    openMask(rack, clipFor(kMarkIIIByFamily, slot.originName));
}

void AppShell::openMaskBoost3Fanmade(bool isLeft)
{
    const BuckleSlot& slot = isLeft ? desireMember.buckleLeft : desireMember.buckleRight;
    Clip& rack = at({"areaDesireDriver", isLeft ? "buckleListLeft" : "buckleListRight"});
    openMask(rack, clipFor(kMaskedFanmade, slot.name));
}

// Spreads the wings of the IX buckle in one slot, once per showing of that buckle, and opens
// the mask of the Mark III it was summoned beside.
void AppShell::openBoost9(bool isLeft)
{
    const BuckleSlot& slot = isLeft ? desireMember.buckleLeft : desireMember.buckleRight;
    std::string_view clipName = clipFor(kIxByFamily, slot.originName);
    if (clipName.empty())
        return;
    Clip& rack = at({"areaDesireDriver", isLeft ? "buckleListLeft" : "buckleListRight"});
    auto* ix = rack.childAs<Boost9BuckleFace>(clipName);
    if (!ix || ix->isOpenBoost9())
        return;
    openMaskBoost3(!isLeft);
    ix->spreadWings();
}

}  // namespace bs

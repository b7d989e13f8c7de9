// The right over-rack and the Bujin pair's press: henshin, then finish and victory armed and
// fired in turn.
#include "desire/buckle_rack_over.h"

#include <stdexcept>

#include "desire/buckle_rack.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

constexpr std::string_view kBujin2RB = "bujin2RB";

BuckleRack& leftRackBeside(const Clip& overRack)
{
    Clip* belt = overRack.parent();
    if (!belt)
        throw MissingClip("no Desire belt above " + overRack.path());
    return belt->atAs<BuckleRack>("buckleListLeft");
}

}  // namespace

BuckleListRightOver& BuckleRack::rightOverRack() const
{
    return belt().atAs<BuckleListRightOver>("buckleListRightOver");
}

AppShell& BuckleListRightOver::shell() const { return AppShell::of(*this); }

BuckleSlot& BuckleListRightOver::slot() const { return shell().desireMember.buckleRight; }

SoundList BuckleListRightOver::soundList()
{
    return {"the right over-rack",
            {"bujinNonActiveSound", "bujinNonActive2Sound", "bujinFinishSound", "bujinVictorySound",
             "bujinLoopFinishSound", "bujinLoopFinish2Sound"}};
}

void BuckleListRightOver::setup()
{
    onLabel("none", [this] { stop(); });
    onLabel("bujin2", [this] { enterBujin2(); });
}

void BuckleListRightOver::enterBujin2()
{
    Clip& rb = at(kBujin2RB);
    if (m_wired.revisit(*this, rb, "bujin2"))
        return;

    bujinOpen = false;
    bujinFinish = false;
    bujinVictory = false;
    m_sounds = shell().soundSet(soundList());

    Clip* b = &rb;
    rb.at("activeButton").onTap([this, b] { press(*b); });
    rb.onTap([this, b] { bujin2RBClickHandler(*b); });
}

void BuckleListRightOver::bujin2RBClickHandler(Clip& rb)
{
    if (slot().indriver || slot().empty())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    gotoAndStop("bujin2Indriver");
    rb.clearHandlers();
    // Either half inserts both; the set sound and standby loop are this half's.
    leftRackBeside(*this).pushBujinToDriver();
    app.playLoopSound(slot().setSound, true);
    app.setArrowForSelectBuckleLeftAndRight();
}

void BuckleListRightOver::pushBujinToDriver()
{
    if (slot().indriver || slot().empty())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    gotoAndStop("bujin2Indriver");
    app.playLoopSound(slot().setSound, true);
    if (Clip* rb = child(kBujin2RB))
        rb->clearHandlers();
}

void BuckleListRightOver::setOpenLook(Clip& rb, bool open)
{
    for (std::string_view part : {"activeButton", "star", "bark"}) {
        if (open)
            rb.at(part).gotoAndPlay("active");
        else
            rb.at(part).gotoAndStop("none");
    }
    bujinOpen = open;
}

void BuckleListRightOver::press(Clip& rb)
{
    // Beside the belt the tap only inserts the pair, through the buckle clip.
    if (!slot().indriver)
        return;
    setOpenLook(rb, !bujinOpen);
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    app.stopAllSounds();
    if (!m.isHenshin) {
        // Transformed from the press on: a press during the active call already arms the finish.
        m.isHenshin = true;
        slot().activeSound.play().then(*this, [this] { playSlotSound(slot().henshinSound); });
        return;
    }
    if (bujinOpen) {
        slot().activeSound.play().then(*this, [this] {
            (bujinVictory ? m_sounds["bujinVictorySound"] : m_sounds["bujinFinishSound"]).play();
            bujinFinish = false;
            bujinVictory = false;
        });
        return;
    }
    // A closed press arms the finish, or, with the finish armed (a quick press that cut the
    // open press before its call), the victory.
    const bool second = bujinFinish;
    if (second)
        bujinVictory = true;
    else
        bujinFinish = true;
    const Sound& call = second ? m_sounds["bujinNonActive2Sound"] : m_sounds["bujinNonActiveSound"];
    Sound loop = second ? m_sounds["bujinLoopFinish2Sound"] : m_sounds["bujinLoopFinishSound"];
    call.play().then(*this, [loop] { loop.loop(); });
}

void registerRightOverRackClass(ClipFactory& factory) { factory.add<BuckleListRightOver>("BuckleListRightOver"); }

}  // namespace bs

// The inserts of the lazer, Plosion Rage, jyamato and Bujin pages, which do more (or other) than
// the ordinary insert, and the fever text the buckle menu hands to the fever page.
#include "desire/buckle_rack.h"
#include "desire/buckle_rack_over.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

bool BuckleRack::beginSpecialInsert(Clip& rb, std::string_view pageLabel)
{
    if (insertRefused())
        return false;
    shell().stopAllSounds();
    gotoAndStop(indriverLabel(*findRackPage(pageLabel)));
    rb.clearHandlers();
    return true;
}

void BuckleRack::lazerRBClickHandler(Clip& rb)
{
    if (!beginSpecialInsert(rb, "lazer"))
        return;
    AppShell& app = shell();
    if (otherSlot().name != "boost2") {
        // Without its partner the lazer goes in on a set sound of its own and no standby loop.
        slot().indriver = true;
        app.setArrowForSelectBuckleLeftAndRight();
        m_lazer.sounds["lazerNoneItemSetSound"].play();
        return;
    }
    app.playLoopSound(slot().setSound, isRightRack());
}

void BuckleRack::plosionrageRBClickHandler()
{
    if (insertRefused())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    // The halves stand on the page alone; the in-driver frame shows the joined face.
    gotoAndStop(indriverLabel(*findRackPage("plosionrage")));
    // One buckle across both slots: the other slot goes in with this one.
    otherSlot().indriver = true;
    app.playLoopSound(slot().setSound, isRightRack());
    runPlosionRageHandleClick();
}

void BuckleRack::jyamatoRBClickHandler(Clip& rb)
{
    if (insertRefused())
        return;
    shell().stopAllSounds();
    rb.at("jyamatoLed").gotoAndPlay("active");
    gotoAndStop(indriverLabel(*findRackPage("jyamato")));
    rb.clearHandlers();
    shell().playLoopSound(slot().setSound, isRightRack());
    // The jyamato transforms as it goes in: the belt's press cuts the set sound at once.
    belt().playHenshinSound(slot());
}

void BuckleRack::setSpecialText(std::string_view itemKey) { m_fever.specialText = itemKey; }

void BuckleRack::bujinRBClickHandler(Clip& rb)
{
    if (!beginSpecialInsert(rb, "bujin"))
        return;
    AppShell& app = shell();
    if (!isRightRack() && app.isExistBuckle("bujin2")) {
        // The pair's left half: the set sound and standby loop are the right half's.
        slot().indriver = true;
        rightOverRack().pushBujinToDriver();
    } else {
        app.playLoopSound(slot().setSound, isRightRack());
    }
    app.setArrowForSelectBuckleLeftAndRight();
}

void BuckleRack::pushBujinToDriver()
{
    if (slot().indriver)
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    slot().indriver = true;
    gotoAndStop("bujinIndriver");
    app.setArrowForSelectBuckleLeftAndRight();
    if (Clip* rb = child("bujinRB"))
        rb->clearHandlers();
}

}  // namespace bs

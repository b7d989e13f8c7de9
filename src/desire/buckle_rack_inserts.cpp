// The inserts of the lazer, Plosion Rage, jyamato and Bujin pages, which do more (or other) than
// the ordinary insert, and the fever text the buckle menu hands to the fever page.
#include "desire/buckle_rack.h"
#include "desire/buckle_rack_over.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

void BuckleRack::lazerRBClickHandler(Clip& rb)
{
    if (insertRefused())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    gotoAndStop(indriverLabel(*findRackPage("lazer")));
    rb.clearHandlers();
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
    if (insertRefused())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    gotoAndStop(indriverLabel(*findRackPage("bujin")));
    rb.clearHandlers();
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

// The inserts of the special pages that do more (or other) than the ordinary insert, and what
// the buckle menu hands to the fever and Powered Builder pages.
#include <algorithm>
#include <array>
#include <utility>

#include "desire/buckle_rack.h"
#include "desire/buckle_rack_over.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

// Gigant items and the call each makes when it is attached.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kGigantAttachCalls = {{
    {"sword", "poweredBuilderGigantSwordSound"},
    {"hammer", "poweredBuilderGigantHammerSound"},
    {"blaster", "poweredBuilderGigantBlasterSound"},
    {"shooter", "poweredBuilderGigantShooterSound"},
    {"dueler", "poweredBuilderGigantDuelerSound"},
    {"breaker", "poweredBuilderGigantBreakerSound"},
}};

constexpr int kMaxGigantItems = 3;

}  // namespace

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
        m_lazerNoneItemSetSound.play();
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

void BuckleRack::poweredBuilderRBClickHandler(Clip& rb)
{
    if (insertRefused())
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    gotoAndStop(indriverLabel(*findRackPage("poweredBuilder")));
    rb.clearHandlers();
    slot().indriver = true;
    app.setArrowForSelectBuckleLeftAndRight();
    // Its own set sound and loop, the creation pair beside a boost buckle. The loop joins no
    // list: only a stop of every sound ends it.
    const bool withBoost = app.isExistBuckle("boost");
    Sound loop = withBoost ? m_poweredBuilderLoopCreationSound : m_poweredBuilderLoopSound;
    const Sound& set = withBoost ? m_poweredBuilderSetCreationSound : m_poweredBuilderSetSound;
    set.play().then(*this, [loop] { loop.loop(); });
}

void BuckleRack::setSpecialText(std::string_view itemKey) { specialText = itemKey; }

void BuckleRack::enterPoweredBuilder(Clip& rb)
{
    AppShell& app = shell();
    m_poweredBuilderSetSound = app.commonSound("poweredBuilderSetSound");
    m_poweredBuilderSetCreationSound = app.commonSound("poweredBuilderSetCreationSound");
    m_poweredBuilderLoopSound = app.commonSound("poweredBuilderLoopSound");
    m_poweredBuilderLoopCreationSound = app.commonSound("poweredBuilderLoopCreationSound");
    m_poweredBuilderInsertItemSound = app.commonSound("poweredBuilderInsertItemSound");
    m_poweredBuilderHybridSound = app.commonSound("poweredBuilderHybridSound");
    m_poweredBuilderAlmightySound = app.commonSound("poweredBuilderAlmightySound");
    m_gigantAttachSounds.clear();
    for (const auto& [item, call] : kGigantAttachCalls)
        m_gigantAttachSounds[std::string(item)] = app.commonSound(call);
    isAttachSound = false;
    itemGigantName.clear();
    itemSetNumber = 0;
    rb.at("areaGigantItem").gotoAndStop("none");
}

void BuckleRack::displayGigantItem(std::string_view item)
{
    // The menu may still be open after the Powered Builder left this rack (an eject through
    // the selector beside the popup): the item then has nowhere to go and changes nothing.
    Clip* builder = child("poweredBuilderRB");
    if (!builder)
        return;
    AppShell& app = shell();
    app.stopAllSounds();
    itemGigantName = item;
    // The belt counts as untransformed until the lever opens again.
    app.desireMember.isHenshin = false;
    builder->at("areaGigantItem").gotoAndStop(item);
    auto attach = m_gigantAttachSounds.find(item);
    Sound attachCall = attach == m_gigantAttachSounds.end() ? Sound{} : attach->second;
    // The item counts only once its insert sound has played out.
    m_poweredBuilderInsertItemSound.play().then(*this, [this, attachCall] {
        itemSetNumber = std::min(itemSetNumber + 1, kMaxGigantItems);
        auto playAttach = [this, attachCall] {
            attachCall.play().then(*this, [this] {
                const bool withBoost = shell().isExistBuckle("boost");
                (withBoost ? m_poweredBuilderLoopCreationSound : m_poweredBuilderLoopSound).loop();
            });
        };
        if (isAttachSound && itemSetNumber > 1) {
            const Sound& step = itemSetNumber == 2 ? m_poweredBuilderHybridSound : m_poweredBuilderAlmightySound;
            step.play().then(*this, playAttach);
        } else {
            playAttach();
        }
    });
}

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

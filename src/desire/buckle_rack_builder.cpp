// The Powered Builder page: its insert with its own set sound and loop, the gigant items the
// menu attaches, and the lever and item buttons: henshin, attach henshin and finish by the
// lever, the gigant menu and the item's removal by the item buttons.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "desire/buckle_rack.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

// The henshin calls of each gigant item, the second beside a boost buckle.
struct GigantHenshinRow {
    std::string_view item;
    std::string_view henshin;
    std::string_view deploy;
};
constexpr std::array<GigantHenshinRow, 6> kGigantHenshinCalls = {{
    {"sword", "poweredBuilderSwordSound", "poweredBuilderDeploySwordSound"},
    {"hammer", "poweredBuilderHammerSound", "poweredBuilderDeployHammerSound"},
    {"blaster", "poweredBuilderBlasterSound", "poweredBuilderDeployBlasterSound"},
    {"shooter", "poweredBuilderShooterSound", "poweredBuilderDeployShooterSound"},
    {"dueler", "poweredBuilderDuelerSound", "poweredBuilderDeployDuelerSound"},
    {"breaker", "poweredBuilderBreakerSound", "poweredBuilderDeployBreakerSound"},
}};

// Gigant items and the call each makes when it is attached.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kGigantAttachCalls = {{
    {"sword", "poweredBuilderGigantSwordSound"},
    {"hammer", "poweredBuilderGigantHammerSound"},
    {"blaster", "poweredBuilderGigantBlasterSound"},
    {"shooter", "poweredBuilderGigantShooterSound"},
    {"dueler", "poweredBuilderGigantDuelerSound"},
    {"breaker", "poweredBuilderGigantBreakerSound"},
}};

constexpr int kAllGigantItems = 3;

const GigantHenshinRow* gigantHenshinCalls(std::string_view item)
{
    for (const GigantHenshinRow& row : kGigantHenshinCalls)
        if (row.item == item)
            return &row;
    return nullptr;
}

std::string_view gigantAttachCall(std::string_view item)
{
    for (const auto& [key, call] : kGigantAttachCalls)
        if (key == item)
            return call;
    return {};
}

}  // namespace

SoundList PoweredBuilderPage::soundList()
{
    SoundList list{"the Powered Builder page",
                   {"poweredBuilderSetSound", "poweredBuilderSetCreationSound", "poweredBuilderLoopSound",
                    "poweredBuilderLoopCreationSound", "poweredBuilderInsertItemSound", "poweredBuilderHybridSound",
                    "poweredBuilderAlmightySound", "poweredBuilderLeverSound", "poweredBuilderCloseSound",
                    "poweredBuilderOutItemSound", "poweredBuilderHenshinSound", "poweredBuilderGigantStrikeSound",
                    "poweredBuilderLoopFinishSound", "poweredBuilderAlmightyHenshinSound",
                    "poweredBuilderFinishSound", "poweredBuilderVictorySound"}};
    for (const auto& [item, call] : kGigantAttachCalls)
        list.add({call});
    for (const GigantHenshinRow& row : kGigantHenshinCalls)
        list.add({row.henshin, row.deploy});
    return list;
}

void BuckleRack::poweredBuilderRBClickHandler(Clip& rb)
{
    if (!beginSpecialInsert(rb, "poweredBuilder"))
        return;
    AppShell& app = shell();
    slot().indriver = true;
    app.setArrowForSelectBuckleLeftAndRight();
    // Its own set sound and loop, the creation pair beside a boost buckle. The loop joins no
    // list: only a stop of every sound ends it.
    const bool withBoost = app.isExistBuckle("boost");
    const SoundSet& sounds = m_builder.sounds;
    Sound loop = sounds[withBoost ? "poweredBuilderLoopCreationSound" : "poweredBuilderLoopSound"];
    const Sound& set = sounds[withBoost ? "poweredBuilderSetCreationSound" : "poweredBuilderSetSound"];
    set.play().then(*this, [loop] { loop.loop(); });
}

void BuckleRack::enterPoweredBuilder(Clip& rb)
{
    m_builder.sounds = shell().soundSet(PoweredBuilderPage::soundList());
    m_builder.isAttachSound = false;
    m_builder.itemGigantName.clear();
    m_builder.itemSetNumber = 0;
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
    m_builder.itemGigantName = item;
    // The belt counts as untransformed until the lever opens again.
    app.desireMember.isHenshin = false;
    builder->at("areaGigantItem").gotoAndStop(item);
    const std::string_view attachName = gigantAttachCall(item);
    Sound attachCall = attachName.empty() ? Sound{} : m_builder.sounds[attachName];
    // The item counts only once its insert sound has played out.
    m_builder.sounds["poweredBuilderInsertItemSound"].play().then(*this, [this, attachCall] {
        m_builder.itemSetNumber = std::min(m_builder.itemSetNumber + 1, kAllGigantItems);
        auto playAttach = [this, attachCall] {
            attachCall.play().then(*this, [this] {
                const bool withBoost = shell().isExistBuckle("boost");
                m_builder.sounds[withBoost ? "poweredBuilderLoopCreationSound" : "poweredBuilderLoopSound"].loop();
            });
        };
        if (m_builder.isAttachSound && m_builder.itemSetNumber > 1) {
            const bool hybrid = m_builder.itemSetNumber == 2;
            const Sound& step = m_builder.sounds[hybrid ? "poweredBuilderHybridSound" : "poweredBuilderAlmightySound"];
            step.play().then(*this, playAttach);
        } else {
            playAttach();
        }
    });
}

void BuckleRack::wirePoweredBuilder(Clip& rb)
{
    m_builder.isCloseLever = true;
    m_builder.soundItem = Sound{};

    Clip* b = &rb;
    rb.at("leverButton").onTap([this, b] { poweredBuilderLeverTap(*b); });
    for (std::string_view button : {"gigantSelectItem1", "gigantSelectItem2", "gigantSelectItem3"})
        rb.at(button).onTap([this] { openMenuGigantItem(); });
}

void BuckleRack::poweredBuilderLeverTap(Clip& rb)
{
    // Beside the belt the tap only inserts the buckle, through the buckle clip.
    if (!slot().indriver)
        return;
    AppShell& app = shell();
    if (!m_builder.isCloseLever) {
        rb.at("rotateAnimation").gotoAndStop("none");
        rb.at("leverButton").gotoAndStop("none");
        m_builder.isCloseLever = true;
        // Over what is sounding.
        Sound loop = m_builder.sounds["poweredBuilderLoopFinishSound"];
        m_builder.sounds["poweredBuilderCloseSound"].play().then(*this, [loop] { loop.loop(); });
        return;
    }
    rb.at("rotateAnimation").gotoAndPlay("active");
    rb.at("leverButton").gotoAndPlay("active");
    app.stopAllSounds();
    m_builder.isCloseLever = false;
    DesireMember& m = app.desireMember;
    if (m.isHenshin) {
        playFinishSoundPoweredBuild();
        return;
    }
    slot().active = false;
    m.isHenshin = true;
    if (m_builder.isAttachSound)
        playHenshinAttachSoundPoweredBuild();
    else
        playHenshinSoundPoweredBuild();
}

void BuckleRack::playHenshinSoundPoweredBuild()
{
    m_builder.sounds["poweredBuilderLeverSound"].play().then(*this, [this] {
        const GigantHenshinRow* calls = gigantHenshinCalls(m_builder.itemGigantName);
        if (m_builder.itemGigantName.empty() || !calls) {
            m_builder.sounds["poweredBuilderHenshinSound"].play();
            return;
        }
        if (shell().isExistBuckle("boost")) {
            m_builder.soundItem = m_builder.sounds[calls->deploy];
            m_builder.soundItem.play();
            return;
        }
        m_builder.soundItem = m_builder.sounds[calls->henshin];
        Sound item = m_builder.soundItem;
        m_builder.sounds["poweredBuilderHenshinSound"].play().then(*this, [item] { item.play(); });
    });
}

void BuckleRack::playHenshinAttachSoundPoweredBuild()
{
    m_builder.sounds["poweredBuilderLeverSound"].play().then(*this, [this] {
        const GigantHenshinRow* calls = gigantHenshinCalls(m_builder.itemGigantName);
        if (!calls)
            return;
        // Never the deploy call: the attach already announced the item.
        m_builder.soundItem = m_builder.sounds[m_builder.itemSetNumber == kAllGigantItems
                                                   ? std::string_view("poweredBuilderAlmightyHenshinSound")
                                                   : calls->henshin];
        m_builder.soundItem.play();
    });
}

void BuckleRack::playFinishSoundPoweredBuild()
{
    m_builder.sounds["poweredBuilderLeverSound"].play().then(*this, [this] {
        if (!isRightRack()) {
            const Trace& trace = stage().trace();
            trace.log("itemSetNumber");
            trace.log(std::to_string(m_builder.itemSetNumber));
            trace.log(m_builder.isAttachSound ? "true" : "false");
        }
        if (m_builder.itemSetNumber == 0 || !m_builder.isAttachSound)
            // Items attached before the henshin give no hybrid or almighty form: the plain strike.
            m_builder.gigantFinishSound = m_builder.sounds["poweredBuilderGigantStrikeSound"];
        else if (m_builder.itemSetNumber == kAllGigantItems)
            m_builder.gigantFinishSound = m_builder.sounds["poweredBuilderFinishSound"];
        else if (m_builder.itemSetNumber == 2)
            m_builder.gigantFinishSound = m_builder.sounds["poweredBuilderVictorySound"];
        else
            m_builder.gigantFinishSound = m_builder.sounds["poweredBuilderGigantStrikeSound"];
        // The finish keeps the belt transformed: the next opening finishes again.
        m_builder.gigantFinishSound.play();
    });
}

void BuckleRack::openMenuGigantItem()
{
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    if (!m_builder.itemGigantName.empty()) {
        if (m.isHenshin)
            m_builder.isAttachSound = false;
        takeOutGigantItem();
        return;
    }
    if (m.isHenshin)
        m_builder.isAttachSound = true;
    m.selectMenu = "gigant";
    m.isLeftMenu = !isRightRack();
    app.at("areaMenuList").gotoAndStop("active");
}

void BuckleRack::takeOutGigantItem()
{
    m_builder.itemGigantName.clear();
    at("poweredBuilderRB").at("areaGigantItem").gotoAndStop("none");
    // Over what is sounding; the count stays.
    m_builder.sounds["poweredBuilderOutItemSound"].play();
}

}  // namespace bs

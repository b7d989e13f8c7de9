// The Powered Builder's lever and item buttons: henshin, attach henshin and finish by the lever,
// the gigant menu and the item's removal by the item buttons. Its insert and the item attach
// itself stand beside the other special inserts.
#include <array>
#include <string>
#include <string_view>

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

constexpr int kAllGigantItems = 3;

}  // namespace

void BuckleRack::wirePoweredBuilder(Clip& rb)
{
    AppShell& app = shell();
    m_poweredBuilderLeverSound = app.commonSound("poweredBuilderLeverSound");
    m_poweredBuilderCloseSound = app.commonSound("poweredBuilderCloseSound");
    m_poweredBuilderOutItemSound = app.commonSound("poweredBuilderOutItemSound");
    m_poweredBuilderHenshinSound = app.commonSound("poweredBuilderHenshinSound");
    m_poweredBuilderGigantStrikeSound = app.commonSound("poweredBuilderGigantStrikeSound");
    m_poweredBuilderLoopFinishSound = app.commonSound("poweredBuilderLoopFinishSound");
    m_poweredBuilderAlmightyHenshinSound = app.commonSound("poweredBuilderAlmightyHenshinSound");
    m_poweredBuilderFinishSound = app.commonSound("poweredBuilderFinishSound");
    m_poweredBuilderVictorySound = app.commonSound("poweredBuilderVictorySound");
    m_gigantHenshinSounds.clear();
    for (const GigantHenshinRow& row : kGigantHenshinCalls)
        m_gigantHenshinSounds[std::string(row.item)] = {app.commonSound(row.henshin), app.commonSound(row.deploy)};
    isCloseLever = true;
    soundItem = Sound{};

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
    if (!isCloseLever) {
        rb.at("rotateAnimation").gotoAndStop("none");
        rb.at("leverButton").gotoAndStop("none");
        isCloseLever = true;
        // Over what is sounding.
        Sound loop = m_poweredBuilderLoopFinishSound;
        m_poweredBuilderCloseSound.play().then(*this, [loop] { loop.loop(); });
        return;
    }
    rb.at("rotateAnimation").gotoAndPlay("active");
    rb.at("leverButton").gotoAndPlay("active");
    app.stopAllSounds();
    isCloseLever = false;
    DesireMember& m = app.desireMember;
    if (m.isHenshin) {
        playFinishSoundPoweredBuild();
        return;
    }
    slot().active = false;
    m.isHenshin = true;
    if (isAttachSound)
        playHenshinAttachSoundPoweredBuild();
    else
        playHenshinSoundPoweredBuild();
}

void BuckleRack::playHenshinSoundPoweredBuild()
{
    m_poweredBuilderLeverSound.play().then(*this, [this] {
        auto calls = m_gigantHenshinSounds.find(itemGigantName);
        if (itemGigantName.empty() || calls == m_gigantHenshinSounds.end()) {
            m_poweredBuilderHenshinSound.play();
            return;
        }
        if (shell().isExistBuckle("boost")) {
            soundItem = calls->second.deploy;
            soundItem.play();
            return;
        }
        soundItem = calls->second.henshin;
        Sound item = soundItem;
        m_poweredBuilderHenshinSound.play().then(*this, [item] { item.play(); });
    });
}

void BuckleRack::playHenshinAttachSoundPoweredBuild()
{
    m_poweredBuilderLeverSound.play().then(*this, [this] {
        auto calls = m_gigantHenshinSounds.find(itemGigantName);
        if (calls == m_gigantHenshinSounds.end())
            return;
        // Never the deploy call: the attach already announced the item.
        soundItem = itemSetNumber == kAllGigantItems ? m_poweredBuilderAlmightyHenshinSound : calls->second.henshin;
        soundItem.play();
    });
}

void BuckleRack::playFinishSoundPoweredBuild()
{
    m_poweredBuilderLeverSound.play().then(*this, [this] {
        if (!isRightRack()) {
            const Trace& trace = stage().trace();
            trace.log("itemSetNumber");
            trace.log(std::to_string(itemSetNumber));
            trace.log(isAttachSound ? "true" : "false");
        }
        if (itemSetNumber == 0 || !isAttachSound)
            // Items attached before the henshin give no hybrid or almighty form: the plain strike.
            gigantFinishSound = m_poweredBuilderGigantStrikeSound;
        else if (itemSetNumber == kAllGigantItems)
            gigantFinishSound = m_poweredBuilderFinishSound;
        else if (itemSetNumber == 2)
            gigantFinishSound = m_poweredBuilderVictorySound;
        else
            gigantFinishSound = m_poweredBuilderGigantStrikeSound;
        // The finish keeps the belt transformed: the next opening finishes again.
        gigantFinishSound.play();
    });
}

void BuckleRack::openMenuGigantItem()
{
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    if (!itemGigantName.empty()) {
        if (m.isHenshin)
            isAttachSound = false;
        takeOutGigantItem();
        return;
    }
    if (m.isHenshin)
        isAttachSound = true;
    m.selectMenu = "gigant";
    m.isLeftMenu = !isRightRack();
    app.at("areaMenuList").gotoAndStop("active");
}

void BuckleRack::takeOutGigantItem()
{
    itemGigantName.clear();
    at("poweredBuilderRB").at("areaGigantItem").gotoAndStop("none");
    // Over what is sounding; the count stays.
    m_poweredBuilderOutItemSound.play();
}

}  // namespace bs

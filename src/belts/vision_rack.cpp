#include "belts/vision_rack.h"

#include <array>
#include <string>

#include "belts/vision_driver.h"
#include "belts/zillion_driver.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

using K = RackPageKind;

// The active control of a page and what a press on it animates. "Played" children play from
// "active", "set" ones are sent there and stop; `setsBuckle` sends the buckle clip itself.
struct ActiveRow {
    std::string_view page;
    std::string_view control;
    std::array<std::string_view, 4> played;
    std::string_view set;
    bool setsBuckle;
    std::string_view sound;
};

constexpr std::array kActiveRows = {
    ActiveRow{"magnum", "magnumActiveButton", {}, {}, false, "magnumActiveSound"},
    ActiveRow{"boost", "boostActiveButton", {"fireAnimation"}, {}, true, "boostActiveSound"},
    ActiveRow{"boost3", "activeButton", {"fireAnimation1", "fireAnimation2", "fireAnimation3"}, {}, false,
              "boost3ActiveSound"},
    ActiveRow{"boostX3", "activeButton", {"fireAnimation1", "fireAnimation2", "fireAnimation3"}, {}, false,
              "boost3ActiveSound"},
    ActiveRow{"boostGold3", "activeButton", {"fireAnimation1", "fireAnimation2", "fireAnimation3"}, {}, false,
              "boost3ActiveSound"},
    ActiveRow{"boost2", "activeButton", {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4"},
              "lever", false, "boost2ActiveSound"},
    ActiveRow{"lazer", "activeButtonOver", {"activeButton"}, {}, false, "lazerActiveSound"},
    ActiveRow{"zombie", "activeZombieButton", {"activeZombieButton"}, {}, false, "zombieActiveSound"},
    ActiveRow{"ninja", "ninjaActiveButton", {"ninjaActiveButton", "ninjaRotateMc"}, {}, false, "ninjaActiveSound"},
    ActiveRow{"shinobi", "shinobiActiveButton", {"shinobiActiveButton", "shinobiRotateMc"}, {}, false,
              "shinobiActiveSound"},
    ActiveRow{"fantasy", "activeButton", {"activeButton", "rotateButton"}, {}, false, "fantasyActiveSound"},
    ActiveRow{"beat", "beatActiveButton", {}, {}, false, "beatActiveSound"},
    ActiveRow{"monster", "monsterActiveButton", {"pressAnimation"}, "eyeAnimation", false, "monsterActiveSound"},
    ActiveRow{"jyamato", "jyamatoActiveButton", {"buttonAnimation", "jyamatoLed"}, {}, false, "jyamatoActiveSound"},
    ActiveRow{"arrow", "activeButton", {"activeButton"}, {}, false, "arrowActiveSound"},
    ActiveRow{"hammer", "activeButton", {"activeButton"}, {}, false, "hammerActiveSound"},
    ActiveRow{"water", "activeButton", {"activeButton"}, {}, false, "waterActiveSound"},
    ActiveRow{"shield", "activeButton", {"activeButton"}, {}, false, "shieldActiveSound"},
    ActiveRow{"chainArray", "activeButton", {"activeButton"}, {}, false, "chainArrayActiveSound"},
    ActiveRow{"claw", "activeButton", {"activeButton"}, {}, false, "clawActiveSound"},
    ActiveRow{"drill", "activeButton", {"activeButton"}, {}, false, "drillActiveSound"},
    ActiveRow{"propeller", "activeButton", {"activeButton"}, {}, false, "propellerActiveSound"},
    // The gigant buckles sound as their base buckle.
    ActiveRow{"gigantMagnum", "activeButton", {"activeButton"}, {}, false, "magnumActiveSound"},
    ActiveRow{"gigantBreaker", "activeButton", {"activeButton"}, {}, false, "zombieActiveSound"},
    ActiveRow{"gigantDueler", "activeButton", {"activeButton"}, {}, false, "ninjaActiveSound"},
    ActiveRow{"gigantBeataxe", "activeButton", {"activeButton"}, {}, false, "beatActiveSound"},
    ActiveRow{"jet", "activeButton", {"activeButton"}, {}, false, "specialActiveSound"},
    ActiveRow{"oneness", "activeButton", {"activeButton"}, {}, false, "onenessActiveSound"},
};

// Every legend page shares one control and one sound.
constexpr ActiveRow kLegendRow{"", "activeButton", {"activeButton"}, {}, false, "legendActiveSound"};

// The row of a page with an active control of this family, nullptr for none.
const ActiveRow* activeRow(const RackPage& page)
{
    for (const ActiveRow& row : kActiveRows)
        if (row.page == page.label)
            return &row;
    // The plain pages left are the legend buckles.
    return page.kind == K::Plain ? &kLegendRow : nullptr;
}

// Where the key in front of "Indriver" comes from: pages shared by variants use the family
// ("fanmade8" goes to "boost9Indriver"), SP twins the page itself, every other page the name.
std::string indriverKey(const RackPage& page, const VisionMember& v)
{
    if (page.kind == K::Magnum || page.kind == K::Zombie)
        return std::string(page.label);
    if (page.kind == K::MarkIII || page.kind == K::IX)
        return v.originName;
    return v.name;
}

constexpr std::string_view kPlosionFace = "plosionrageSuperRB";

}  // namespace

AppShell& buckleVision::shell() const { return AppShell::of(*this); }

bool buckleVision::onVision() const { return shell().desireMember.henshinBelt == "vision"; }

VisionDriver& buckleVision::visionBelt() const
{
    return shell().atAs<VisionDriver>("areaVisionDriver");
}

ZillionDriver& buckleVision::zillionBelt() const
{
    return shell().atAs<ZillionDriver>("areaZillionDriver");
}

void buckleVision::setup()
{
    onLabel("none", [this] {
        stop();
        stopHoldTick();
    });
    for (const RackPage& page : rackPages())
        onLabel(page.label, [this, &page] { enterPage(page); });
}

SoundList visionRackSoundList()
{
    SoundList list{"the Vision and Zillion rack",
                   {"feverslotLeverSound", "feverslotLeverLoopSound", "feverslotSelectedSound",
                    "poweredBuilderLeverSound", "poweredBuilderCloseSound", "bujinActiveSound",
                    "plosionrageActiveSound", kLegendRow.sound}};
    list.names.insert(list.names.end(), kVisionBeatSounds.begin(), kVisionBeatSounds.end());
    for (const ActiveRow& row : kActiveRows)
        list.add({row.sound});
    return list;
}

void buckleVision::enterPage(const RackPage& page)
{
    stopHoldTick();
    Clip& rb = at(page.kind == K::PlosionRage ? kPlosionFace : page.clip);
    if (m_wired.revisit(*this, rb, page.label))
        return;

    m_sounds = shell().soundSet(visionRackSoundList());
    if (const ActiveRow* row = activeRow(page))
        m_activeSound = m_sounds[row->sound];
    switch (page.kind) {
    case K::Beat:
        m_special.numberSpecial = 1;
        break;
    case K::Feverslot:
        m_special.numberFever = 1;
        break;
    case K::PoweredBuilder:
        m_special.isCloseLever = true;
        // No gigant item is shown or attached on this rack.
        rb.at("areaGigantItem").gotoAndStop("none");
        break;
    default:
        break;
    }
    wireControls(page, rb);
    Clip* b = &rb;
    rb.onTap([this, &page, b] { insertClickHandler(page, *b); });
}

void buckleVision::wireControls(const RackPage& page, Clip& rb)
{
    Clip* b = &rb;  // the buckle clip outlives its controls' handlers
    if (const ActiveRow* row = activeRow(page))
        rb.at(row->control).onTap([this, &page, b] { activePress(page, *b); });
    switch (page.kind) {
    case K::Magnum:
        rb.at("magnumRotateActiveButton").onTap([this, b] { magnumRotate(*b); });
        break;
    case K::Beat:
        rb.at("beatSpecialButton").onTap([this] { beatSpecial(); });
        break;
    case K::Feverslot: {
        Clip& lever = rb.at("feverslotActiveButton");
        lever.onPress([this] { onButtonDown(); });
        lever.onRelease([this] { onButtonUp(); });
        break;
    }
    case K::PoweredBuilder:
        rb.at("leverButton").onTap([this, b] { poweredBuilderLever(*b); });
        break;
    default:
        break;
    }
}

void buckleVision::insertClickHandler(const RackPage& page, Clip& rb)
{
    VisionMember& v = shell().visionMember;
    // An emptied record has no buckle to insert, even if a page still shows one.
    if (v.indriver || v.name.empty())
        return;
    shell().stopAllSounds();
    if (page.kind == K::Magnum)
        rb.at("lightBuckle").gotoAndStop("green");
    // Later taps on the buckle reach only its controls.
    rb.clearHandlers();
    gotoAndStop(indriverKey(page, v) + "Indriver");
    if (page.kind == K::Boost)
        rb.at("led").gotoAndStop("green");
    v.indriver = true;

    // The IX buckles and the Bujin buckle activate as they go in; the oneness buckle does so on
    // the Zillion Driver only.
    if (page.kind == K::IX) {
        activateAfter(Sound{}, true);
    } else if (page.kind == K::Bujin) {
        if (onVision())
            m_sounds["bujinActiveSound"].play().then(*this, [this] { visionBelt().playUpgradeAndRemoteSound(); });
        else
            zillionBelt().playZillionInfinity();
    } else if (page.label == "oneness" && !onVision()) {
        zillionBelt().playZillionInfinity();
    } else {
        standby();
    }
    if (page.kind == K::PlosionRage)
        runPlosionRageHandleClick();
}

void buckleVision::standby()
{
    if (onVision())
        visionBelt().playLoopSound();
    else
        zillionBelt().playZillionLoopInfinity();
}

void buckleVision::activateAfter(const Sound& visionSound, bool stopped)
{
    if (!onVision()) {
        // The Zillion activation stops every sound itself and has no page sound before it.
        zillionBelt().playZillionInfinity();
        return;
    }
    if (!stopped)
        shell().stopAllSounds();
    if (visionSound.isNone()) {
        visionBelt().playUpgradeAndRemoteSound();
        return;
    }
    visionSound.play().then(*this, [this] { visionBelt().playUpgradeAndRemoteSound(); });
}

void buckleVision::activePress(const RackPage& page, Clip& rb)
{
    const ActiveRow& row = *activeRow(page);
    const bool magnum = page.kind == K::Magnum;
    // The magnum button animates even for a buckle still beside the belt.
    if (magnum)
        rb.at("magnumActiveButton").gotoAndPlay("active");
    if (!shell().visionMember.indriver)
        return;
    for (std::string_view name : row.played)
        if (!name.empty())
            rb.at(name).gotoAndPlay("active");
    if (!row.set.empty())
        rb.at(row.set).gotoAndStop("active");
    if (row.setsBuckle)
        rb.gotoAndStop("active");
    if (page.kind == K::Zombie) {
        rb.at("openZombieBuckle").setVisible(true);
        rb.at("openHandZombieBuckle").setVisible(true);
        rb.at("closeZombieBuckle").setVisible(false);
        rb.at("closeHandZombieBuckle").setVisible(false);
    }
    if (magnum)
        shell().stopAllSounds();  // on both belts, before the belt is chosen
    activateAfter(m_activeSound, magnum);
}

void buckleVision::magnumRotate(Clip& rb)
{
    if (!shell().visionMember.indriver)
        return;
    rb.at("magnumRotateButton").gotoAndPlay("active");
    shell().stopAllSounds();
    shell().visionMember.specialSound.play();
}

}  // namespace bs

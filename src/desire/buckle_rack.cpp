#include "desire/buckle_rack.h"

#include <algorithm>
#include <array>
#include <string>

#include "desire/buckle_faces.h"
#include "desire/buckle_menu.h"
#include "desire/buckle_rack_over.h"
#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

using K = RackPageKind;
using S = IndriverSource;

constexpr RackPage plain(std::string_view label, std::string_view clip) { return {label, clip, K::Plain, S::Name}; }

// Every page a rack can show, with its buckle clip.
constexpr std::array<RackPage, 64> kRackPages = {{
    {"magnum", "magnumRB", K::Magnum, S::Fixed},
    {"boost", "boostRB", K::Boost, S::Name},
    {"boost3", "boost3RB", K::MarkIII, S::OriginName},
    {"boostX3", "boostX3RB", K::MarkIII, S::OriginName},
    {"boostGold3", "boostGold3RB", K::MarkIII, S::OriginName},
    {"boost9", "boost9RB", K::IX, S::OriginName},
    {"boostX9", "boostX9RB", K::IX, S::OriginName},
    {"boostGold9", "boostGold9RB", K::IX, S::OriginName},
    {"boost2", "boostTwoRB", K::BoostTwo, S::Name},
    {"lazer", "lazerRB", K::Lazer, S::Name},
    {"zombie", "zombieRB", K::Zombie, S::Fixed},
    {"plosionrage", "", K::PlosionRage, S::Name},
    {"ninja", "ninjaRB", K::Ninja, S::Fixed},
    {"shinobi", "shinobiRB", K::Shinobi, S::Name},
    {"fantasy", "fantasyRB", K::Fantasy, S::Fixed},
    {"beat", "beatRB", K::Beat, S::Fixed},
    {"monster", "monsterRB", K::Monster, S::Fixed},
    {"jyamato", "jyamatoRB", K::Jyamato, S::Name},
    {"feverslot", "feverslotRB", K::Feverslot, S::Name},
    {"poweredBuilder", "poweredBuilderRB", K::PoweredBuilder, S::Name},
    plain("arrow", "arrowRB"),
    plain("hammer", "hammerRB"),
    plain("water", "waterRB"),
    plain("shield", "shieldRB"),
    plain("gigantMagnum", "gigantMagnumRB"),
    plain("gigantBreaker", "gigantBreakerRB"),
    plain("gigantDueler", "gigantDuelerRB"),
    plain("gigantBeataxe", "gigantBeataxeRB"),
    plain("chainArray", "chainArrayRB"),
    plain("claw", "clawRB"),
    plain("drill", "drillRB"),
    plain("propeller", "propellerRB"),
    {"jet", "jetRB", K::Jet, S::Name},
    {"cannon", "cannonRB", K::Cannon, S::Name},
    {"bujin", "bujinRB", K::Bujin, S::Name},
    plain("oneness", "onenessRB"),
    plain("ryuki", "ryukiRB"),
    plain("kuuga", "kuugaRB"),
    plain("agito", "agitoRB"),
    plain("ouja", "oujaRB"),
    plain("faiz", "faizRB"),
    plain("blade", "bladeRB"),
    plain("hibiki", "hibikiRB"),
    plain("kabuto", "kabutoRB"),
    plain("deno", "denoRB"),
    plain("kiva", "kivaRB"),
    plain("decade", "decadeRB"),
    plain("double", "doubleRB"),
    plain("ozu", "ozuRB"),
    plain("fourze", "fourzeRB"),
    plain("wizard", "wizardRB"),
    plain("gaim", "gaimRB"),
    plain("drive", "driveRB"),
    plain("ghost", "ghostRB"),
    plain("exaid", "exaidRB"),
    plain("build", "buildRB"),
    plain("zio", "zioRB"),
    plain("zeroone", "zerooneRB"),
    plain("saber", "saberRB"),
    plain("revice", "reviceRB"),
    plain("live", "liveRB"),
    plain("libera", "liberaRB"),
    plain("demon", "demonRB"),
    plain("gotchard", "gotchardRB"),
}};

constexpr std::string_view kPlosionLeft = "plosionrageLeftRB";
constexpr std::string_view kPlosionRight = "plosionrageRightRB";

}  // namespace

std::span<const RackPage> rackPages() { return kRackPages; }

const RackPage* findRackPage(std::string_view label)
{
    auto it = std::find_if(kRackPages.begin(), kRackPages.end(), [&](const RackPage& p) { return p.label == label; });
    return it == kRackPages.end() ? nullptr : &*it;
}

AppShell& BuckleRack::shell() const { return AppShell::of(*this); }

BuckleSlot& BuckleRack::slot() const
{
    DesireMember& m = shell().desireMember;
    return m_isRight ? m.buckleRight : m.buckleLeft;
}

BuckleSlot& BuckleRack::otherSlot() const
{
    DesireMember& m = shell().desireMember;
    return m_isRight ? m.buckleLeft : m.buckleRight;
}

DesireDriverArea& BuckleRack::belt() const
{
    if (auto* area = dynamic_cast<DesireDriverArea*>(parent()))
        return *area;
    throw MissingClip("no Desire belt above " + path());
}

void BuckleRack::setup()
{
    // A rack never plays on by itself; "none" shows no buckle and wires nothing.
    onLabel("none", [this] { stop(); });
    for (const RackPage& page : kRackPages)
        onLabel(page.label, [this, &page] { enterPage(page); });
}

void BuckleRack::enterPage(const RackPage& page)
{
    Clip& rb = at(page.kind == K::PlosionRage ? kPlosionLeft : page.clip);
    if (m_wired.revisit(*this, rb, page.label))
        return;

    if (page.kind == K::Lazer)
        enterLazer(rb);
    if (page.kind == K::Feverslot)
        enterFeverslot(rb);
    if (page.kind == K::PoweredBuilder)
        enterPoweredBuilder(rb);
    wireControls(page, rb);
    wireInsert(page, rb);
}

void BuckleRack::wireControls(const RackPage& page, Clip& rb)
{
    Clip* b = &rb;  // the buckle clip outlives its controls' handlers
    switch (page.kind) {
    case K::Plain: {
        Clip* button = &rb.at("activeButton");
        button->onTap([this, button] { plainPress(*button); });
        break;
    }
    case K::Magnum:
        rb.at("magnumActiveButton").onTap([this, b] { magnumPress(*b); });
        rb.at("magnumRotateActiveButton").onTap([this, b] { magnumRotate(*b); });
        break;
    case K::Zombie:
        rb.at("activeZombieButton").onTap([this, b] { zombiePress(*b); });
        break;
    case K::Ninja:
        rb.at("ninjaActiveButton").onTap([this, b] { ninjaPress(*b); });
        break;
    case K::Fantasy:
        rb.at("activeButton").onTap([this, b] { fantasyPress(*b); });
        break;
    case K::Monster:
        rb.at("monsterActiveButton").onTap([this, b] { monsterPress(*b); });
        break;
    case K::Boost:
    case K::BoostTwo:
    case K::MarkIII:
    case K::IX:
        enterBoostFamilyPage(page, rb);
        break;
    case K::Beat:
    case K::Shinobi:
    case K::Jyamato:
    case K::PoweredBuilder:
    case K::Jet:
    case K::Cannon:
        wireSpecialButtons(page, rb);
        break;
    default:
        // The special pages' buttons are wired by their own machinery.
        break;
    }
}

void BuckleRack::wireInsert(const RackPage& page, Clip& rb)
{
    Clip* b = &rb;
    switch (page.kind) {
    case K::Lazer:
        rb.onTap([this, b] { lazerRBClickHandler(*b); });
        break;
    case K::PlosionRage:
        // Either half inserts the whole buckle.
        at(kPlosionLeft).onTap([this] { plosionrageRBClickHandler(); });
        at(kPlosionRight).onTap([this] { plosionrageRBClickHandler(); });
        break;
    case K::Jyamato:
        rb.onTap([this, b] { jyamatoRBClickHandler(*b); });
        break;
    case K::PoweredBuilder:
        rb.onTap([this, b] { poweredBuilderRBClickHandler(*b); });
        break;
    case K::Bujin:
        rb.onTap([this, b] { bujinRBClickHandler(*b); });
        break;
    default:
        rb.onTap([this, &page, b] { insertClickHandler(page, *b); });
        break;
    }
}

bool BuckleRack::insertRefused() const
{
    // A rack may still show a buckle whose record was emptied behind its back; there is no
    // buckle to insert then.
    const BuckleSlot& s = slot();
    if (s.indriver || s.empty())
        return true;
    // The Bujin pair's pick puts its right half into the right slot and leaves this rack's page
    // standing: that page then shows no buckle of its slot and has nothing to push in. A page
    // shows its slot's buckle under the key, the family or the page the menu folds the key onto.
    const RackPage* page = findRackPage(frameLabel());
    if (!page)
        return false;
    const bool showsSlot = page->label == s.name || page->label == s.originName || page->label == foldMenuKey(s.name);
    return !showsSlot || def().frameOf(indriverLabel(*page)) == 0;
}

void BuckleRack::stopForInsert(const RackPage& page)
{
    // While a fan-made IX buckle is in a slot, the IX pages (and the right rack's boostGold3)
    // spare its engine and stop only the standby loops.
    const bool fanmadeRule = page.kind == K::IX || (m_isRight && page.label == "boostGold3");
    AppShell& app = shell();
    if (fanmadeRule && app.isAllFanmadeBoost9())
        app.stopAllLoopSound();
    else
        app.stopAllSounds();
}

std::string BuckleRack::indriverLabel(const RackPage& page) const
{
    const BuckleSlot& s = slot();
    std::string_view source = page.source == S::Fixed ? page.label
                              : page.source == S::Name ? std::string_view(s.name)
                                                       : std::string_view(s.originName);
    return std::string(source) + "Indriver";
}

void BuckleRack::insertClickHandler(const RackPage& page, Clip& rb)
{
    if (insertRefused())
        return;
    stopForInsert(page);
    gotoAndStop(indriverLabel(page));
    // Later taps on the buckle reach only its controls.
    rb.clearHandlers();
    shell().playLoopSound(slot().setSound, m_isRight);
    if (page.kind == K::Magnum)
        rb.at("lightBuckle").gotoAndStop("green");
    else if (page.kind == K::Boost)
        rb.at("led").gotoAndStop("green");
}

void BuckleRack::plainPress(Clip& button)
{
    if (!slot().indriver)
        return;
    button.gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::zombiePress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("activeZombieButton").gotoAndPlay("active");
    rb.at("openZombieBuckle").setVisible(true);
    rb.at("openHandZombieBuckle").setVisible(true);
    rb.at("closeZombieBuckle").setVisible(false);
    rb.at("closeHandZombieBuckle").setVisible(false);
    belt().playHenshinSound(slot());
}

void BuckleRack::ninjaPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("ninjaActiveButton").gotoAndPlay("active");
    rb.at("ninjaRotateMc").gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::fantasyPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("activeButton").gotoAndPlay("active");
    rb.at("rotateButton").gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::monsterPress(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("eyeAnimation").gotoAndStop("active");
    rb.at("pressAnimation").gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::magnumPress(Clip& rb)
{
    // No in-driver test: for a buckle still beside the belt the belt gives its own answer, and
    // the insert that follows in the same tap silences it again.
    rb.at("magnumActiveButton").gotoAndPlay("active");
    belt().playHenshinSound(slot());
}

void BuckleRack::magnumRotate(Clip& rb)
{
    if (!slot().indriver)
        return;
    rb.at("magnumRotateButton").gotoAndPlay("active");
    // The rotate silences the standby loop for good; nothing follows its call.
    shell().stopAllSounds();
    slot().specialSound.play();
}

void registerDesireRackClasses(ClipFactory& factory)
{
    factory.add<buckleLeft>("buckleLeft");
    factory.add<buckleRight>("buckleRight");
    registerRightOverRackClass(factory);
    registerBuckleFaceClasses(factory);
}

}  // namespace bs

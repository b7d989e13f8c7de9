/*
 * Lets the user pick an ID core from a three-page popup and turn the cracked look on or off. A tap
 * on the displayed core opens the popup, and each list page wires its buttons from the tables
 * below when its label is reached. A pick empties both buckle slots, stores the new coreId in the
 * shell's Desire member, updates the display and closes the popup. The cracked look is one flag in
 * the shell, which the pictures and the list read again whenever they reload.
 */
#include "desire/id_core.h"

#include <array>

#include "desire/desire_driver_area.h"
#include "shell/app_shell.h"

namespace bs {

namespace {

// Each row pairs a core's id with its button in the list. The id is also the frame label of the
// core pictures and the value stored in coreId, so it must match those frames. The button name
// cannot be derived from it: "oneness" uses menuCoreTorvisoneness.
constexpr std::array<CoreButtonRow, 10> kPage1Cores = {{
    {"torvis", "menuCoreTorvis"},
    {"buffa", "menuCoreBuffa"},
    {"tycoon", "menuCoreTycoon"},
    {"nago", "menuCoreNago"},
    {"lopo", "menuCoreLopo"},
    {"xtorvis", "menuCoreXtorvis"},
    {"punkjack", "menuCorePunkjack"},
    {"dapaan", "menuCoreDapaan"},
    {"shiro", "menuCoreShiro"},
    {"seeker", "menuCoreSeeker"},
}};
constexpr std::array<CoreButtonRow, 10> kPage2Cores = {{
    {"oneness", "menuCoreTorvisoneness"},
    {"jyamato", "menuCoreJyamato"},
    {"nadge", "menuCoreNadge"},
    {"ginpen", "menuCoreGinpen"},
    {"keirou", "menuCoreKeirou"},
    {"mary", "menuCoreMary"},
    {"reta", "menuCoreReta"},
    {"hakubi", "menuCoreHakubi"},
    {"revi", "menuCoreRevi"},
    {"vice", "menuCoreVice"},
}};
constexpr std::array<CoreButtonRow, 6> kPage3Cores = {{
    {"butchi", "menuCoreButchi"},
    {"groovy", "menuCoreGroovy"},
    {"horan", "menuCoreHoran"},
    {"brali", "menuCoreBrali"},
    {"turbon", "menuCoreTurbon"},
    {"doomtorvis", "menuCoreDoomtorvis"},
}};

constexpr std::array<CorePageLinkRow, 1> kPage1Links = {{{"selectPage2", "page2"}}};
constexpr std::array<CorePageLinkRow, 2> kPage2Links = {{{"selectPrevPage1", "page1"}, {"selectPage3", "page3"}}};
constexpr std::array<CorePageLinkRow, 1> kPage3Links = {{{"selectPrevPage2", "page2"}}};

constexpr std::array<CorePageRow, 3> kPages = {{
    {"page1", kPage1Cores, kPage1Links},
    {"page2", kPage2Cores, kPage2Links},
    {"page3", kPage3Cores, kPage3Links},
}};

}  // namespace

std::span<const CorePageRow> coreListPages() { return kPages; }

// ---- core picture

void IdCorePicture::setup()
{
    // Every core of all three pages gets a hook, 26 in total, so the overlay is set again
    // whichever core the picture moves to.
    for (const CorePageRow& page : kPages)
        for (const CoreButtonRow& core : page.cores)
            onLabel(core.id, [this] { reloadCoreId(); });
}

void IdCorePicture::reloadCoreId() { at("crakIdCore").setVisible(AppShell::of(*this).isCrackIdCore); }

// ---- ID core button

void IdCoreDisplay::setup()
{
    Clip& picture = at("selectIdCore");
    // The picture's first frame is the blank "none", which no finger could tap; the button shows
    // the core a visit starts with instead, uncracked. The records of a new visit are reset only
    // after the screen's clips exist, so the fresh record's values are taken, not the last visit's.
    const DesireMember fresh;
    picture.gotoAndStop(fresh.coreId);
    // Follows the frame change so that the overlay is hidden on the core now shown, whatever
    // isCrackIdCore holds.
    picture.at("crakIdCore").setVisible(false);
    picture.onTap([this] { AppShell::of(*this).at("areaSelectCore").gotoAndStop("active"); });
}

// ---- popup

void SelectCoreArea::setup()
{
    onLabel("active", [this] { enterSelectCoreOpen(); });
}

void SelectCoreArea::enterSelectCoreOpen()
{
    at("buttonClose").onTap([this] { gotoAndStop("none"); });
    Clip& toggle = at("selectModeCore");
    // The flag lives in the shell and outlasts the popup, so the switch has to be set from it at
    // each opening.
    toggle.gotoAndStop(AppShell::of(*this).isCrackIdCore ? "active" : "none");
    toggle.onTap([this] { toggleCrackMode(); });
}

void SelectCoreArea::toggleCrackMode()
{
    AppShell& app = AppShell::of(*this);
    // Flipped first, because both the switch frame and the list's reloadCoreId read the new value.
    app.isCrackIdCore = !app.isCrackIdCore;
    at("selectModeCore").gotoAndStop(app.isCrackIdCore ? "active" : "none");
    atAs<CoreIdMenu>("areaCoreId").reloadCoreId();
}

// ---- core list

AppShell& CoreIdMenu::shell() const { return AppShell::of(*this); }

void CoreIdMenu::setup()
{
    for (const CorePageRow& page : kPages)
        onLabel(page.label, [this, &page] { enterPage(page); });
}

void CoreIdMenu::enterPage(const CorePageRow& page)
{
    // Set before reloadCoreId, which finds the buttons to update through pageCore; the other way
    // round it would look for those of the page just left.
    pageCore = std::string(page.label);
    reloadCoreId();
    const std::string& chosen = shell().desireMember.coreId;
    for (const CoreButtonRow& core : page.cores) {
        Clip& button = at(core.instance);
        // Only the page holding the chosen core shows an active button. With coreId "nadge", page1
        // shows "none" throughout and page2 marks menuCoreNadge.
        button.gotoAndStop(core.id == chosen ? "active" : "none");
        button.onTap([this, id = core.id] { playCoreId(id); });
    }
    for (const CorePageLinkRow& link : page.links)
        at(link.button).onTap([this, target = link.page] { gotoAndStop(target); });
}

const CorePageRow* CoreIdMenu::shownPage() const
{
    for (const CorePageRow& page : kPages)
        if (page.label == pageCore)
            return &page;
    // Reached while pageCore matches no page label; reloadCoreId then leaves the list as it is.
    return nullptr;
}

void CoreIdMenu::reloadCoreId()
{
    const CorePageRow* page = shownPage();
    if (!page)
        return;
    const bool cracked = shell().isCrackIdCore;
    for (const CoreButtonRow& core : page->cores)
        at({core.instance, "crackCoreId"}).setVisible(cracked);
}

void CoreIdMenu::playCoreId(std::string_view id)
{
    AppShell& app = shell();
    DesireMember& m = app.desireMember;
    Clip& beltClip = app.at("areaDesireDriver");
    // Records and pictures are cleared together, since clearDesireDriver blanks only the racks and
    // would leave the old buckles recorded in the slots.
    app.clearBuckleDataLeft();
    app.clearBuckleDataRight();
    app.atAs<DesireDriverArea>("areaDesireDriver").clearDesireDriver();
    app.at("selectBuckleLeft").gotoAndStop("none");
    app.at("selectBuckleRight").gotoAndStop("none");
    app.at({"areaForm", "formBase"}).gotoAndStop("none");
    beltClip.at("idCoreAll").gotoAndStop("none");
    // Must agree with the two form clips blanked above: left true, the next tap on the belt's core
    // would close a form that is already gone instead of opening it.
    m.entryFormShow = false;
    // Stored before the display moves to it. The belt's own idCoreAll stays blank until
    // toggleEntryForm next opens the form and reads this value.
    m.coreId = std::string(id);
    app.at({"displayIdCore", "selectIdCore"}).gotoAndStop(m.coreId);
    app.setArrowForSelectBuckleLeftAndRight();
    // Closing the popup drops this list; nothing of it is touched after this.
    app.at("areaSelectCore").gotoAndStop("none");
}

void registerIdCoreClasses(ClipFactory& factory)
{
    factory.add<IdCorePicture>("IdCorePicture");
    factory.add<IdCoreDisplay>("IdCoreDisplay");
    factory.add<SelectCoreArea>("SelectCoreArea");
    factory.add<CoreIdMenu>("CoreIdMenu");
}

}  // namespace bs

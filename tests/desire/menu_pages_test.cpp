/*
 * Opens the buckle menu through scripted taps or direct frame jumps, then checks the page label,
 * the lit tabs and the stored desireMember.selectMenu. That stored label links the steps: tabs and
 * the legend page buttons write it, the next opening reads it, and entering the Desire screen sets
 * it back to main. Scenarios each build their own MenuApp, so no remembered page carries over. The
 * last test instead walks the menu tables and compares them with the clips on the pages.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "desire/buckle_menu.h"
#include "menu_fixture.h"

namespace bs::test {
namespace {

// A tab left out of this list would escape litTabs, and a test could pass with it wrongly lit. The
// gigant page has no entry, and legend1 lights the legend tab.
const char* const kTabs[] = {"menuSelectMain",    "menuSelectOther",  "menuSelectUpgrade", "menuSelectSuper",
                             "menuSelectSpecial", "menuSelectLegend", "menuSelectFanmade"};

// The tabs that show "active", so a test can say exactly which one is lit.
std::set<std::string> litTabs(MenuApp& app)
{
    std::set<std::string> lit;
    for (const char* tab : kTabs)
        if (app.label(std::string("areaMenuList.") + tab) == "active")
            lit.insert(tab);
    return lit;
}

TEST(MenuPages, OpensOnMainWithOnlyTheMainTabLit)
{
    MenuApp app;
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(app.label("areaMenuList"), "active");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "main");
    // Comparing the whole set fails on an extra lit tab as well as on a missing one.
    EXPECT_EQ(litTabs(app), std::set<std::string>{"menuSelectMain"});
}

TEST(MenuPages, ReopensOnThePageLastChosenByATab)
{
    struct Case {
        const char* tab;
        const char* page;
    };
    for (const Case& c : {Case{"menuSelectOther", "other"}, Case{"menuSelectUpgrade", "upgrade"},
                          Case{"menuSelectSuper", "super"}, Case{"menuSelectSpecial", "special"},
                          Case{"menuSelectLegend", "legend"}, Case{"menuSelectFanmade", "fanmade"}}) {
        SCOPED_TRACE(c.page);
        // A new app per case, so the page kept from the case before cannot make this one pass.
        MenuApp app;
        app.run(std::string("tap selectBuckleLeft\ntap areaMenuList.") + c.tab);
        EXPECT_EQ(app.label("areaMenuList.areaBuckle"), c.page);
        EXPECT_EQ(litTabs(app), std::set<std::string>{c.tab});
        EXPECT_EQ(app.value("desireMember.selectMenu"), c.page);

        app.run("tap areaMenuList.closeAreaBuckle");
        EXPECT_EQ(app.label("areaMenuList"), "none");
        // Closing hides the menu but keeps the stored label, which the next opening relies on.
        EXPECT_EQ(app.value("desireMember.selectMenu"), c.page);

        // From the other selector too: the page is the menu's, not the side's.
        app.run("tap selectBuckleRight");
        EXPECT_EQ(app.label("areaMenuList.areaBuckle"), c.page);
        EXPECT_EQ(litTabs(app), std::set<std::string>{c.tab});
    }
}

TEST(MenuPages, LegendPagesShareTheTabAndTheSecondIsRemembered)
{
    MenuApp app;
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectLegend\ntap areaMenuList.nextLegend1");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "legend1");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "legend1");
    EXPECT_EQ(litTabs(app), std::set<std::string>{"menuSelectLegend"});

    app.run("tap areaMenuList.prevLegend");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "legend");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "legend");

    // Each visit wires the page button anew, once.
    app.clearTrace();
    app.run("tap areaMenuList.nextLegend1");
    // The trace was cleared after the first visit, so exactly one goto belongs to this tap; a
    // handler left over from that visit would add a second.
    EXPECT_EQ(app.trace().count("goto areaMenuList.areaBuckle legend1"), 1u);

    app.run("tap areaMenuList.closeAreaBuckle\ntap selectBuckleLeft");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "legend1");
    EXPECT_EQ(litTabs(app), std::set<std::string>{"menuSelectLegend"});
}

TEST(MenuPages, GigantPageHasNoTabAndClosingItReopensOnMain)
{
    MenuApp app;
    // As a Powered Builder item button opens it.
    app.shell().desireMember.selectMenu = "gigant";
    // The label has to be stored before this jump, because the menu picks its page while opening.
    app.shell().at("areaMenuList").gotoAndStop("active");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "gigant");
    EXPECT_TRUE(litTabs(app).empty());

    app.run("tap areaMenuList.closeAreaBuckle");
    EXPECT_EQ(app.label("areaMenuList"), "none");
    // Unlike the tab pages and legend1, gigant is not kept: closing replaces the stored label with
    // main.
    EXPECT_EQ(app.value("desireMember.selectMenu"), "main");
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "main");
}

TEST(MenuPages, AnUnknownRememberedPageOpensMain)
{
    MenuApp app;
    app.shell().desireMember.selectMenu = "nothing";
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "main");
    // The lit tab follows the page really opened, not the unknown label that was stored.
    EXPECT_EQ(litTabs(app), std::set<std::string>{"menuSelectMain"});
}

TEST(MenuPages, RememberedPageOutlivesAScreenChangeAndResetsOnDesireEntry)
{
    MenuApp app;
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectFanmade\ntap areaMenuList.closeAreaBuckle");
    app.shell().desireMember.henshinBelt = "vision";
    app.shell().gotoAndStop("vision");
    app.shell().at("areaMenuList").gotoAndStop("active");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "fanmade");
    app.run("tap areaMenuList.closeAreaBuckle");

    // The menu still opened on fanmade under the vision screen, so the main page seen next comes
    // from this re-entry.
    app.shell().gotoAndStop("desire");
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(app.label("areaMenuList.areaBuckle"), "main");
}

// Every item the pick handler knows stands on its page and answers a tap, and every item clip
// on a page is one the handler knows: the library and the menu tables agree.
TEST(MenuPages, EveryPageShowsExactlyItsItemsAndEachIsWired)
{
    MenuApp app;
    app.run("tap selectBuckleLeft");
    Clip& menu = app.runner.find("areaMenuList.areaBuckle");
    std::size_t total = 0;
    for (const MenuPageRow& page : buckleMenuPages()) {
        SCOPED_TRACE(std::string(page.label));
        // Jumping by label reaches pages without a tab of their own, gigant and legend1, the same
        // way as the others.
        menu.gotoAndStop(page.label);
        std::set<std::string> expected;
        for (const MenuItemRow& row : page.items) {
            // A row without an instance name gets one from its key, first letter raised: "zombie"
            // would give "menuItemZombie". The key must not be empty, since its first character is
            // read.
            std::string instance = row.instance.empty()
                                       ? "menuItem" + std::string(1, static_cast<char>(std::toupper(row.key[0]))) +
                                             std::string(row.key.substr(1))
                                       : std::string(row.instance);
            expected.insert(instance);
        }
        std::set<std::string> shown;
        // Only living clips whose name starts with menuItem count, so other children of the page
        // do not upset the comparison.
        for (const auto& c : menu.children())
            if (c->alive() && c->name().starts_with("menuItem")) {
                shown.insert(c->name());
                EXPECT_TRUE(c->handlesTaps()) << c->name() << " is not wired";
            }
        EXPECT_EQ(shown, expected);
        // This adds table rows, not distinct names, so a row listed twice on a page changes the
        // total even though the two sets still match.
        total += page.items.size();
    }
    // 84 buckle-menu items plus the six gigant items.
    EXPECT_EQ(total, 90u);
}

}  // namespace
}  // namespace bs::test

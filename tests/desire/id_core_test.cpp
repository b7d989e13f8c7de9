// The ID core button, its popup and core list, the core change and crack mode.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desire/id_core.h"
#include "harness.h"
#include "shell/app_shell.h"

namespace bs::test {
namespace {

class IdCore : public ::testing::Test {
protected:
    Harness app;

    void SetUp() override { app.run("wait 3000\ntap playButton\nsettle"); }

    Clip& clip(const std::string& path) { return app.runner.find(path); }
    std::string label(const std::string& path) { return clip(path).currentLabel(); }
    bool shown(const std::string& path) { return clip(path).visible(); }
    DesireMember& member() { return app.shell().desireMember; }

    void openPopup() { app.run("tap displayIdCore.selectIdCore"); }
    // Pushes a buckle into the belt on each side, through the menu and the racks.
    void fillBothSlots()
    {
        app.run("tap selectBuckleLeft\ntap areaMenuList.menuItemZombie\n"
                "tap areaDesireDriver.buckleListLeft.zombieRB\nsettle\n"
                "tap selectBuckleRight\ntap areaMenuList.menuItemMagnum\n"
                "tap areaDesireDriver.buckleListRight.magnumRB\nsettle");
        ASSERT_EQ(member().buckleLeft.name, "zombie");
        ASSERT_EQ(member().buckleRight.name, "magnum");
        ASSERT_TRUE(member().buckleLeft.indriver && member().buckleRight.indriver);
    }
    // Which crack overlays of the page shown are visible, one flag per core button in page order.
    std::vector<bool> pageOverlays()
    {
        auto& list = dynamic_cast<CoreIdMenu&>(clip("areaSelectCore.areaCoreId"));
        std::vector<bool> out;
        for (const CorePageRow& page : coreListPages())
            if (page.label == list.pageCore)
                for (const CoreButtonRow& core : page.cores)
                    out.push_back(list.at({core.instance, "crackCoreId"}).visible());
        return out;
    }
};

TEST_F(IdCore, ButtonOpensThePopupOnPageOneWithTheChosenCoreLit)
{
    EXPECT_EQ(label("displayIdCore.selectIdCore"), "torvis");
    EXPECT_FALSE(shown("displayIdCore.selectIdCore.crakIdCore"));
    EXPECT_EQ(label("areaSelectCore"), "none");
    app.clearTrace();
    openPopup();
    auto t = app.trace();
    EXPECT_TRUE(t.has("goto areaSelectCore active")) << t.str();
    EXPECT_TRUE(t.soundsStarted().empty());
    EXPECT_FALSE(t.has("stopall"));
    EXPECT_EQ(label("areaSelectCore.selectModeCore"), "none");
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page1");
    EXPECT_EQ(label("areaSelectCore.menuCoreTorvis"), "active");
    EXPECT_EQ(label("areaSelectCore.menuCoreBuffa"), "none");
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, false));

    // Wherever the list was left, the next opening starts on page 1 again.
    app.run("tap areaSelectCore.selectPage2\ntap areaSelectCore.selectPage3");
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page3");
    EXPECT_EQ(pageOverlays().size(), 6u);
    app.run("tap areaSelectCore.buttonClose");
    EXPECT_EQ(label("areaSelectCore"), "none");
    EXPECT_FALSE(app.runner.app().stage().root().child("areaSelectCore")->child("areaCoreId"));
    openPopup();
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page1");
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// A finger, not only the script runner, reaches the controls: each is the topmost control under
// its own centre, and the open popup keeps clear of both slot selectors.
TEST_F(IdCore, ControlsAreReachableOnTheStage)
{
    Stage& stage = app.stage();
    auto reachable = [&](const std::string& path) {
        Clip& c = clip(path);
        return stage.hitTest(stage.stagePointOf(c)) == &c;
    };
    EXPECT_TRUE(reachable("displayIdCore.selectIdCore"));
    openPopup();
    for (const char* control : {"buttonClose", "selectModeCore", "menuCoreTorvis", "menuCoreSeeker", "selectPage2"})
        EXPECT_TRUE(reachable(std::string("areaSelectCore.") + control)) << control;
    EXPECT_TRUE(reachable("selectBuckleLeft"));
    EXPECT_TRUE(reachable("selectBuckleRight"));
}

TEST_F(IdCore, PageButtonsWalkThroughAllThreePages)
{
    openPopup();
    app.run("tap areaSelectCore.selectPage2");
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page2");
    EXPECT_EQ(dynamic_cast<CoreIdMenu&>(clip("areaSelectCore.areaCoreId")).pageCore, "page2");
    app.run("tap areaSelectCore.selectPrevPage1");
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page1");
    app.run("tap areaSelectCore.selectPage2\ntap areaSelectCore.selectPage3\ntap areaSelectCore.selectPrevPage2");
    EXPECT_EQ(label("areaSelectCore.areaCoreId"), "page2");
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// The belt is emptied, racks and selectors go to "none", and the standby loop plays on.
TEST_F(IdCore, CoreChangeEmptiesTheBeltButStopsNoSound)
{
    fillBothSlots();
    member().isHenshin = true;
    member().isBoostTime = true;
    member().selectMenu = "legend";
    ASSERT_EQ(app.shell().soundLoopArray().size(), 1u);
    Channel standby = app.shell().soundLoopArray().back();
    ASSERT_TRUE(standby.playing());

    openPopup();
    app.clearTrace();
    app.run("tap areaSelectCore.selectPage2\ntap areaSelectCore.menuCoreJyamato");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"goto areaDesireDriver.buckleListLeft none", "goto areaDesireDriver.buckleListRight none",
                              "goto areaDesireDriver.buckleListRightOver none", "goto selectBuckleLeft none",
                              "goto selectBuckleRight none", "goto areaForm.formBase none",
                              "goto areaDesireDriver.idCoreAll none", "goto displayIdCore.selectIdCore jyamato",
                              "goto revolveOn none", "goto areaSelectCore none"}))
        << t.str();
    EXPECT_TRUE(t.soundsStarted().empty()) << t.str();
    EXPECT_FALSE(t.has("stop")) << t.str();
    EXPECT_TRUE(standby.playing());

    EXPECT_EQ(member().coreId, "jyamato");
    EXPECT_TRUE(member().buckleLeft.empty());
    EXPECT_TRUE(member().buckleRight.empty());
    EXPECT_FALSE(member().buckleLeft.indriver || member().buckleRight.indriver);
    EXPECT_FALSE(member().buckleLeft.activeSound || member().buckleRight.setSound);
    EXPECT_EQ(label("areaDesireDriver.buckleListLeft"), "none");
    EXPECT_EQ(label("areaDesireDriver.buckleListRight"), "none");
    EXPECT_EQ(label("selectBuckleLeft"), "none");
    EXPECT_EQ(label("selectBuckleRight"), "none");
    EXPECT_EQ(label("areaSelectCore"), "none");
    EXPECT_TRUE(member().isHenshin);
    EXPECT_TRUE(member().isBoostTime);
    EXPECT_EQ(member().selectMenu, "legend");

    // The loop goes on until the next stop of every sound.
    app.run("wait 20000");
    EXPECT_TRUE(standby.playing());
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// A henshin still sounding when the core changes goes on to its next step, which finds the slot
// empty and ends there without a sound or an error.
TEST_F(IdCore, RunningHenshinEndsAtTheEmptiedSlot)
{
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuItemZombie\n"
            "tap areaDesireDriver.buckleListLeft.zombieRB\nsettle\n"
            "tap areaDesireDriver.buckleListLeft.zombieRB.activeZombieButton\nwait 50");
    openPopup();
    app.clearTrace();
    app.run("tap areaSelectCore.menuCoreBuffa\nsettle");
    auto t = app.trace();
    EXPECT_TRUE(t.has("end zombieActiveSound")) << t.str();
    EXPECT_EQ(t.soundsStarted(), std::vector<std::string>{}) << t.str();
    EXPECT_FALSE(t.has("error")) << t.str();
}

struct PickCase {
    const char* pages;   // page buttons tapped after opening
    const char* button;  // the core button
    const char* id;
};

const PickCase kPicks[] = {
    {"", "menuCoreTorvis", "torvis"},  // the core already shown
    {"", "menuCoreSeeker", "seeker"},
    {"selectPage2", "menuCoreTorvisoneness", "oneness"},
    {"selectPage2 selectPage3", "menuCoreDoomtorvis", "doomtorvis"},
};

// Every pick, the core already shown included, empties the belt, hides the entry form and closes
// the popup; the button and the next entry form show the core picked.
TEST_F(IdCore, EachPickStoresTheCoreAndClosesThePopup)
{
    for (const PickCase& c : kPicks) {
        SCOPED_TRACE(c.id);
        Harness fresh;
        fresh.run("wait 3000\ntap playButton\nsettle\ntap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\n"
                  "tap areaDesireDriver.selectIdCore\ntap displayIdCore.selectIdCore");
        ASSERT_EQ(fresh.value("desireMember.entryFormShow"), "true");
        std::istringstream pages(c.pages);
        for (std::string page; pages >> page;)
            fresh.run("tap areaSelectCore." + page);
        fresh.run(std::string("tap areaSelectCore.") + c.button);

        EXPECT_EQ(fresh.value("desireMember.coreId"), c.id);
        EXPECT_EQ(fresh.value("desireMember.buckleLeft.name"), "none");
        EXPECT_EQ(fresh.value("desireMember.entryFormShow"), "false");
        EXPECT_EQ(fresh.runner.find("areaSelectCore").currentLabel(), "none");
        EXPECT_EQ(fresh.runner.find("areaDesireDriver.idCoreAll").currentLabel(), "none");
        EXPECT_EQ(fresh.runner.find("areaForm.formBase").currentLabel(), "none");
        EXPECT_EQ(fresh.runner.find("displayIdCore.selectIdCore").currentLabel(), c.id);

        fresh.clearTrace();
        fresh.run("tap areaDesireDriver.selectIdCore");
        EXPECT_TRUE(fresh.trace().has(std::string("goto areaDesireDriver.idCoreAll ") + c.id)) << fresh.trace().str();
        EXPECT_FALSE(fresh.trace().has("error")) << fresh.trace().str();
    }
}

TEST_F(IdCore, CrackToggleFlipsTheFlagAndThePageOverlaysAtOnce)
{
    openPopup();
    app.clearTrace();
    app.run("tap areaSelectCore.selectModeCore");
    EXPECT_EQ(app.value("isCrackIdCore"), "true");
    EXPECT_EQ(label("areaSelectCore.selectModeCore"), "active");
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, true));
    EXPECT_TRUE(app.trace().soundsStarted().empty());
    EXPECT_FALSE(app.trace().has("stopall"));

    app.run("tap areaSelectCore.selectPage2");  // a page shown later takes the look too
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, true));
    app.run("tap areaSelectCore.selectModeCore");
    EXPECT_EQ(app.value("isCrackIdCore"), "false");
    EXPECT_EQ(label("areaSelectCore.selectModeCore"), "none");
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, false));

    // The toggle shows the mode again at the next opening.
    app.run("tap areaSelectCore.selectModeCore\ntap areaSelectCore.buttonClose");
    openPopup();
    EXPECT_EQ(label("areaSelectCore.selectModeCore"), "active");
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, true));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// A picture takes the crack look of the moment it was last sent to a new core.
TEST_F(IdCore, PicturesTakeTheCrackLookWhenSentToANewCore)
{
    const std::string button = "displayIdCore.selectIdCore.crakIdCore";
    openPopup();
    app.run("tap areaSelectCore.selectModeCore");
    EXPECT_FALSE(shown(button));  // the button keeps its look for now
    app.run("tap areaSelectCore.menuCoreTorvis");
    EXPECT_FALSE(shown(button));  // the same core: the picture stays as it was
    openPopup();
    app.run("tap areaSelectCore.menuCoreBuffa");
    EXPECT_TRUE(shown(button));

    // The entry form's picture and its call follow the mode of each opening.
    app.clearTrace();
    app.run("tap areaDesireDriver.selectIdCore");
    EXPECT_TRUE(app.trace().has("sound entryCrackSound"));
    EXPECT_TRUE(shown("areaDesireDriver.idCoreAll.crakIdCore"));
    app.run("tap areaDesireDriver.selectIdCore");  // hide
    openPopup();
    app.run("tap areaSelectCore.selectModeCore\ntap areaSelectCore.buttonClose");
    EXPECT_EQ(app.value("isCrackIdCore"), "false");
    EXPECT_TRUE(shown(button));  // closing the popup picks nothing
    app.clearTrace();
    app.run("tap areaDesireDriver.selectIdCore");
    EXPECT_TRUE(app.trace().has("sound entrySound"));
    EXPECT_FALSE(app.trace().has("sound entryCrackSound"));
    EXPECT_FALSE(shown("areaDesireDriver.idCoreAll.crakIdCore"));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

TEST_F(IdCore, DesireReentryResetsTheCoreAndCrackMode)
{
    openPopup();
    app.run("tap areaSelectCore.selectModeCore\ntap areaSelectCore.selectPage2\ntap areaSelectCore.menuCoreVice");
    ASSERT_EQ(member().coreId, "vice");
    ASSERT_TRUE(shown("displayIdCore.selectIdCore.crakIdCore"));
    openPopup();  // left open when the screen changes

    app.stage().guarded([&] { app.shell().gotoAndStop("vision"); });
    EXPECT_FALSE(app.stage().root().child("displayIdCore"));
    app.stage().guarded([&] { app.shell().gotoAndStop("desire"); });

    EXPECT_EQ(member().coreId, "torvis");
    EXPECT_EQ(app.value("isCrackIdCore"), "false");
    EXPECT_EQ(label("displayIdCore.selectIdCore"), "torvis");
    EXPECT_FALSE(shown("displayIdCore.selectIdCore.crakIdCore"));
    EXPECT_EQ(label("areaSelectCore"), "none");
    openPopup();
    EXPECT_EQ(label("areaSelectCore.selectModeCore"), "none");
    EXPECT_EQ(label("areaSelectCore.menuCoreTorvis"), "active");
    EXPECT_EQ(pageOverlays(), std::vector<bool>(10, false));
    app.clearTrace();
    app.run("tap areaDesireDriver.selectIdCore");
    EXPECT_TRUE(app.trace().has("goto areaDesireDriver.idCoreAll torvis"));
    EXPECT_TRUE(app.trace().has("sound entrySound"));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

}  // namespace
}  // namespace bs::test

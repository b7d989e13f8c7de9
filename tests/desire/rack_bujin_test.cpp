#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_rack_over.h"
#include "harness.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

const std::string kLeftRack = "areaDesireDriver.buckleListLeft";
const std::string kRightRack = "areaDesireDriver.buckleListRight";
const std::string kOver = "areaDesireDriver.buckleListRightOver";
const std::string kPickPair = "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBujin2";

// The app, with steps that say which sounds they started.
class RackApp : public Harness {
public:
    Sounds step(const std::string& taps)
    {
        clearTrace();
        run(taps + "\nsettle");
        return trace().soundsStarted();
    }
    std::string label(const std::string& path) { return runner.find(path).frameLabel(); }
};

// A buckle of the right rack's menu, picked into the right slot.
struct RightPick {
    const char* tab;
    const char* item;
    const char* page;
    std::string taps() const
    {
        return std::string("wait 3000\ntap playButton\ntap selectBuckleRight\ntap areaMenuList.") + tab +
               "\ntap areaMenuList." + item;
    }
};

// The Bujin pair picked from the menu: "bujin" on the left rack, "bujin2" on the over-rack.
class BujinApp : public RackApp {
public:
    explicit BujinApp(const char* selector = "selectBuckleLeft")
    {
        run(std::string("wait 3000\ntap playButton\ntap ") + selector +
            "\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBujin2");
    }
    Sounds press() { return step("tap buckleListRightOver.activeButton"); }
    BuckleListRightOver& over() { return dynamic_cast<BuckleListRightOver&>(runner.find(kOver)); }
    void insertPair() { run("tap buckleListRightOver.bujin2RB\nsettle"); }
};

TEST(BujinPair, EitherHalfPutsBothIntoTheBelt)
{
    struct Case {
        const char* selector;
        const char* tapped;
    };
    const Case cases[] = {
        {"selectBuckleLeft", "buckleListLeft.bujinRB"},
        {"selectBuckleRight", "buckleListRightOver.bujin2RB"},
        // A press on the over-rack's button beside the belt only inserts the pair.
        {"selectBuckleLeft", "buckleListRightOver.activeButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        BujinApp app(c.selector);
        EXPECT_EQ(app.label(kOver), "bujin2");
        EXPECT_EQ(app.step(std::string("tap ") + c.tapped), (Sounds{"sound bujinSetSound", "loop bujinLoopSound"}));
        EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "true");
        EXPECT_EQ(app.value("desireMember.buckleRight.indriver"), "true");
        EXPECT_EQ(app.label(kLeftRack), "bujinIndriver");
        EXPECT_EQ(app.label(kOver), "bujin2Indriver");
        EXPECT_EQ(app.label(kRightRack), "none");
        EXPECT_EQ(app.label("revolveOn"), "none");
        EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
        EXPECT_FALSE(app.over().bujinOpen);

        // Both halves are done with taps.
        EXPECT_EQ(app.step("tap buckleListLeft.bujinRB\ntap buckleListRightOver.bujin2RB"), Sounds{});
        EXPECT_FALSE(app.trace().has("stopall"));
    }
}

TEST(BujinPair, PressesTransformThenArmAndFireTheFinish)
{
    BujinApp app;
    app.insertPair();
    BuckleListRightOver& over = app.over();

    app.clearTrace();
    app.run("tap buckleListRightOver.activeButton");
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true") << "transformed at the press";
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted(), (Sounds{"sound bujinActiveSound", "sound bujinHenshinSound"}));
    EXPECT_TRUE(over.bujinOpen);
    for (const char* part : {"activeButton", "star", "bark"})
        EXPECT_EQ(app.label(std::string("buckleListRightOver.") + part), "active") << part;

    EXPECT_EQ(app.press(), (Sounds{"sound bujinNonActiveSound", "loop bujinLoopFinishSound"}));
    EXPECT_FALSE(over.bujinOpen);
    EXPECT_TRUE(over.bujinFinish);
    EXPECT_EQ(app.label("buckleListRightOver.star"), "none");

    EXPECT_EQ(app.press(), (Sounds{"sound bujinActiveSound", "sound bujinFinishSound"}));
    EXPECT_TRUE(over.bujinOpen);
    EXPECT_FALSE(over.bujinFinish);

    // Around again: the next closed press arms the finish anew, not the victory.
    EXPECT_EQ(app.press(), (Sounds{"sound bujinNonActiveSound", "loop bujinLoopFinishSound"}));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
}

TEST(BujinPair, AQuickPressDuringTheFinishCallArmsTheVictory)
{
    BujinApp app;
    app.insertPair();
    app.press();
    app.press();
    ASSERT_TRUE(app.over().bujinFinish);
    EXPECT_EQ(app.step("tap buckleListRightOver.activeButton\nwait 50\ntap buckleListRightOver.activeButton"),
              (Sounds{"sound bujinActiveSound", "sound bujinNonActive2Sound", "loop bujinLoopFinish2Sound"}));
    EXPECT_TRUE(app.over().bujinVictory);
    EXPECT_EQ(app.press(), (Sounds{"sound bujinActiveSound", "sound bujinVictorySound"}));
    EXPECT_FALSE(app.over().bujinVictory);
    EXPECT_FALSE(app.over().bujinFinish);
}

TEST(BujinPair, ASecondPressDuringTheHenshinCallArmsTheFinish)
{
    BujinApp app;
    app.insertPair();
    EXPECT_EQ(app.step("tap buckleListRightOver.activeButton\nwait 50\ntap buckleListRightOver.activeButton"),
              (Sounds{"sound bujinActiveSound", "sound bujinNonActiveSound", "loop bujinLoopFinishSound"}));
    EXPECT_TRUE(app.over().bujinFinish);
    EXPECT_FALSE(app.over().bujinOpen);
}

// A paired key: a selector empties both slots and sends both racks and the over-rack to "none";
// the next pair starts closed and unarmed.
TEST(BujinPair, ASelectorTakesThePairOutAndANewPairStartsAfresh)
{
    BujinApp app;
    app.insertPair();
    app.press();
    app.press();
    app.clearTrace();
    app.run("tap selectBuckleRight\nsettle");
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound buckleOutSound"}));
    EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "none");
    EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
    EXPECT_EQ(app.label(kOver), "none");
    EXPECT_EQ(app.label(kLeftRack), "none");

    app.run(kPickPair);
    EXPECT_FALSE(app.over().bujinFinish);
    EXPECT_FALSE(app.over().bujinOpen);
    app.insertPair();
    EXPECT_EQ(app.press(), (Sounds{"sound bujinActiveSound", "sound bujinHenshinSound"}))
        << "a pick untransformed the belt";
}

// The lone Bujin goes in with its own set sound and offers no press.
TEST(BujinPair, TheLoneBujinHasNoPressOfItsOwn)
{
    Harness app;
    app.run("wait 3000\ntap playButton\ntap selectBuckleRight\ntap areaMenuList.menuSelectSuper\n"
            "tap areaMenuList.menuItemBujjin\ntap buckleListRight.bujinRB\nsettle");
    EXPECT_TRUE(app.trace().hasInOrder({"sound buckleInsertSound", "loop loopDesireSound"}));
    EXPECT_EQ(app.runner.find(kOver).frameLabel(), "none");
    EXPECT_TRUE(app.runner.find("buckleListRight.bujinRB").children().empty());
}

// A core change during the henshin's active call empties both slots and stops nothing: the
// chain has no buckle left and ends there, without an error.
TEST(BujinPair, ACoreChangeDuringTheActiveCallEndsTheHenshinQuietly)
{
    BujinApp app;
    app.insertPair();
    Sounds heard = app.step("tap buckleListRightOver.activeButton\ntap displayIdCore.selectIdCore\n"
                            "tap areaSelectCore.areaCoreId.menuCoreBuffa");
    EXPECT_EQ(heard, (Sounds{"sound bujinActiveSound"}));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// The pair's pick fills the right slot and leaves the right rack's page standing: the buckle
// still drawn there belongs to no slot, whatever its page's in-driver frame, and a tap on it
// pushes nothing in and plays nothing. The pair itself still goes in from the over-rack.
TEST(BujinPair, TheRightRacksOldPageInsertsNothingAfterThePairsPick)
{
    const RightPick cases[] = {
        // In-driver frames of their own page, whichever twin the slot holds.
        {"menuSelectMain", "menuItemMagnum", "magnum"},
        {"menuSelectMain", "menuItemZombie", "zombie"},
        {"menuSelectMain", "menuItemNinja", "ninja"},
        {"menuSelectMain", "menuItemFantasy", "fantasy"},
        {"menuSelectMain", "menuItemMonster", "monster"},
        {"menuSelectMain", "menuItemBeat", "beat"},
        // Named after the slot's key, and after its family.
        {"menuSelectSuper", "menuItemJet", "jet"},
        {"menuSelectMain", "menuItemBoost", "boost"},
        {"menuSelectSuper", "menuItemBoost3", "boost3"},
    };
    for (const RightPick& c : cases) {
        SCOPED_TRACE(c.page);
        RackApp app;
        app.run(c.taps() + "\n" + kPickPair);
        ASSERT_EQ(app.value("desireMember.buckleRight.name"), "bujin2");
        ASSERT_EQ(app.label(kRightRack), c.page);
        EXPECT_EQ(app.step("tap buckleListRight." + std::string(c.page) + "RB"), Sounds{}) << app.trace().str();
        EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
        EXPECT_FALSE(app.trace().has("goto " + kRightRack));
        EXPECT_EQ(app.label(kRightRack), c.page);
        EXPECT_EQ(app.value("desireMember.buckleRight.indriver"), "false");
        EXPECT_EQ(app.step("tap buckleListRightOver.bujin2RB"), (Sounds{"sound bujinSetSound", "loop bujinLoopSound"}));
        EXPECT_EQ(app.label(kOver), "bujin2Indriver");
    }
}

// The pair's pick over a buckle pushed into the right slot: the over-rack shows the pair's right
// half beside the belt, and nothing of the replaced buckle stays: not its look in the belt,
// not its standby loop, not its buttons where they were drawn. The pair itself goes in and
// transforms as ever.
TEST(BujinPair, ThePickOverABuckleInTheRightSlotLeavesNothingOfIt)
{
    const RightPick cases[] = {
        {"menuSelectMain", "menuItemMagnum", "magnum"},
        {"menuSelectMain", "menuItemNinja", "ninja"},
        {"menuSelectMain", "menuItemBoost", "boost"},
        {"menuSelectSuper", "menuItemBoost3", "boost3"},
    };
    for (const RightPick& c : cases) {
        SCOPED_TRACE(c.page);
        Harness app;
        app.run(c.taps() + "\ntap buckleListRight." + c.page + "RB\nsettle");
        Clip& rack = app.runner.find(kRightRack);
        ASSERT_EQ(rack.frameLabel(), std::string(c.page) + "Indriver");
        const std::vector<Channel> loops = app.shell().soundLoopArray();
        ASSERT_FALSE(loops.empty());
        // Where the buckle's controls are drawn in the belt: their middles and quarters.
        std::vector<Point> controls;
        std::vector<const Clip*> todo{&rack};
        while (!todo.empty()) {
            const Clip* k = todo.back();
            todo.pop_back();
            if (k != &rack && k->handlesPointer())
                for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
                    Point p{fx * k->box().w, fy * k->box().h};
                    for (const Clip* up = k; up->parent(); up = up->parent())
                        p = toParent(up->box(), up->rotation(), p);
                    controls.push_back(p);
                }
            for (const auto& kid : k->children())
                todo.push_back(kid.get());
        }
        ASSERT_FALSE(controls.empty());

        app.run(kPickPair + "\nsettle");
        EXPECT_EQ(app.value("desireMember.buckleRight.name"), "bujin2");
        EXPECT_EQ(rack.frameLabel(), "none");
        EXPECT_EQ(app.runner.find(kOver).frameLabel(), "bujin2");
        for (const Channel& loop : loops)
            EXPECT_FALSE(loop.playing()) << "the replaced buckle's standby loop plays on";
        const Clip& over = app.runner.find(kOver);
        std::vector<Point> bare;  // the spots the pair's half does not cover
        for (Point p : controls) {
            const Clip* hit = app.stage().hitTest(p);
            EXPECT_FALSE(hit && rack.isAncestorOf(*hit)) << hit->path();
            if (!hit || !over.isAncestorOf(*hit))
                bare.push_back(p);
        }
        // A finger there plays nothing and reaches nothing of the old buckle.
        for (Point p : bare) {
            app.clearTrace();
            app.run("click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nsettle");
            EXPECT_FALSE(app.trace().has("playfrom " + kRightRack + ".")) << app.trace().str();
            EXPECT_TRUE(app.trace().soundsStarted().empty()) << app.trace().str();
        }
        app.clearTrace();
        app.run("tap buckleListRightOver.bujin2RB\nsettle\ntap buckleListRightOver.activeButton\nsettle");
        EXPECT_EQ(app.trace().soundsStarted(), (Sounds{"sound bujinSetSound", "loop bujinLoopSound",
                                                       "sound bujinActiveSound", "sound bujinHenshinSound"}))
            << app.trace().str();
    }
}

}  // namespace
}  // namespace bs::test

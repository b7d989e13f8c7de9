#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace bs::test {
namespace {

const std::string kLazer = "buckleListLeft.lazerRB";
const std::string kLazerPath = "areaDesireDriver.buckleListLeft.lazerRB";

// The Desire screen driven by runner commands only: buckles picked from the menu and tapped
// into the belt, the lazer always on the left.
class LazerApp : public Harness {
public:
    LazerApp() { run("wait 3000\ntap playButton"); }

    void pick(const std::string& selector, const std::string& tab, const std::string& item)
    {
        run("tap " + selector + "\ntap areaMenuList." + tab + "\ntap areaMenuList." + item);
    }
    void pickLazer() { pick("selectBuckleLeft", "menuSelectSuper", "menuItemLaser"); }
    void insertLazer() { run("tap " + kLazer + "\nsettle"); }
    void press() { run("tap " + kLazer + ".activeButtonOver"); }
    void lever() { run("tap " + kLazer + ".leverButton"); }
};

struct Partner {
    const char* what;
    const char* tab;   // "" for no partner
    const char* item;
    const char* clip;  // the partner's buckle clip on the right rack
    std::vector<std::string> lazerInsert;  // sounds started by the lazer's insert
    std::vector<std::string> henshin;      // sounds started by the first press
    bool transforms;
};

const Partner kPartners[] = {
    {"alone", "", "", "", {"sound lazerNoneItemSetSound"}, {"sound lazerActiveSound"}, true},
    {"beside boost2", "menuSelectSuper", "menuItemBoost2", "boostTwoRB",
     {"sound lazerSetSound", "loop lazerLoopSound"}, {"sound lazerActiveSound", "sound boostTwoAndLazerSound"}, true},
    {"beside ninja", "menuSelectMain", "menuItemNinja", "ninjaRB", {"sound lazerNoneItemSetSound"},
     {"sound lazerActiveSound"}, false},
};

// From the pick to the victory call: the lazer goes in on its own set sound without a standby
// loop unless boost2 is in the other slot; its press transforms through the belt (alone, or as
// the pair's henshin beside boost2), and once transformed it answers with its victory call.
TEST(RackLazer, PickInsertPressAndVictoryByPartner)
{
    for (const Partner& p : kPartners) {
        SCOPED_TRACE(p.what);
        LazerApp app;
        if (*p.tab) {
            app.pick("selectBuckleRight", p.tab, p.item);
            app.run(std::string("tap buckleListRight.") + p.clip + "\nsettle");
        }
        app.pickLazer();
        EXPECT_EQ(app.shell().at("areaDesireDriver").at("buckleListLeft").frameLabel(), "lazer");
        app.clearTrace();
        app.insertLazer();
        EXPECT_EQ(app.trace().soundsStarted(), p.lazerInsert) << app.trace().str();
        EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "true");
        EXPECT_EQ(app.shell().at("selectBuckleLeft").frameLabel(), "active");
        EXPECT_EQ(app.shell().at("revolveOn").frameLabel(), "none");

        app.clearTrace();
        app.press();
        EXPECT_TRUE(app.trace().hasInOrder({"playfrom " + kLazerPath + ".activeButton active", "stopall",
                                            "sound lazerActiveSound"}))
            << app.trace().str();
        // Transformed when the active call ends, not at the press.
        EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
        app.run("settle");
        EXPECT_EQ(app.trace().soundsStarted(), p.henshin) << app.trace().str();
        EXPECT_EQ(app.value("desireMember.isHenshin"), p.transforms ? "true" : "false");

        app.clearTrace();
        app.press();
        app.run("settle");
        if (p.transforms) {
            EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound lazerBoostVictorySound"})) << app.trace().str();
            EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound lazerBoostVictorySound"});
        } else {
            EXPECT_EQ(app.trace().soundsStarted(), p.henshin) << app.trace().str();
        }
        EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    }
}

// boost2 picked after the lazer went in alone: boost2's own set sound and loop, none of the
// lazer's; the pair then transforms with the combination call.
TEST(RackLazer, BoostTwoJoiningLaterPlaysItsOwnInsertAndMakesThePair)
{
    LazerApp app;
    app.pickLazer();
    app.insertLazer();
    app.pick("selectBuckleRight", "menuSelectSuper", "menuItemBoost2");
    app.clearTrace();
    app.run("tap buckleListRight.boostTwoRB\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(), (std::vector<std::string>{"sound boost2SetSound", "loop loopDesireSound"}))
        << app.trace().str();
    app.clearTrace();
    app.press();
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound lazerActiveSound", "sound boostTwoAndLazerSound"}));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
}

// The lever plays over what is sounding: before the henshin its own call alone, after it the
// finish-mode call and loop; it changes nothing for the press that follows.
TEST(RackLazer, TheLeverPlaysOverWhatSoundsAndChangesNothing)
{
    LazerApp app;
    app.pick("selectBuckleRight", "menuSelectSuper", "menuItemBoost2");
    app.run("tap buckleListRight.boostTwoRB\nsettle");
    app.pickLazer();
    app.insertLazer();  // the standby loop "lazerLoopSound" is playing now

    app.clearTrace();
    app.lever();
    app.run("settle");
    auto t = app.trace();
    EXPECT_TRUE(t.has("playfrom " + kLazerPath + ".leverButton active")) << t.str();
    EXPECT_EQ(t.soundsStarted(), std::vector<std::string>{"sound laserRaiserLeverSound"});
    EXPECT_FALSE(t.has("stop"));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "false");

    app.press();
    app.run("settle");
    ASSERT_EQ(app.value("desireMember.isHenshin"), "true");
    app.clearTrace();
    app.lever();
    app.run("settle");
    t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"sound laserRaiserLeverSound", "end laserRaiserLeverSound", "sound lazerFinishModeSound",
                              "end lazerFinishModeSound", "loop lazerFinishModeLoopSound"}))
        << t.str();
    EXPECT_FALSE(t.has("stop"));

    app.clearTrace();
    app.press();
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound lazerBoostVictorySound"})) << app.trace().str();
}

// While the lazer stands beside the belt its lever and press are the insert's: they play no
// sound and no animation of their own (the insert itself is the rack's).
TEST(RackLazer, LeverAndPressBeforeTheInsertOnlyInsert)
{
    for (const char* control : {"leverButton", "activeButtonOver"}) {
        SCOPED_TRACE(control);
        LazerApp app;
        app.pickLazer();
        app.clearTrace();
        app.run("tap " + kLazer + "." + control + "\nsettle");
        EXPECT_EQ(app.trace().soundsStarted(), std::vector<std::string>{"sound lazerNoneItemSetSound"});
        EXPECT_FALSE(app.trace().has("playfrom")) << app.trace().str();
        EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
    }
}

}  // namespace
}  // namespace bs::test

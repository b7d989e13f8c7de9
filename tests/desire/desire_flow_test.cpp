/*
 * Drives the Desire screen from the selector to the finish and checks the sounds each step starts
 * and the flags of desireMember. A tap on a selector opens the menu, a menu item fills a slot, a
 * tap on the buckle pushes it in, and its button transforms the belt; the same button then plays
 * the finish. One test repeats this for several buckles on both racks, and the others cover a
 * two-buckle henshin and a pick made after a henshin. Each run has its own Harness, and the trace
 * is cleared between steps so that sounds are compared step by step.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

// From the selector to the finish, only through taps: pick from the menu, tap the buckle into
// the belt, press its button to transform, press again for the finish.
struct Flow {
    const char* what;
    const char* tab;  // menu tab to open first, or "" for the page the menu opens on
    const char* item;
    const char* buckle;
    const char* button;
    const char* activeSound;
    const char* setSound;
    const char* henshinSound;
    const char* readyFightSound;
    const char* finishNameSound;
    const char* finishSound;
};

// Item, buckle and sounds need not share a name: the gigant row picks menuItemGigantShooter, taps
// gigantMagnumRB and expects the same sounds as the magnum row, but through activeButton instead
// of magnumActiveButton.
const Flow kFlows[] = {
    {"legend (plain)", "menuSelectLegend", "menuItemGotchard", "gotchardRB", "activeButton", "legendActiveSound",
     "gotchardSetSound", "gotchardHenshinSound", "otherReadyFightSound", "riderGenericFinishNameSound",
     "legendFinishSound"},
    {"small (plain)", "menuSelectOther", "menuItemArrow", "arrowRB", "activeButton", "arrowActiveSound", "otherSetSound",
     "arrowHenshinSound", "otherReadyFightSound", "arrowFinishNameSound", "arrowFinishSound"},
    {"zombie (near)", "", "menuItemZombie", "zombieRB", "activeZombieButton", "zombieActiveSound", "zombieSetSound",
     "zombieHenshinSound", "zombieReadyFightSound", "zombieFinishNameSound", "zombieFinishSound"},
    {"gigant", "menuSelectSpecial", "menuItemGigantShooter", "gigantMagnumRB", "activeButton", "magnumActiveSound",
     "magnumSetSound", "magnumHenshinSound", "magnumReadyFightSound", "magnumFinishNameSound", "magnumFinishSound"},
    {"magnum", "", "menuItemMagnum", "magnumRB", "magnumActiveButton", "magnumActiveSound", "magnumSetSound",
     "magnumHenshinSound", "magnumReadyFightSound", "magnumFinishNameSound", "magnumFinishSound"},
};

struct Side {
    const char* selector;
    const char* rack;
    const char* slot;
    bool turned;
};

// Unturned each selector serves its own rack; turned, the other one.
const Side kSides[] = {
    {"selectBuckleLeft", "buckleListLeft", "buckleLeft", false},
    {"selectBuckleRight", "buckleListRight", "buckleRight", false},
    {"selectBuckleLeft", "buckleListRight", "buckleRight", true},
    {"selectBuckleRight", "buckleListLeft", "buckleLeft", true},
};

// Gives the braced list a type to compare with, and the call's parentheses keep the preprocessor
// from splitting the list at its commas inside EXPECT_EQ.
std::vector<std::string> names(std::initializer_list<std::string> l) { return l; }

TEST(DesireFlow, PickInsertHenshinFinishOnEachRack)
{
    for (const Side& side : kSides) {
        for (const Flow& f : kFlows) {
            SCOPED_TRACE(std::string(f.what) + " via " + side.selector + (side.turned ? " (turned)" : ""));
            Harness app;
            app.run("wait 3000\ntap playButton");
            // Set directly instead of by turning the belt, and before the selector is tapped,
            // since the turned state decides which slot the pick goes to.
            app.shell().desireMember.isRevolveon = side.turned;
            app.run(std::string("tap ") + side.selector);
            if (*f.tab)
                app.run(std::string("tap areaMenuList.") + f.tab);
            app.run(std::string("tap areaMenuList.") + f.item);
            EXPECT_EQ(app.value(std::string("desireMember.") + side.slot + ".indriver"), "false");
            std::string rack = std::string("areaDesireDriver.") + side.rack;
            std::string buckle = rack + "." + f.buckle;

            app.clearTrace();
            app.run("tap " + buckle + "\nsettle");
            EXPECT_EQ(app.trace().soundsStarted(),
                      names({std::string("sound ") + f.setSound, "loop loopDesireSound"}));
            EXPECT_EQ(app.value(std::string("desireMember.") + side.slot + ".indriver"), "true");

            app.clearTrace();
            app.run("tap " + buckle + "." + f.button + "\nsettle");
            EXPECT_EQ(app.trace().soundsStarted(),
                      names({std::string("sound ") + f.activeSound, std::string("sound ") + f.henshinSound,
                             std::string("sound ") + f.readyFightSound}));
            // The list compared above holds started sounds only, so the stop needs a check of its
            // own.
            EXPECT_TRUE(app.trace().has("stopall")) << "the press cuts the standby loop";
            EXPECT_EQ(app.value("desireMember.isHenshin"), "true");

            app.clearTrace();
            // The same button as before, but isHenshin is now true, so the press leads to the
            // finish instead of a second henshin.
            app.run("tap " + buckle + "." + f.button + "\nsettle");
            EXPECT_EQ(app.trace().soundsStarted(),
                      names({std::string("sound ") + f.activeSound, std::string("sound ") + f.finishNameSound,
                             "sound strikeSound", std::string("sound ") + f.finishSound}));
        }
    }
}

TEST(DesireFlow, DualOnThroughTheMenuPlaysTheCombinationCall)
{
    Harness app;
    // Boost goes in on the left and magnum on the right, and the magnum is pressed. The active
    // sound follows the pressed buckle, while the combination call names the pair as
    // magnumAndBoostSound even though boost is on the left.
    app.run("wait 3000\ntap playButton\n"
            "tap selectBuckleLeft\ntap areaMenuList.menuItemBoost\ntap buckleListLeft.boostRB\nsettle\n"
            "tap selectBuckleRight\ntap areaMenuList.menuItemMagnum\ntap buckleListRight.magnumRB\nsettle");
    app.clearTrace();
    app.run("tap buckleListRight.magnumActiveButton\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(),
              names({"sound magnumActiveSound", "sound dualOnSound", "sound magnumAndBoostSound"}));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
}

TEST(DesireFlow, APickAfterHenshinStartsAHenshinAgain)
{
    Harness app;
    app.run("wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuItemZombie\n"
            "tap buckleListLeft.zombieRB\nsettle\ntap buckleListLeft.activeZombieButton\nsettle\n"
            "tap selectBuckleRight\ntap areaMenuList.menuSelectOther\ntap areaMenuList.menuItemArrow");
    // The pick alone has cleared isHenshin, although zombie is still in the belt and arrow has not
    // been pushed in.
    EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
    EXPECT_FALSE(app.trace().soundsStarted().empty());
    app.clearTrace();
    app.run("tap buckleListLeft.activeZombieButton\nsettle");
    // The active sound opens both a henshin and a finish, so it cannot tell them apart. The check
    // for zombieHenshinSound does, as a finish would go on to zombieFinishNameSound instead.
    EXPECT_EQ(app.trace().soundsStarted().front(), "sound zombieActiveSound");
    EXPECT_TRUE(app.trace().has("sound zombieHenshinSound")) << "the arrow beside it is not in, so a single henshin";
}

}  // namespace
}  // namespace bs::test

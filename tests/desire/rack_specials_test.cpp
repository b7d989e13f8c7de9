/*
 * Plays the shinobi, jyamato, jet and cannon through the real menus and checks which sounds each
 * press starts. SpecialsApp gets past the play button, pick chooses a buckle, and step performs
 * taps and returns the sounds they started. What a press does depends on what came before it, so
 * the steps within a test must keep their order: insert, then henshin, then strike or finish. The
 * last test checks that a button tapped before its buckle is inserted does no more than insert it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

// Keeps the trace of the latest step, so a test can check the returned sounds first and then look
// in the same trace for animations or stopall.
class SpecialsApp : public Harness {
public:
    SpecialsApp() { run("wait 3000\ntap playButton"); }
    // Taps the selector, then the menu tab, then the item, in that order; the tab and item are
    // given without the areaMenuList prefix.
    void pick(const char* selector, const char* tab, const char* item)
    {
        run(std::string("tap ") + selector + "\ntap areaMenuList." + tab + "\ntap areaMenuList." + item);
    }
    // Clears the trace before the taps, so the result holds this step's sounds only. The settle
    // comes after the whole string, so presses joined in one call can interrupt each other, while
    // presses in separate calls cannot.
    Sounds step(const std::string& taps)
    {
        clearTrace();
        run(taps + "\nsettle");
        return trace().soundsStarted();
    }
    std::string label(const std::string& path) { return runner.find(path).frameLabel(); }
};

// After the henshin a press plays the strike; presses that cut the active call end in the
// victory, however many there were.
TEST(Shinobi, FromPickToStrikeAndVictory)
{
    struct Case {
        int presses;
        Sounds sounds;
    };
    // One press gives the active call and the strike. With more, each press adds an active call
    // and a single victory closes the row, so three presses give three calls and one victory.
    const Case cases[] = {
        {1, {"sound shinobiActiveSound", "sound shinobiStrikeSound"}},
        {2, {"sound shinobiActiveSound", "sound shinobiActiveSound", "sound shinobiVictorySound"}},
        {3, {"sound shinobiActiveSound", "sound shinobiActiveSound", "sound shinobiActiveSound",
             "sound shinobiVictorySound"}},
    };
    for (bool left : {true, false}) {
        const std::string rack = left ? "buckleListLeft" : "buckleListRight";
        const std::string press = "tap " + rack + ".shinobiActiveButton";
        for (const Case& c : cases) {
            SCOPED_TRACE(rack + " " + std::to_string(c.presses) + " presses");
            SpecialsApp app;
            app.pick(left ? "selectBuckleLeft" : "selectBuckleRight", "menuSelectSpecial", "menuItemShinobi");
            EXPECT_EQ(app.step(press), (Sounds{"sound shinobiSetSound", "loop shinobiLoopSound"}))
                << "beside the belt the press only inserts";
            // The same tap as before, but the buckle is now inserted, so it transforms instead of
            // inserting.
            EXPECT_EQ(app.step(press), (Sounds{"sound shinobiActiveSound", "sound shinobiHenshinSound"}));
            EXPECT_TRUE(app.trace().has("playfrom areaDesireDriver." + rack + ".shinobiRB.shinobiRotateMc active"));
            EXPECT_EQ(app.value("desireMember.isHenshin"), "true");

            // For three presses this builds press, wait 50, press, wait 50, press. The short waits
            // bring each new press in before the active call has ended; a settle between them
            // would make each one a strike.
            std::string taps = press;
            for (int i = 1; i < c.presses; ++i)
                taps += "\nwait 50\n" + press;
            EXPECT_EQ(app.step(taps), c.sounds);
            // Each press stops the sounds once, including those that cut a call short.
            EXPECT_EQ(app.trace().count("stopall"), static_cast<std::size_t>(c.presses));
            // The count starts again: the next press is a strike.
            EXPECT_EQ(app.step(press), (Sounds{"sound shinobiActiveSound", "sound shinobiStrikeSound"}));
        }
    }
}

TEST(Jyamato, TransformsAsItGoesInAndEveryPressFinishes)
{
    SpecialsApp app;
    app.pick("selectBuckleRight", "menuSelectMain", "menuItemJyamato");
    const std::string press = "tap buckleListRight.jyamatoActiveButton";
    // A single tap both inserts and transforms, which is why the active sound starts twice: once
    // with the insert and again after the stopall, before the henshin sound.
    EXPECT_EQ(app.step(press), (Sounds{"sound jyamatoActiveSound", "sound jyamatoActiveSound", "sound jyamatoHenshinSound"}))
        << app.trace().str();
    EXPECT_TRUE(app.trace().hasInOrder({"goto areaDesireDriver.buckleListRight jyamatoIndriver", "sound jyamatoActiveSound",
                                        "stopall", "sound jyamatoActiveSound"}));
    // The button animation belongs to presses made once the buckle is in; the inserting tap leaves
    // it still.
    EXPECT_FALSE(app.trace().has("playfrom areaDesireDriver.buckleListRight.jyamatoRB.buttonAnimation"));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    // Run twice to show that the finish does not alternate with another outcome: the second press
    // sounds like the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(app.step(press), (Sounds{"sound jyamatoActiveSound", "sound jyamatoFinishSound"}));
        EXPECT_TRUE(app.trace().hasInOrder({"playfrom areaDesireDriver.buckleListRight.jyamatoRB.buttonAnimation active",
                                            "playfrom areaDesireDriver.buckleListRight.jyamatoRB.jyamatoLed active",
                                            "stopall"}));
    }
    // A pick elsewhere untransforms the belt; the jyamato press still plays its finish.
    app.pick("selectBuckleLeft", "menuSelectMain", "menuItemNinja");
    EXPECT_EQ(app.step(press), (Sounds{"sound jyamatoActiveSound", "sound jyamatoFinishSound"}));
    // A core change mid-press empties the slot and stops nothing: the finish has no buckle left.
    EXPECT_EQ(app.step(press + "\ntap displayIdCore.selectIdCore\ntap areaSelectCore.areaCoreId.menuCoreBuffa"),
              (Sounds{"sound jyamatoActiveSound"}));
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
}

// The jet on the left, and the cannon put into the right slot as the raising sword does it.
class JetAndCannon : public ::testing::Test {
protected:
    // The jet goes in by taps, while the cannon is set up by direct shell calls: its record is
    // filled, the henshin flag is cleared and the rack is moved to the frame "cannon". That frame
    // is the one beside the belt, so both tests start with the jet inserted and the cannon not.
    // The flag must be false for the first jet or cannon press to transform.
    void SetUp() override
    {
        app.pick("selectBuckleLeft", "menuSelectSuper", "menuItemJet");
        app.run("tap buckleListLeft.jetRB\nsettle");
        app.stage().guarded([&] {
            AppShell& shell = app.shell();
            shell.findInArray("cannon", false);
            shell.desireMember.isHenshin = false;
            shell.at({"areaDesireDriver", "buckleListRight"}).gotoAndStop("cannon");
            shell.setArrowForSelectBuckleLeftAndRight();
        });
    }
    // GoogleTest builds a new fixture for each TEST_F, so each test gets its own app and SetUp
    // starts from a fresh screen.
    SpecialsApp app;
    const std::string jet = "tap buckleListLeft.jetRB.activeButton";
    const std::string cannon = "tap buckleListRight.cannonRB.activeButton";
    const std::string lock = "tap buckleListRight.lockButton";
};

TEST_F(JetAndCannon, AJetPressDropsACannonStillBesideTheBelt)
{
    // With the cannon not inserted, the jet transforms on its own, and the right slot, its rack
    // and its selector all go back to none.
    EXPECT_EQ(app.step(jet), (Sounds{"sound specialActiveSound", "sound specialHenshinSound", "sound otherReadyFightSound"}));
    EXPECT_TRUE(app.trace().has("playfrom areaDesireDriver.buckleListLeft.jetRB.activeButton active"));
    EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
    EXPECT_EQ(app.label("areaDesireDriver.buckleListRight"), "none");
    EXPECT_EQ(app.label("selectBuckleRight"), "none");
}

TEST_F(JetAndCannon, TheCannonTransformsLocksOnAndFinishes)
{
    EXPECT_EQ(app.step(lock), (Sounds{"sound commandTwinSetSound", "loop commandCannonLoopSound"}))
        << "beside the belt the lock button only inserts";
    EXPECT_EQ(app.label("areaDesireDriver.buckleListRight"), "cannonIndriver");

    // Beside the cannon the jet's press plays its active call alone and transforms nothing.
    EXPECT_EQ(app.step(jet), Sounds{"sound specialActiveSound"});
    EXPECT_EQ(app.step(lock), Sounds{}) << "no lock-on before the henshin";
    EXPECT_FALSE(app.trace().has("playfrom areaDesireDriver.buckleListRight.cannonRB.lockButton"));

    // Written out instead of using step, because the flag has to be read between the press and the
    // settle, before the henshin sound has had its turn.
    app.clearTrace();
    app.run(cannon);
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true") << "the cannon transforms at the press";
    app.run("settle");
    EXPECT_EQ(app.trace().soundsStarted(), (Sounds{"sound commandCannonActiveSound", "sound commandCannonHenshinSound"}));

    // The same lock tap that was silent before the henshin now plays its button sound, the lock-on
    // and a loop.
    EXPECT_EQ(app.step(lock), (Sounds{"sound commandCannonButtonSound", "sound commandCannonLockOnSound",
                                      "loop commandCannonButtonLoopSound"}));
    EXPECT_FALSE(app.trace().has("stopall")) << "the lock plays over what is sounding";
    EXPECT_TRUE(app.trace().has("playfrom areaDesireDriver.buckleListRight.cannonRB.lockButton active"));

    // The same press that transformed earlier now finishes, since the henshin flag is set.
    EXPECT_EQ(app.step(cannon), (Sounds{"sound commandCannonActiveSound", "sound commandCannonFinishSound"}));

    // A paired key: either selector empties both slots.
    app.run("tap selectBuckleLeft");
    EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "none");
    EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
    EXPECT_EQ(app.label("areaDesireDriver.buckleListLeft"), "none");
    EXPECT_EQ(app.label("areaDesireDriver.buckleListRight"), "none");
}

TEST(SpecialButtons, BesideTheBeltAButtonOnlyInsertsItsBuckle)
{
    // The pressSign is the start of a trace line that an answered press would leave; it must be
    // absent after the inserting tap. The beat row uses a sound for this, the other two an
    // animation.
    struct Case {
        const char* tab;
        const char* item;
        const char* button;
        const char* indriver;
        const char* pressSign;
    };
    const Case cases[] = {
        {"menuSelectSpecial", "menuItemShinobi", "shinobiActiveButton", "shinobiIndriver",
         "playfrom areaDesireDriver.buckleListRight.shinobiRB.shinobiRotateMc"},
        {"menuSelectSuper", "menuItemJet", "jetRB.activeButton", "jetIndriver",
         "playfrom areaDesireDriver.buckleListRight.jetRB.activeButton"},
        {"menuSelectMain", "menuItemBeat", "beatActiveButton", "beatIndriver", "sound beatActiveSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SpecialsApp app;
        app.pick("selectBuckleRight", c.tab, c.item);
        // Taps the button itself while the buckle is still beside the belt, so the insert has to
        // come from the button.
        app.step(std::string("tap buckleListRight.") + c.button);
        auto t = app.trace();
        EXPECT_TRUE(t.hasInOrder({"stopall", std::string("goto areaDesireDriver.buckleListRight ") + c.indriver})) << t.str();
        EXPECT_FALSE(t.has(c.pressSign)) << t.str();
        EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
    }
}

}  // namespace
}  // namespace bs::test

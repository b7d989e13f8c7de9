/*
 * Checks how the buckle faces on the two racks start, change and reset. Each test builds its own
 * app, drives it with text steps, then reads frames, labels, visibility and flags straight from
 * the clips. The first tests cover a fresh showing and the flags after a second one, the middle
 * ones the emblem laid over a Mark III face, and the last ones the Mark IX wings and button. The
 * emblem tests fill the slots or the vision state before the page is shown, because the face picks
 * its emblem at that moment. The button tests share a fixture that first puts the buckle in the
 * belt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "rack_fixture.h"

namespace bs::test {
namespace {

// Both racks are walked through the same pages in one app, so the closing error check covers every
// page shown on either side.
TEST(BuckleFaces, ANewlyShownBuckleStartsClosedWithItsFlagsFalse)
{
    RackApp app;
    for (bool left : {true, false}) {
        app.steps("page " + side(left) + " zombie");
        Clip& zombie = app.rack(left).at("zombieRB");
        EXPECT_FALSE(zombie.at("openZombieBuckle").visible());
        EXPECT_FALSE(zombie.at("openHandZombieBuckle").visible());
        EXPECT_TRUE(zombie.at("closeZombieBuckle").visible());
        EXPECT_TRUE(zombie.at("closeHandZombieBuckle").visible());
        EXPECT_EQ(zombie.currentFrame(), 1);

        app.steps("page " + side(left) + " boost");
        Clip& boost = app.rack(left).at("boostRB");
        EXPECT_EQ(boost.currentFrame(), 1);
        EXPECT_FALSE(boost.isPlaying());
        EXPECT_EQ(boost.at("fireAnimation").frameLabel(), "none");
        EXPECT_EQ(boost.at("led").frameLabel(), "none");

        app.steps("page " + side(left) + " boost2");
        Clip& two = app.rack(left).at("boostTwoRB");
        for (const char* n : {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation4", "ledgreen"})
            EXPECT_EQ(two.at(n).frameLabel(), "none") << n;

        for (const char* page : {"boost3", "boostX3", "boostGold3"}) {
            app.steps("page " + side(left) + " " + std::string(page));
            // childAs gives null when the child is missing or of another type, so the assert must
            // come before the first use. A failed assert leaves the whole test, and the remaining
            // pages are not tried.
            auto* mark3 = app.rack(left).childAs<BoostMark3BuckleFace>(std::string(page) + "RB");
            ASSERT_NE(mark3, nullptr) << page;
            EXPECT_FALSE(mark3->isOpenMask());
            // The numbering skips 4, so the names are listed rather than counted.
            for (const char* n : {"fireAnimation1", "fireAnimation2", "fireAnimation3", "fireAnimation5",
                                  "fireAnimation6", "fireAnimation7"})
                EXPECT_EQ(mark3->at(n).frameLabel(), "none") << page << " " << n;
            EXPECT_EQ(mark3->at("face").frameLabel(), "none");
        }

        for (const char* page : {"boost9", "boostX9", "boostGold9"}) {
            app.steps("page " + side(left) + " " + std::string(page));
            auto* ix = app.rack(left).childAs<Boost9BuckleFace>(std::string(page) + "RB");
            ASSERT_NE(ix, nullptr) << page;
            EXPECT_FALSE(ix->isOpenBoost9());
            Clip& wing = ix->at("wing");
            EXPECT_EQ(wing.currentFrame(), 1);
            // Comparing the two truths checks both directions: the gold page must have the gold
            // wing type, and the other two pages must not.
            EXPECT_EQ(std::string(page) == "boostGold9", dynamic_cast<BoostGold9Wing*>(&wing) != nullptr);
            for (int i = 1; i <= 6; ++i)
                EXPECT_EQ(wing.at("fireAnimation" + std::to_string(i)).frameLabel(), "none");
            auto* button = dynamic_cast<Boost9ActiveButton*>(&ix->at("activeButton"));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->currentFrame(), 1);
            // The special control does not exist on frame 1; it arrives with frame 7, as the
            // IXButton tests show.
            EXPECT_EQ(button->child("activeSpecial"), nullptr);
        }

        app.steps("page " + side(left) + " plosionrageIndriver");
        auto* super = app.rack(left).childAs<PlosionRageSuperFace>("plosionrageSuperRB");
        ASSERT_NE(super, nullptr);
        EXPECT_FALSE(super->isActiveBuckle());
        app.steps("page " + side(left) + " none");
    }
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

// The mask is opened first, since a flag that was never set would prove nothing about the second
// showing.
TEST(BuckleFaces, FlagsComeBackFalseOnANewShowing)
{
    RackApp app;
    app.steps("show left fanmade7 boost3\ntap buckleListLeft.boost3RB");
    app.run("settle\ntap revolveOn\nsettle");
    EXPECT_TRUE(app.rack(true).atAs<BoostMark3BuckleFace>("boost3RB").isOpenMask())
        << "a turn opens the mask of this fan-made Mark III";
    app.run("tap selectBuckleRight");  // turned: the right selector ejects the left slot
    // An occupied slot would mean the first buckle never left, so the second showing would not be
    // a new one.
    ASSERT_TRUE(app.slot(true).empty());
    app.steps("show left fanmade7 boost3");
    EXPECT_FALSE(app.rack(true).atAs<BoostMark3BuckleFace>("boost3RB").isOpenMask());
}

// Names the visible emblem, or "none". Several visible at once are joined in list order, such as
// "boost9+cross9", which matches no expected value and so fails the case.
std::string emblemShown(Clip& rb)
{
    std::string shown;
    Clip& overlay = rb.at("faceOverlay");
    for (const char* e : {"boost9", "cross9", "doom9"})
        if (overlay.at(e).visible())
            shown += shown.empty() ? e : std::string("+") + e;
    return shown.empty() ? "none" : shown;
}

// The emblem a Mark III face shows, from what stands in the other slot (or its own slot).
struct EmblemCase {
    // Also names the face clip: page "boost3" is read from "boost3RB".
    const char* page;
    const char* own;    // the Mark III key on the page
    const char* other;  // the other slot, "" for empty
    const char* emblem;
};

TEST(BuckleFaces, MarkIIIOverlayShowsTheIXItsSummonCallsUp)
{
    // A fan-made key in the own slot outranks the other slot: fanmade1 beside fanmade2 still gives
    // cross9. With the plain boost3 key the other slot decides, so fanmade2 there gives doom9, and
    // an empty one leaves boost9.
    const EmblemCase cases[] = {
        {"boost3", "boost3", "", "boost9"},
        {"boost3", "boost3", "fanmade7", "none"},
        {"boost3", "boost3", "fanmade1", "cross9"},
        {"boost3", "boost3", "fanmade2", "doom9"},
        {"boost3", "fanmade1", "", "cross9"},
        {"boost3", "fanmade7", "fanmade1", "none"},
        {"boost3", "fanmade1", "fanmade2", "cross9"},
        {"boostX3", "boostX3", "", "cross9"},
        {"boostX3", "fanmade3", "", "boost9"},
        {"boostX3", "fanmade4", "", "doom9"},
        {"boostX3", "fanmade9", "fanmade3", "none"},
        {"boostGold3", "boostGold3", "", "doom9"},
        {"boostGold3", "fanmade5", "", "boost9"},
        {"boostGold3", "fanmade6", "", "cross9"},
        {"boostGold3", "fanmade11", "", "none"},
    };
    for (const EmblemCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.own + " beside " + c.other);
        RackApp app;
        // The other slot is filled before the page is shown; filled afterwards it would no longer
        // change the emblem.
        if (*c.other) {
            ASSERT_TRUE(app.shell().findInArray(c.other, false));
        }
        app.steps("show left " + std::string(c.own) + " " + std::string(c.page));
        EXPECT_EQ(emblemShown(app.rack(true).at(std::string(c.page) + "RB")), c.emblem);
    }
}

// The same pair, boost3 beside fanmade1, gives cross9 when the slot is filled first. Here it is
// filled after the showing, so boost9 stays.
TEST(BuckleFaces, TheOverlayDecidesOnceWhenTheFaceAppears)
{
    RackApp app;
    app.steps("show left boost3");
    ASSERT_TRUE(app.shell().findInArray("fanmade1", false));
    EXPECT_EQ(emblemShown(app.rack(true).at("boost3RB")), "boost9");
}

TEST(BuckleFaces, AwayFromTheDesireScreenTheOverlayReadsTheVisionSlot)
{
    struct Case {
        const char* visionName;
        const char* page;
        const char* emblem;
    };
    // The boost3 case tells the two sources apart: beside fanmade7 on the Desire screen it would
    // show none, while here it must show boost9.
    for (const Case& c : {Case{"fanmade3", "boostX3", "boost9"}, Case{"boost3", "boost3", "boost9"},
                          Case{"fanmade7", "boost3", "none"}, Case{"fanmade6", "boostGold3", "cross9"}}) {
        SCOPED_TRACE(c.visionName);
        RackApp app;
        // A Desire slot holding the masked variant must not count off the Desire screen.
        ASSERT_TRUE(app.shell().findInArray("fanmade7", false));
        // Both vision values are set before the page step, since the overlay reads them as the
        // face appears.
        app.shell().desireMember.henshinBelt = "vision";
        app.shell().visionMember.name = c.visionName;
        app.steps("page left " + std::string(c.page));
        EXPECT_EQ(emblemShown(app.rack(true).at(std::string(c.page) + "RB")), c.emblem);
    }
}

TEST(BuckleFaces, TheWingsOpenOnFrameFourWhenPlayed)
{
    RackApp app;
    app.steps("page right boostGold9");
    Clip& wing = app.rack(false).at({"boostGold9RB", "wing"});
    app.event([&] { wing.gotoAndPlay("active"); });
    // Ten frames leave time to run on past frame 4, so the checks show a clip at rest and not one
    // caught in passing.
    app.run("frames 10");
    EXPECT_EQ(wing.currentFrame(), 4);
    EXPECT_FALSE(wing.isPlaying());
}

class IXButton : public ::testing::Test {
protected:
    // The IX buckle in the belt on the left; its button comes to frame 7 once the wings open.
    void SetUp() override
    {
        app.steps("show left boost9 boost9\ntap buckleListLeft.boost9RB");
        app.run("settle");
        // The cast gives null for another type. A fatal failure in SetUp keeps the test body from
        // running, so the tests use the pointer unchecked.
        button = dynamic_cast<Boost9ActiveButton*>(&app.rack(true).at({"boost9RB", "activeButton"}));
        ASSERT_NE(button, nullptr);
    }
    void playFrom(const char* label)
    {
        app.event([&] { button->gotoAndPlay(label); });
        app.run("frames 10");
    }
    RackApp app;
    // Borrowed from the rack's clip tree, not owned; usable only while the buckle's page stays up.
    Boost9ActiveButton* button = nullptr;
};

TEST_F(IXButton, ComesToRestOnFrameSevenWithItsSpecialControl)
{
    // The two labels are separate ways into the same resting frame, so both must leave the same
    // state.
    for (const char* from : {"ready", "active"}) {
        SCOPED_TRACE(from);
        playFrom(from);
        EXPECT_EQ(button->currentFrame(), 7);
        EXPECT_FALSE(button->isPlaying());
        EXPECT_NE(button->child("activeSpecial"), nullptr);
        EXPECT_FALSE(button->isClick());
    }
}

TEST_F(IXButton, TheSpecialControlIsSilentWithoutBoost9sp)
{
    playFrom("ready");
    // Drops what the setup and the replay logged, so only the tap's own effects are judged.
    app.clearTrace();
    app.run("tap buckleListLeft.activeSpecial");
    EXPECT_FALSE(app.trace().has("sound"));
    EXPECT_FALSE(app.trace().has("playfrom"));
    EXPECT_FALSE(button->specialTookTap());
}

TEST_F(IXButton, TheSpecialControlRingsBellThenFoxInTurnOverOtherSounds)
{
    ASSERT_TRUE(app.shell().findInArray("boost9sp", false));
    playFrom("ready");
    app.clearTrace();
    // Two taps would show bell then fox; the third shows that the turn goes back to the bell.
    for (int i = 0; i < 3; ++i)
        app.run("tap buckleListLeft.activeSpecial\nwait 50");
    auto t = app.trace();
    EXPECT_EQ(t.soundsStarted(), (std::vector<std::string>{"sound boost9SPBellSound", "sound boost9SPFoxSound",
                                                           "sound boost9SPBellSound"}));
    EXPECT_FALSE(t.has("stopall"));
    EXPECT_TRUE(t.has("playfrom areaDesireDriver.buckleListLeft.boost9RB.activeButton.activeSpecial active"));
}

TEST_F(IXButton, TheSpecialTapIsMarkedForTheButtonOnlyWhileItIsHandled)
{
    ASSERT_TRUE(app.shell().findInArray("boost9sp", false));
    playFrom("ready");
    bool seenByButton = false;
    // The tap on the control also reaches the button, and this handler samples the flag during
    // that pass. Reading it after the run would be too late to see it set.
    app.event([&] { button->onTap([&] { seenByButton = button->specialTookTap(); }); });
    app.run("tap buckleListLeft.activeSpecial");
    EXPECT_TRUE(seenByButton);
    app.run("wait 1");
    EXPECT_FALSE(button->specialTookTap());
}

TEST_F(IXButton, ArrivingAtFrameSevenAgainStartsWithTheBell)
{
    ASSERT_TRUE(app.shell().findInArray("boost9sp", false));
    playFrom("ready");
    // One tap uses up the bell, so the fox would be next. The bell heard after the replay
    // therefore shows that the turn was reset.
    app.run("tap buckleListLeft.activeSpecial");
    EXPECT_TRUE(button->isClick());
    playFrom("active");
    EXPECT_FALSE(button->isClick());
    app.clearTrace();
    app.run("tap buckleListLeft.activeSpecial");
    EXPECT_TRUE(app.trace().has("sound boost9SPBellSound"));
    // Each arrival brings a new control wired once: one tap, one call.
    EXPECT_EQ(app.trace().soundsStarted().size(), 1u);
}

}  // namespace
}  // namespace bs::test

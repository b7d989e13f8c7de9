/*
 * Taps the beat buckle's buttons through the whole app and compares the sounds each step starts.
 * The BeatApp constructor picks the buckle but leaves it beside the belt, so tests that need it in
 * the belt tap it in first. step() clears the trace, runs the taps and settles, so the list it
 * returns includes the loop that follows a phrase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

// The beat buckle picked from the menu for the left slot.
class BeatApp : public Harness {
public:
    // Waits before the play button is tapped, then reaches the pick through the menu as a user
    // would.
    BeatApp() { run("wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuItemBeat"); }
    Sounds step(const std::string& taps)
    {
        clearTrace();
        run(taps + "\nsettle");
        return trace().soundsStarted();
    }
    Sounds special() { return step("tap buckleListLeft.beatSpecialButton"); }
};

TEST(BeatPhrases, TheSpecialButtonCyclesDoMiReEachWithItsLoop)
{
    BeatApp app;
    EXPECT_EQ(app.step("tap buckleListLeft.beatRB"), (Sounds{"sound beatSetSound", "loop loopDesireSound"}));
    const Sounds phrases[] = {
        {"sound beatDoSound", "loop beatDoLoopSound"},
        {"sound beatMiSound", "loop beatMiLoopSound"},
        {"sound beatReSound", "loop beatReLoopSound"},
        {"sound beatDoSound", "loop beatDoLoopSound"},
    };
    // The fourth phrase is do again, which proves the cycle wraps after three taps.
    for (const Sounds& phrase : phrases) {
        SCOPED_TRACE(phrase.front());
        EXPECT_EQ(app.special(), phrase);
        // Each tap cuts what was sounding (the standby loop, the last phrase's loop), and the
        // phrase's end cuts again before its loop.
        EXPECT_EQ(app.trace().kind("stopall").size(), 2u) << app.trace().str();
        EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound " + phrase[0].substr(6), "stopall",
                                            "loop " + phrase[1].substr(5)}));
    }
    // The one entry is the standby loop from the insert; four phrase loops later the list has not
    // grown.
    EXPECT_EQ(app.shell().soundLoopArray().size(), 1u) << "phrase loops join no standby list";
}

TEST(BeatPhrases, AFirstTapBesideTheBeltInsertsAndCutsItsPhrase)
{
    BeatApp app;
    app.special();
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"sound beatDoSound", "stopall", "goto areaDesireDriver.buckleListLeft beatIndriver",
                              "sound beatSetSound", "loop loopDesireSound"}))
        << t.str();
    EXPECT_FALSE(t.has("loop beatDoLoopSound"));
    // The phrase that the insert cut off still counts, so the next one is mi and not do.
    EXPECT_EQ(app.special(), (Sounds{"sound beatMiSound", "loop beatMiLoopSound"}));
}

TEST(BeatPhrases, ANewShowingStartsAtDoAgain)
{
    BeatApp app;
    app.run("tap buckleListLeft.beatRB\nsettle");
    app.special();
    // Two taps have played do and mi, so without a restart the next phrase would be re.
    app.special();
    app.run("tap selectBuckleLeft\ntap selectBuckleLeft\ntap areaMenuList.menuItemBeat\n"
            "tap buckleListLeft.beatRB\nsettle");
    EXPECT_EQ(app.special(), (Sounds{"sound beatDoSound", "loop beatDoLoopSound"}));
}

// The press is the belt's: henshin, then finish; the phrase loop does not get in its way.
TEST(BeatPhrases, FromPickToFinishThroughTheBeatPress)
{
    BeatApp app;
    EXPECT_EQ(app.step("tap buckleListLeft.beatActiveButton"), (Sounds{"sound beatSetSound", "loop loopDesireSound"}))
        << "beside the belt the press only inserts";
    app.special();
    EXPECT_EQ(app.step("tap buckleListLeft.beatActiveButton"),
              (Sounds{"sound beatActiveSound", "sound beatHenshinSound", "sound beatReadyFightSound"}));
    EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    Sounds finish = app.step("tap buckleListLeft.beatActiveButton");
    // Guards front() and back(), which are undefined on an empty vector. What sounds between press
    // and finish is left open.
    ASSERT_FALSE(finish.empty());
    EXPECT_EQ(finish.front(), "sound beatActiveSound");
    EXPECT_EQ(finish.back(), "sound beatFinishSound");
    EXPECT_FALSE(app.trace().has("playfrom areaDesireDriver.buckleListLeft.beatRB")) << "the press has no animation";
}

}  // namespace
}  // namespace bs::test

/*
 * Changes the shell's screens by label and checks which records an entry resets and which it
 * keeps. show() sets the frame from code in a guarded call and bypasses the belt page, so the
 * effects seen are those of the entry itself and not of a pick. The constructor has already
 * entered Desire once, so a test that shows vision and then desire sees a second entry.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

struct Screens : ::testing::Test {
    Screens() { app.run("wait 3000\ntap playButton"); }
    AppShell& shell() { return app.shell(); }
    void show(const char* label) { app.stage().guarded([&] { shell().gotoAndStop(label); }); }
    Harness app;
};

TEST_F(Screens, ReturningToDesireResetsTheRecordsAndRunsItsSetUpAgain)
{
    shell().desireMember.coreId = "ichigo";
    shell().desireMember.selectMenu = "legend";
    shell().desireMember.isRevolveon = true;
    shell().isCrackIdCore = true;
    shell().visionMember.riderMode = "gazerZero";
    show("vision");
    show("desire");
    EXPECT_EQ(shell().desireMember.coreId, "torvis");
    EXPECT_EQ(shell().desireMember.selectMenu, "main");
    EXPECT_FALSE(shell().desireMember.isRevolveon);
    EXPECT_FALSE(shell().isCrackIdCore);
    EXPECT_EQ(shell().visionMember.riderMode, "regad");
    // The trace is never cleared here, so the count is one from the constructor's tap and one from
    // the return.
    EXPECT_EQ(app.trace().count("banner"), 2u) << "the banner is shown on every Desire entry";
    EXPECT_EQ(shell().at("areaDesireDriver").at("buckleListLeft").frameLabel(), "none");
}

TEST_F(Screens, RiderModeSurvivesVisionAndZillionVisits)
{
    show("zillion");
    shell().visionMember.riderMode = "regadOmega";
    // Filled so that the vision entry has a name to empty while riderMode stays.
    ASSERT_TRUE(shell().findMemberVision("kuuga"));
    show("vision");
    EXPECT_TRUE(shell().visionMember.name.empty()) << "entering vision empties the record";
    show("zillion");
    EXPECT_EQ(shell().visionMember.riderMode, "regadOmega");
}

TEST_F(Screens, LaserLeavesTheVisionRecordAsItWas)
{
    ASSERT_TRUE(shell().findMemberVision("kuuga"));
    show("laser");
    EXPECT_EQ(shell().visionMember.name, "kuuga");
}

TEST_F(Screens, DesireEntryMakesNewDesireSoundsButKeepsTheCatalogue)
{
    // The asset's address and the row count are noted beforehand, to show that the return neither
    // rebuilds nor extends the catalogue.
    const SoundAsset* magnumSet = shell().BUCKLE.front().setSound.asset();
    size_t catalogueRows = shell().BUCKLE.size();
    Sound oldLoop = shell().desireSounds().loopDesireSound;
    show("vision");
    show("desire");
    EXPECT_EQ(shell().BUCKLE.size(), catalogueRows);
    EXPECT_EQ(shell().BUCKLE.front().setSound.asset(), magnumSet);
    EXPECT_TRUE(shell().desireSounds().loopDesireSound) << "made again on entry";
    // A second entry must not append to the table, which would give 24 rows.
    EXPECT_EQ(shell().BUCKLEMATCH.size(), 12u);
}

TEST_F(Screens, StandbyLoopListIsEmptiedOnEntryWithoutStoppingItsChannels)
{
    ASSERT_TRUE(shell().findInArray("ninja", true));
    app.stage().guarded([&] { shell().playLoopSound(shell().desireMember.buckleLeft.setSound, false); });
    app.run("settle");
    ASSERT_EQ(shell().soundLoopArray().size(), 1u);
    // This copy of the channel can still be asked after the list has been emptied.
    Channel loop = shell().soundLoopArray().front();
    show("vision");
    show("desire");
    EXPECT_TRUE(shell().soundLoopArray().empty());
    EXPECT_TRUE(loop.playing()) << "no screen change of the shell's own stops a sound";
}

}  // namespace
}  // namespace bs::test

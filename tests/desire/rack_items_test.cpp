/*
 * Checks the state a rack keeps for two buckles beyond the slot's record: the fever slot's forced
 * result and the Powered Builder's items. Both are changed by calling the rack's own methods, then
 * read back through its accessors, its child clips and the sounds started. The state belongs to
 * one visit of the page: going into the belt keeps it, showing the page anew resets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rack_fixture.h"

namespace bs::test {
namespace {

BuckleRack& rackCode(RackApp& app, bool left) { return dynamic_cast<BuckleRack&>(app.rack(left)); }

// Storing the text and clearing it are apart in time: the insert lies between them and must not
// touch it.
TEST(RackFeverText, TheMenuStoresTheForcedResultAndANewVisitClearsIt)
{
    RackApp app;
    app.steps("show left feverslot");
    BuckleRack& rack = rackCode(app, true);
    EXPECT_EQ(rack.fever().specialText, "");
    rack.setSpecialText("feverGolden");
    EXPECT_EQ(rack.fever().specialText, "feverGolden");
    // Going in keeps it; only a new visit of the page clears it.
    app.run("tap buckleListLeft.feverslotRB");
    EXPECT_EQ(app.label(true), "feverslotIndriver");
    EXPECT_EQ(rack.fever().specialText, "feverGolden");
    // Leaves the page first, so that the following show is a new visit and not a continued one.
    app.steps("page left none");
    app.steps("show left feverslot");
    EXPECT_EQ(rack.fever().specialText, "");
    // The text is kept for each rack, so the right one must never have seen the left one's value.
    EXPECT_EQ(rackCode(app, false).fever().specialText, "");
}

// A Powered Builder in the belt on the right, ready for items.
class GigantItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.steps("show right poweredBuilder poweredBuilder\ntap buckleListRight.poweredBuilderRB");
        app.run("settle");
    }
    // Clears the trace first, so sounds() lists the latest item alone; index 0 is then the insert
    // sound. Pass false to act while that sound still plays.
    void attach(const char* item, bool settle = true)
    {
        app.clearTrace();
        app.event([&] { rackCode(app, false).displayGigantItem(item); });
        if (settle)
            app.run("settle");
    }
    std::vector<std::string> sounds() { return app.trace().soundsStarted(); }
    RackApp app;
};

TEST_F(GigantItems, AnItemPlaysItsCallThenTheLoopAndUntransformsTheBelt)
{
    // Set directly to have something to undo; attaching an item must turn it off again.
    app.shell().desireMember.isHenshin = true;
    attach("sword");
    EXPECT_TRUE(app.trace().has("stopall"));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sound poweredBuilderInsertItemSound",
                                                  "sound poweredBuilderGigantSwordSound",
                                                  "loop poweredBuilderLoopSound"}));
    BuckleRack& rack = rackCode(app, false);
    EXPECT_EQ(rack.poweredBuilder().itemSetNumber, 1);
    EXPECT_EQ(rack.poweredBuilder().itemGigantName, "sword");
    EXPECT_EQ(app.find(false, "areaGigantItem")->frameLabel(), "sword");
    EXPECT_FALSE(app.shell().desireMember.isHenshin);
}

TEST_F(GigantItems, BesideABoostBuckleTheItemLoopIsTheCreationLoop)
{
    ASSERT_TRUE(app.shell().findInArray("boost", true));
    attach("breaker");
    EXPECT_EQ(sounds().back(), "loop poweredBuilderLoopCreationSound");
}

// The item count picks the extra call: the first item has none, the second plays the hybrid sound,
// the third the almighty sound.
TEST_F(GigantItems, AttachedWhileTransformedTheSecondAndThirdCallHybridAndAlmighty)
{
    BuckleRack& rack = rackCode(app, false);
    // An item button tapped while the belt is transformed marks the items as attached then.
    app.shell().desireMember.isHenshin = true;
    app.run("tap buckleListRight.poweredBuilderRB.gigantSelectItem1");
    ASSERT_TRUE(rack.poweredBuilder().isAttachSound);
    attach("hammer");
    EXPECT_EQ(sounds()[1], "sound poweredBuilderGigantHammerSound");
    attach("blaster");
    EXPECT_EQ(sounds()[1], "sound poweredBuilderHybridSound");
    EXPECT_EQ(sounds()[2], "sound poweredBuilderGigantBlasterSound");
    attach("shooter");
    EXPECT_EQ(sounds()[1], "sound poweredBuilderAlmightySound");
    // A fourth item leaves the count at 3, so it gets the almighty call again.
    attach("dueler");
    EXPECT_EQ(rack.poweredBuilder().itemSetNumber, 3);
    EXPECT_EQ(sounds()[1], "sound poweredBuilderAlmightySound");
}

// The name is stored at once, but the count rises only after the insert sound has ended, so a stop
// in between leaves them out of step.
TEST_F(GigantItems, AStopDuringTheInsertSoundLeavesTheItemHeldAndUncounted)
{
    attach("sword", false);
    app.run("wait 50");
    app.shell().stopAllSounds();
    app.run("settle");
    BuckleRack& rack = rackCode(app, false);
    EXPECT_EQ(rack.poweredBuilder().itemSetNumber, 0);
    EXPECT_EQ(rack.poweredBuilder().itemGigantName, "sword");
    EXPECT_FALSE(app.trace().has("sound poweredBuilderGigantSwordSound"));
}

TEST_F(GigantItems, ANewVisitStartsWithNoItems)
{
    attach("sword");
    app.steps("page right none");
    app.steps("show right poweredBuilder");
    BuckleRack& rack = rackCode(app, false);
    EXPECT_EQ(rack.poweredBuilder().itemSetNumber, 0);
    EXPECT_EQ(rack.poweredBuilder().itemGigantName, "");
    EXPECT_FALSE(rack.poweredBuilder().isAttachSound);
    EXPECT_EQ(app.find(false, "areaGigantItem")->frameLabel(), "none");
}

}  // namespace
}  // namespace bs::test

/*
 * Drives a Powered Builder buckle with scripted taps and checks the sounds, frame labels and rack
 * fields that follow. BuilderApp starts the app; a test then picks the buckle, inserts it and
 * works its lever and item buttons. step() empties the trace before its taps, so checks on trace()
 * or finishLog() right after it concern that step alone. Two rack fields steer the expected calls:
 * itemSetNumber, which rises with attached items and stays at 3, and isAttachSound, which is set
 * when an item goes on while transformed. Later tests break the usual order, picking an item after
 * the buckle or its belt has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_rack.h"
#include "harness.h"

namespace bs::test {
namespace {

using Sounds = std::vector<std::string>;

// A Powered Builder picked from the menu for one side, driven only by taps.
class BuilderApp : public Harness {
public:
    // Only starts the app; no buckle is chosen yet, so a test can place another buckle first with
    // pickOther().
    explicit BuilderApp(bool left) : m_left(left), rack(left ? "buckleListLeft" : "buckleListRight")
    {
        run("wait 3000\ntap playButton");
    }

    // Leaves the buckle beside the belt. Its lever transforms only after insert() or another tap
    // on the buckle has put it in.
    void pick() { pickOn(m_left ? "selectBuckleLeft" : "selectBuckleRight", "menuSelectUpgrade", "menuItemPoweredbuilder"); }
    // A buckle for the other slot, left beside the belt.
    void pickOther(const char* tab, const char* item) { pickOn(m_left ? "selectBuckleRight" : "selectBuckleLeft", tab, item); }

    // Runs the taps, lets every call play out, and gives the sounds started.
    Sounds step(const std::string& script)
    {
        // Clearing comes first so that the returned sounds, and any later look at the trace, leave
        // out what earlier steps played.
        clearTrace();
        run(script + "\nsettle");
        return trace().soundsStarted();
    }
    Sounds insert() { return step("tap " + rack + ".poweredBuilderRB"); }
    // What one pull does depends on the state: beside the belt it inserts the buckle, and in the
    // belt it alternates between opening and closing.
    Sounds lever() { return step("tap " + rack + ".leverButton"); }
    // With an item attached the button takes it out; with none it opens the gigant page and leaves
    // it open. The tests use gigantSelectItem1, 2 and 3 interchangeably for this.
    Sounds itemButton() { return step("tap " + rack + ".gigantSelectItem2"); }
    // The item button opens the gigant page; the pick attaches.
    Sounds attach(const std::string& item)
    {
        return step("tap " + rack + ".gigantSelectItem1\ntap areaMenuList.menuItemGigant" + item);
    }

    // The cast to a reference throws std::bad_cast if the object at that path is no BuckleRack, so
    // a wrong path fails the test instead of yielding a null pointer.
    BuckleRack& code() { return dynamic_cast<BuckleRack&>(shell().at({"areaDesireDriver", rack})); }
    std::string part(const std::string& name) { return label(rack + "." + name); }
    std::string label(const std::string& path) { return runner.find(path).frameLabel(); }
    bool henshin() { return shell().desireMember.isHenshin; }
    // The three lines the left rack's finish logs, empty when none were written.
    std::vector<std::string> finishLog()
    {
        std::vector<std::string> logs = trace().kind("log");
        // Adding 2 to the index, rather than subtracting 2 from the unsigned size, keeps short
        // logs out of the loop: with one entry 0 + 2 < 1 is false, while 1 - 2 would wrap to a
        // huge bound.
        for (std::size_t i = 0; i + 2 < logs.size(); ++i)
            if (logs[i] == "itemSetNumber")
                return {logs[i], logs[i + 1], logs[i + 2]};
        return {};
    }

private:
    void pickOn(const char* selector, const char* tab, const char* item)
    {
        // The order matters: the selector opens the menu, the tab shows the page, and only then is
        // the item there to tap.
        run(std::string("tap ") + selector + "\ntap areaMenuList." + tab + "\ntap areaMenuList." + item);
    }
    bool m_left;

public:
    const std::string rack;
};

// Follows the lever through a full cycle on both sides: open to transform, close, open to finish,
// then close and open to finish once more.
TEST(PoweredBuilder, WithoutItemsTheLeverTransformsClosesAndFinishes)
{
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        BuilderApp app(left);
        app.pick();
        EXPECT_EQ(app.insert(), (Sounds{"sound poweredBuilderSetSound", "loop poweredBuilderLoopSound"}));

        // The first opening transforms the belt. It also stops the set loop, which is why stopall
        // is expected here and not at the closing pull.
        EXPECT_EQ(app.lever(), (Sounds{"sound poweredBuilderLeverSound", "sound poweredBuilderHenshinSound"}));
        EXPECT_TRUE(app.trace().has("stopall"));
        EXPECT_TRUE(app.henshin());
        EXPECT_EQ(app.part("leverButton"), "active");
        EXPECT_EQ(app.part("rotateAnimation"), "active");

        EXPECT_EQ(app.lever(), (Sounds{"sound poweredBuilderCloseSound", "loop poweredBuilderLoopFinishSound"}));
        EXPECT_FALSE(app.trace().has("stopall")) << "closing plays over what is sounding";
        EXPECT_EQ(app.part("leverButton"), "none");
        EXPECT_EQ(app.part("rotateAnimation"), "none");

        EXPECT_EQ(app.lever(), (Sounds{"sound poweredBuilderLeverSound", "sound poweredBuilderGigantStrikeSound"}));
        // The entries after the name are the item count and the attach flag, here 0 and false
        // because nothing was attached. The right rack logs nothing, so its expected list is
        // empty.
        EXPECT_EQ(app.finishLog(), left ? (std::vector<std::string>{"itemSetNumber", "0", "false"})
                                        : std::vector<std::string>{});
        // The finish keeps the belt transformed: the next opening finishes again.
        EXPECT_TRUE(app.henshin());
        // The finish left the lever open, so this pull only closes it; the finish comes with the
        // next one.
        app.lever();
        EXPECT_EQ(app.lever(), (Sounds{"sound poweredBuilderLeverSound", "sound poweredBuilderGigantStrikeSound"}));
        EXPECT_EQ(app.value("desireMember.isHenshin"), "true");
    }
}

TEST(PoweredBuilder, AnItemBeforeTheHenshinAndTheDeployCallsBesideABoost)
{
    struct Case {
        bool withBoost;
        Sounds insert;
        Sounds attach;
        Sounds henshin;
    };
    // Both cases attach the same Sword. A Boost in the other slot changes the set sound and its
    // loop, and replaces the henshin and item calls with a single deploy call.
    const Case cases[] = {
        {false,
         {"sound poweredBuilderSetSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderGigantSwordSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderHenshinSound", "sound poweredBuilderSwordSound"}},
        {true,
         {"sound poweredBuilderSetCreationSound", "loop poweredBuilderLoopCreationSound"},
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderGigantSwordSound",
          "loop poweredBuilderLoopCreationSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderDeploySwordSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withBoost ? "beside boost" : "alone");
        BuilderApp app(true);
        // The Boost has to be there before the Powered Builder goes in, since the set sound
        // already differs.
        if (c.withBoost)
            app.pickOther("menuSelectMain", "menuItemBoost");
        app.pick();
        EXPECT_EQ(app.insert(), c.insert);
        EXPECT_EQ(app.attach("Sword"), c.attach);
        EXPECT_EQ(app.code().poweredBuilder().itemSetNumber, 1);
        EXPECT_EQ(app.part("areaGigantItem"), "sword");
        EXPECT_EQ(app.lever(), c.henshin);
        // Dropping the six characters of "sound " turns the trace entry into a bare name: "sound
        // poweredBuilderSwordSound" gives "poweredBuilderSwordSound". soundItem thus holds the
        // last call of the henshin in both cases.
        EXPECT_EQ(std::string(app.code().poweredBuilder().soundItem.name()), c.henshin.back().substr(6));
        EXPECT_TRUE(app.henshin());
    }
}

// Items attached after the henshin, each older one taken out first: the count picks the calls
// of the attach, the attach henshin and the finish.
TEST(PoweredBuilder, ItemsAttachedWhileTransformedRiseToTheAlmightyForm)
{
    struct Round {
        const char* item;
        Sounds attach;
        Sounds attachHenshin;
        Sounds finish;
    };
    // The first item has only its own attach call, the second adds the hybrid call before it, and
    // from the third on the almighty call takes that place. The finish moves likewise from strike
    // to victory to the final finish sound.
    const Round rounds[] = {
        {"Sword",
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderGigantSwordSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderSwordSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderGigantStrikeSound"}},
        {"Hammer",
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderHybridSound",
          "sound poweredBuilderGigantHammerSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderHammerSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderVictorySound"}},
        {"Blaster",
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderAlmightySound",
          "sound poweredBuilderGigantBlasterSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderAlmightyHenshinSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderFinishSound"}},
        // The count stays at 3.
        {"Shooter",
         {"sound poweredBuilderInsertItemSound", "sound poweredBuilderAlmightySound",
          "sound poweredBuilderGigantShooterSound", "loop poweredBuilderLoopSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderAlmightyHenshinSound"},
         {"sound poweredBuilderLeverSound", "sound poweredBuilderFinishSound"}},
    };
    BuilderApp app(true);
    app.pick();
    app.insert();
    // Two pulls leave the belt transformed with the lever closed, the state from which the first
    // round's attach starts.
    app.lever();
    app.lever();
    ASSERT_TRUE(app.henshin());
    int count = 0;
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.item);
        // Gives 1, 2, 3, 3 over the four rounds, matching a count that removals do not lower and
        // that stops rising at 3.
        count = std::min(count + 1, 3);
        EXPECT_EQ(app.attach(r.item), r.attach);
        EXPECT_TRUE(app.trace().has("stopall"));
        EXPECT_TRUE(app.code().poweredBuilder().isAttachSound);
        EXPECT_EQ(app.code().poweredBuilder().itemSetNumber, count);
        EXPECT_FALSE(app.henshin()) << "an attach untransforms the belt";

        // This opening transforms the belt again after the attach. The next pull closes it, and
        // the one after that is the finish.
        EXPECT_EQ(app.lever(), r.attachHenshin);
        EXPECT_TRUE(app.henshin());
        app.lever();
        EXPECT_EQ(app.lever(), r.finish);
        EXPECT_EQ(app.finishLog(), (std::vector<std::string>{"itemSetNumber", std::to_string(count), "true"}));
        // Closes the lever after the finish, so that the item is taken out and the next one
        // attached in the same state as in the round before.
        app.lever();

        // Taken out while transformed: the attach flag goes with it, the count stays.
        EXPECT_EQ(app.itemButton(), Sounds{"sound poweredBuilderOutItemSound"});
        EXPECT_FALSE(app.trace().has("stopall"));
        EXPECT_FALSE(app.code().poweredBuilder().isAttachSound);
        EXPECT_EQ(app.code().poweredBuilder().itemGigantName, "");
        EXPECT_EQ(app.part("areaGigantItem"), "none");
        EXPECT_EQ(app.code().poweredBuilder().itemSetNumber, count);
        // Taking an item out must not open the gigant page, although the same button does so when
        // no item is attached.
        EXPECT_EQ(app.label("areaMenuList"), "none");
    }
}

TEST(PoweredBuilder, TheMenuClosedWithoutAPickKeepsTheAttachFlag)
{
    BuilderApp app(false);
    app.pick();
    app.insert();
    app.lever();
    app.itemButton();
    EXPECT_EQ(app.label("areaMenuList"), "active");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "gigant");
    EXPECT_EQ(app.value("desireMember.isLeftMenu"), "false");
    // The flag is already set while the page is open, before an item is chosen, so leaving the
    // page without a pick does not undo it.
    EXPECT_TRUE(app.code().poweredBuilder().isAttachSound);
    app.run("tap areaMenuList.closeAreaBuckle");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "main");
    EXPECT_TRUE(app.code().poweredBuilder().isAttachSound);
    EXPECT_EQ(app.code().poweredBuilder().itemGigantName, "");
    EXPECT_EQ(app.code().poweredBuilder().itemSetNumber, 0);
}

// The count alone does not choose the finish. Two items would give the victory sound after an
// attach while transformed, but here isAttachSound stays unset and the plain strike is played.
TEST(PoweredBuilder, ItemsAttachedBeforeTheHenshinFinishWithThePlainStrike)
{
    BuilderApp app(true);
    app.pick();
    app.insert();
    app.attach("Dueler");
    // Removal keeps the count at 1, so the Breaker attached next brings it to 2.
    app.run("tap " + app.rack + ".gigantSelectItem3");  // out again, untransformed
    app.attach("Breaker");
    ASSERT_EQ(app.code().poweredBuilder().itemSetNumber, 2);
    EXPECT_EQ(app.lever(),
              (Sounds{"sound poweredBuilderLeverSound", "sound poweredBuilderHenshinSound", "sound poweredBuilderBreakerSound"}));
    app.lever();
    EXPECT_EQ(app.lever(), (Sounds{"sound poweredBuilderLeverSound", "sound poweredBuilderGigantStrikeSound"}));
    EXPECT_EQ(app.finishLog(), (std::vector<std::string>{"itemSetNumber", "2", "false"}));
}

// Beside the belt the lever does nothing of its own, and an item button opens the gigant menu
// while the same tap inserts the buckle; the attach then cuts the set sound. The rack's own side
// counts, also on a turned belt.
TEST(PoweredBuilder, BesideTheBeltTheButtonsInsertTheBuckle)
{
    BuilderApp app(true);
    app.pick();
    Sounds s = app.lever();
    EXPECT_EQ(s, (Sounds{"sound poweredBuilderSetSound", "loop poweredBuilderLoopSound"}));
    EXPECT_EQ(app.label("areaDesireDriver.buckleListLeft"), "poweredBuilderIndriver");
    // The pull was spent on the insertion: the lever still counts as closed and the belt is not
    // transformed.
    EXPECT_TRUE(app.code().poweredBuilder().isCloseLever);
    EXPECT_FALSE(app.henshin());

    BuilderApp right(false);
    // Set directly on the shell, so the belt counts as turned without any taps to turn it.
    right.shell().desireMember.isRevolveon = true;
    // On a turned belt the left selector fills the right slot, so pick(), which would tap the
    // right selector, cannot be used here.
    right.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectUpgrade\ntap areaMenuList.menuItemPoweredbuilder");
    ASSERT_EQ(right.label("areaDesireDriver.buckleListRight"), "poweredBuilder");
    right.clearTrace();
    // The wait of 50 instead of a settle lets the item pick land while the set sound is still
    // playing. Settling first would let that sound reach its own loop, and the loop count below
    // would be 2.
    right.run("tap buckleListRight.gigantSelectItem1\nwait 50\ntap areaMenuList.menuItemGigantHammer\nsettle");
    EXPECT_TRUE(right.trace().hasInOrder({"goto areaMenuList active", "goto areaMenuList.areaBuckle gigant",
                                          "goto areaDesireDriver.buckleListRight poweredBuilderIndriver",
                                          "sound poweredBuilderSetSound", "stopall",
                                          "sound poweredBuilderInsertItemSound",
                                          "sound poweredBuilderGigantHammerSound", "loop poweredBuilderLoopSound"}))
        << right.trace().str();
    EXPECT_EQ(right.trace().count("loop poweredBuilderLoopSound"), 1u) << "the set sound was cut before its loop";
    EXPECT_EQ(right.code().poweredBuilder().itemSetNumber, 1);
    EXPECT_EQ(right.part("areaGigantItem"), "hammer");
}

TEST(PoweredBuilder, AnAttachMakesTheOtherBucklesNextPressAHenshinPress)
{
    BuilderApp app(false);
    app.pickOther("menuSelectMain", "menuItemNinja");
    // The Ninja goes in first and its sounds play out, so nothing of it is left running when the
    // Powered Builder transforms.
    app.run("tap buckleListLeft.ninjaRB\nsettle");
    app.pick();
    app.insert();
    app.lever();
    ASSERT_TRUE(app.henshin());
    app.attach("Shooter");
    EXPECT_FALSE(app.henshin());
    // Beside the Powered Builder the henshin press plays only the active call; a finish press
    // would go on to the finish names.
    EXPECT_EQ(app.step("tap buckleListLeft.ninjaActiveButton"), Sounds{"sound ninjaActiveSound"});
    // The other buckle's press does not transform the belt again by itself.
    EXPECT_FALSE(app.henshin());
}

}  // namespace
}  // namespace bs::test

namespace bs::test {
namespace {

// The gigant page stays open while the selector beside the popup takes the Powered Builder
// out: a pick then has nowhere to go, changes nothing and closes the popup.
TEST(PoweredBuilder, AnItemPickedAfterTheBuilderLeftChangesNothing)
{
    BuilderApp app(true);
    app.pick();
    app.insert();
    app.lever();
    // Opens the page, then uses the selector to empty the slot, leaving the menu with no buckle to
    // receive its pick.
    app.run("tap " + app.rack + ".gigantSelectItem1\ntap selectBuckleLeft");
    ASSERT_EQ(app.label("areaMenuList"), "active");
    ASSERT_EQ(app.label("areaDesireDriver.buckleListLeft"), "none");
    // Drops what the removal itself traced, so the checks below see only the effects of the pick.
    app.clearTrace();
    app.run("tap areaMenuList.menuItemGigantShooter\nsettle");
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    EXPECT_FALSE(app.trace().has("stopall"));
    EXPECT_EQ(app.label("areaMenuList"), "none");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "main");
}

// The menu stays open across a belt change: a gigant item picked on the Vision screen finds no
// Powered Builder, changes nothing and closes the popup.
TEST(PoweredBuilder, AnItemPickedOnAnotherBeltChangesNothing)
{
    BuilderApp app(true);
    app.pick();
    app.insert();
    // The buckle is in the belt but not transformed; the belt change happens with the gigant page
    // still open.
    app.run("tap " + app.rack + ".gigantSelectItem1\n"
            "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision\nsettle");
    ASSERT_EQ(app.label("areaMenuList"), "active");
    ASSERT_EQ(app.value("desireMember.henshinBelt"), "vision");
    app.clearTrace();
    app.run("tap areaMenuList.menuItemGigantSword\nsettle");
    EXPECT_FALSE(app.trace().has("error")) << app.trace().str();
    EXPECT_TRUE(app.trace().soundsStarted().empty()) << app.trace().str();
    EXPECT_FALSE(app.trace().has("stopall"));
    EXPECT_EQ(app.label("areaMenuList"), "none");
    EXPECT_EQ(app.value("desireMember.selectMenu"), "main");
    // The pick must not spill over into the state of the belt now shown.
    EXPECT_EQ(app.value("visionMember.name"), "none");
}

}  // namespace
}  // namespace bs::test

#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

// The jet's press and the raising sword meet: a shown sword readies its cannon first.
struct JetAndSword : ::testing::Test {
    JetAndSword()
    {
        app.run("wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\n"
                "tap areaMenuList.menuItemJet\ntap buckleListLeft.jetRB\nsettle");
    }
    void summonSword()
    {
        app.stage().guarded([&] {
            app.shell().at("displayHenshinWeapon").gotoAndStop("remove");
            app.shell().at("areaWeapon").gotoAndStop("raisingsword");
        });
    }
    bool cannonShown() { return app.shell().at({"areaWeapon", "raisingWeapon", "cannon"}).visible(); }
    Harness app;
};

TEST_F(JetAndSword, PressWithTheSwordShownShowsItsCannonThenTransforms)
{
    // The sword came before the jet was in, so its own start left the cannon hidden.
    app.stage().guarded([&] {
        app.shell().desireMember.buckleLeft.indriver = false;
        summonSword();
        app.shell().desireMember.buckleLeft.indriver = true;
    });
    ASSERT_FALSE(cannonShown());
    app.clearTrace();
    app.run("tap buckleListLeft.jetRB.activeButton\nsettle");
    EXPECT_TRUE(cannonShown());
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound specialActiveSound", "sound specialHenshinSound",
                                        "sound otherReadyFightSound"}));
}

TEST_F(JetAndSword, WithoutTheSwordThePressIsOnlyTheBelts)
{
    app.clearTrace();
    app.run("tap buckleListLeft.jetRB.activeButton\nsettle");
    EXPECT_FALSE(app.trace().has("error"));
    EXPECT_EQ(app.trace().soundsStarted().front(), "sound specialActiveSound");
}

}  // namespace
}  // namespace bs::test

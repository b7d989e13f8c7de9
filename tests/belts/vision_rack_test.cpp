#include <gtest/gtest.h>

#include "belt_screen_fixture.h"

namespace bs::test {
namespace {

const char* const kScreens[] = {"vision", "zillion"};

// The menu, opened from the belt's buckle button, fills the shared record and shows the buckle
// beside the slot; its tap pushes it in and hands the sound to the belt's standby.
TEST(VisionRack, PickShowsTheBuckleAndItsInsertStartsTheBeltStandby)
{
    for (const char* screen : kScreens) {
        SCOPED_TRACE(screen);
        BeltScreen app(screen);
        app.run("settle");
        app.steps("tap " + app.buckleButton() + ".activeButton\nmenu main menuItemMagnum");
        EXPECT_EQ(app.rackLabel(), "magnum");
        EXPECT_EQ(app.label(app.buckleButton()), "remove");
        EXPECT_EQ(app.value("visionMember.name"), "magnum");
        EXPECT_EQ(app.value("visionMember.indriver"), "false");
        const std::string remoteSet = app.value("visionMember.remoteSetSound");

        app.clearTrace();
        app.run("tap " + app.rackPath() + ".magnumRB");
        app.run("settle");
        TraceView t = app.trace();
        EXPECT_EQ(app.rackLabel(), "magnumIndriver");
        EXPECT_EQ(app.value("visionMember.indriver"), "true");
        // The lamp lights after the stop and before the buckle moves in.
        EXPECT_TRUE(t.hasInOrder({"stopall", "goto " + app.rackPath() + ".magnumRB.lightBuckle green",
                                  "goto " + app.rackPath() + " magnumIndriver"}))
            << t.str();
        if (app.vision()) {
            EXPECT_EQ(t.soundsStarted(),
                      (std::vector<std::string>{"sound " + remoteSet, "loop visionUpgradeLoopSound"}));
        } else {
            EXPECT_EQ(t.soundsStarted(),
                      (std::vector<std::string>{"sound zillionReadySound", "loop zillionReadyLoopSound"}));
        }
        EXPECT_TRUE(app.noErrors()) << t.str();
    }
}

// Each key the menu sends to a page reaches that page's own in-driver frame.
TEST(VisionRack, EveryKeyGoesToItsPagesInDriverFrame)
{
    struct Case {
        const char* key;
        const char* page;
        const char* clip;
        const char* indriver;
    };
    const Case cases[] = {
        {"magnumSP", "magnum", "magnumRB", "magnumIndriver"},
        {"zombieSP", "zombie", "zombieRB", "zombieIndriver"},
        {"boost3sp", "boost3", "boost3RB", "boost3Indriver"},
        {"fanmade1", "boost3", "boost3RB", "boost3Indriver"},
        {"fanmade7", "boost3", "boost3RB", "boost3Indriver"},
        {"fanmade9", "boostX3", "boostX3RB", "boostX3Indriver"},
        {"fanmade10", "boostX9", "boostX9RB", "boostX9Indriver"},
        {"gigantMagnum", "gigantMagnum", "gigantMagnumRB", "gigantMagnumIndriver"},
        {"boost2", "boost2", "boostTwoRB", "boost2Indriver"},
        {"feverslot", "feverslot", "feverslotRB", "feverslotIndriver"},
        {"kuuga", "kuuga", "kuugaRB", "kuugaIndriver"},
        {"plosionrage", "plosionrage", "plosionrageSuperRB", "plosionrageIndriver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BeltScreen app("zillion");
        app.steps("show vision " + std::string(c.key) + " " + std::string(c.page) + "\ntap " + app.rackPath() + "." +
                  std::string(c.clip));
        EXPECT_EQ(app.rackLabel(), c.indriver);
        EXPECT_TRUE(app.noErrors()) << app.trace().str();
    }
}

// The IX buckles and the Bujin buckle activate as they go in; the oneness buckle waits in
// standby on the Vision Driver and activates at once on the Zillion Driver.
TEST(VisionRack, SomeInsertsAreTheActivation)
{
    struct Case {
        const char* screen;
        const char* key;
        const char* page;
        std::vector<std::string> sounds;  // after the insert, the remote set and infinity calls left out
    };
    const std::vector<std::string> zillionActivation = {"sound zillionBuckleActiveSound",
                                                        "sound zillionBuckleLoadSound"};
    const Case cases[] = {
        {"vision", "fanmade8", "boost9", {"sound visionUpgradeSound"}},
        {"zillion", "fanmade12", "boostGold9", zillionActivation},
        {"vision", "bujin", "bujin", {"sound bujinActiveSound", "sound visionUpgradeSound"}},
        {"zillion", "bujin", "bujin", zillionActivation},
        {"vision", "oneness", "oneness", {"standby"}},
        {"zillion", "oneness", "oneness", zillionActivation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.key);
        BeltScreen app(c.screen);
        app.run("settle");
        app.steps("show vision " + std::string(c.key) + " " + std::string(c.page));
        app.clearTrace();
        app.run("tap " + app.rackPath() + "." + std::string(c.page) + "RB");
        app.run("settle");
        std::vector<std::string> started = app.trace().soundsStarted();
        if (c.sounds == std::vector<std::string>{"standby"}) {
            EXPECT_EQ(started, (std::vector<std::string>{"sound " + app.value("visionMember.remoteSetSound"),
                                                         "loop visionUpgradeLoopSound"}));
            continue;
        }
        started.resize(std::min(started.size(), c.sounds.size()));
        EXPECT_EQ(started, c.sounds) << app.trace().str();
        EXPECT_FALSE(app.trace().has("loop")) << "no standby before an activation";
        // Nothing on these buckles answers afterwards: the buckle clip has no insert left.
        app.clearTrace();
        app.run("tap " + app.rackPath() + "." + std::string(c.page) + "RB");
        EXPECT_TRUE(app.trace().soundsStarted().empty()) << app.trace().str();
    }
}

TEST(VisionRack, BujinActivationNeverComesAfterAStop)
{
    BeltScreen app("vision");
    app.steps("show vision bujin\ntap " + app.rackPath() + ".bujinRB");
    app.run("wait 50");
    app.stage().guarded([&] { app.shell().stopAllSounds(); });
    app.run("settle");
    EXPECT_TRUE(app.trace().has("sound bujinActiveSound"));
    EXPECT_FALSE(app.trace().has("sound visionUpgradeSound"));
}

// A tap on a control of a buckle still beside the belt is its insert: the control finds the
// buckle out (the magnum button still animates), then the buckle clip takes the tap. Once in,
// a tap on the buckle away from its controls does nothing.
TEST(VisionRack, ControlOfABuckleStillOutInsertsIt)
{
    BeltScreen app("vision");
    app.steps("show vision magnum");
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".magnumRB.magnumActiveButton");
    TraceView t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"playfrom " + app.rackPath() + ".magnumRB.magnumActiveButton active", "stopall",
                              "goto " + app.rackPath() + " magnumIndriver"}))
        << t.str();
    EXPECT_FALSE(t.has("sound magnumActiveSound"));
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".magnumRB");
    EXPECT_FALSE(app.trace().has("stopall")) << app.trace().str();
    EXPECT_EQ(app.rackLabel(), "magnumIndriver");
}

// An active press plays the page's animations and, on the Vision Driver, the page's active
// sound and then the upgrade call; the Zillion Driver goes straight to its own activation.
TEST(VisionRack, ActivePressAnimatesAndActivatesTheBelt)
{
    struct Case {
        const char* key;
        const char* page;
        const char* control;
        std::vector<std::string> animations;  // trace lines below the buckle clip
        const char* sound;
    };
    const Case cases[] = {
        {"boost", "boost", "boostRB.boostActiveButton", {"playfrom .fireAnimation active", "goto  active"},
         "boostActiveSound"},
        {"boost2", "boost2", "boostTwoRB.activeButton",
         {"playfrom .fireAnimation1 active", "playfrom .fireAnimation4 active", "goto .lever active"},
         "boost2ActiveSound"},
        {"fanmade5", "boostGold3", "boostGold3RB.activeButton", {"playfrom .fireAnimation3 active"},
         "boost3ActiveSound"},
        {"lazer", "lazer", "lazerRB.activeButtonOver", {"playfrom .activeButton active"}, "lazerActiveSound"},
        {"zombieSP", "zombie", "zombieRB.activeZombieButton",
         {"playfrom .activeZombieButton active", "visible .openZombieBuckle true",
          "visible .closeHandZombieBuckle false"},
         "zombieActiveSound"},
        {"monster", "monster", "monsterRB.monsterActiveButton",
         {"playfrom .pressAnimation active", "goto .eyeAnimation active"}, "monsterActiveSound"},
        {"jyamato", "jyamato", "jyamatoRB.jyamatoActiveButton",
         {"playfrom .buttonAnimation active", "playfrom .jyamatoLed active"}, "jyamatoActiveSound"},
        {"gigantMagnum", "gigantMagnum", "gigantMagnumRB.activeButton", {"playfrom .activeButton active"},
         "magnumActiveSound"},
        {"drill", "drill", "drillRB.activeButton", {"playfrom .activeButton active"}, "drillActiveSound"},
        {"jet", "jet", "jetRB.activeButton", {"playfrom .activeButton active"}, "specialActiveSound"},
        {"kuuga", "kuuga", "kuugaRB.activeButton", {"playfrom .activeButton active"}, "legendActiveSound"},
    };
    for (const char* screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen) + " " + c.key);
            BeltScreen app(screen);
            app.steps("show vision " + std::string(c.key) + " " + std::string(c.page));
            std::string clip = std::string(c.control).substr(0, std::string(c.control).find('.'));
            app.run("tap " + app.rackPath() + "." + std::string(clip));
            app.run("settle");
            app.clearTrace();
            app.run("tap " + app.rackPath() + "." + std::string(c.control));
            app.run("settle");
            TraceView t = app.trace();
            const std::string below = app.rackPath() + "." + clip;
            for (std::string line : c.animations) {
                line.replace(line.find(' ') + 1, 0, below);
                EXPECT_TRUE(t.has(line)) << line << "\n" << t.str();
            }
            std::vector<std::string> started = t.soundsStarted();
            if (app.vision()) {
                EXPECT_EQ(started, (std::vector<std::string>{std::string("sound ") + c.sound,
                                                             "sound visionUpgradeSound"}));
            } else {
                // The page sound is not played; the chain ends in the buckle's infinity calls.
                EXPECT_EQ(started, (std::vector<std::string>{
                                       "sound zillionBuckleActiveSound", "sound zillionBuckleLoadSound",
                                       "sound " + app.value("visionMember.infinitySound"),
                                       "sound zillionInfinitySound",
                                       "sound " + app.value("visionMember.infinityHenshinSound")}));
            }
            if (std::string(c.page) == "boost") {
                EXPECT_EQ(app.label(below), "active") << "the buckle stays on its active frame";
            }
            EXPECT_TRUE(app.noErrors()) << t.str();
        }
    }
}

// Taking the buckle out, or transforming out, stops every sound: a Vision activation still
// waiting on the page's active sound never comes.
TEST(VisionRack, RemovingTheBuckleCancelsAPendingActivation)
{
    for (const char* out : {"displayVisionBuckle.removeButton", "displayVisionHenshin.removeButton"}) {
        SCOPED_TRACE(out);
        BeltScreen app("vision");
        app.steps("tap " + app.buckleButton() + ".activeButton\nmenu legend menuItemGotchard");
        app.run("tap " + app.rackPath() + ".gotchardRB");
        app.run("settle");
        app.stage().guarded([&] { app.runner.find("displayVisionHenshin").gotoAndStop("remove"); });
        app.run("tap " + app.rackPath() + ".gotchardRB.activeButton");
        app.run("wait 50");
        app.run(std::string("tap ") + out);
        app.run("settle");
        EXPECT_TRUE(app.trace().has("sound legendActiveSound"));
        EXPECT_FALSE(app.trace().has("sound visionUpgradeSound")) << app.trace().str();
        EXPECT_EQ(app.rackLabel(), "none");
        EXPECT_EQ(app.value("visionMember.name"), "none");
    }
}

// A new pick of the page already in the belt shows a new buckle beside the belt, armed again.
TEST(VisionRack, NewPickOfTheSamePageShowsTheBuckleOutAgain)
{
    BeltScreen app("zillion");
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu main menuItemBoost");
    app.run("tap " + app.rackPath() + ".boostRB");
    app.run("tap " + app.rackPath() + ".boostRB.boostActiveButton");
    app.run("settle");
    app.steps("show vision boost");  // as the menu sends it
    EXPECT_EQ(app.rackLabel(), "boost");
    Clip& fresh = app.runner.find(app.rackPath() + ".boostRB");
    EXPECT_EQ(fresh.currentFrame(), 1) << "a new buckle in its first look";
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".boostRB");
    EXPECT_EQ(app.rackLabel(), "boostIndriver");
    EXPECT_TRUE(app.trace().has("sound zillionReadySound")) << app.trace().str();
    // Wired once: a press activates once.
    app.run("settle");
    app.clearTrace();
    app.run("tap " + app.rackPath() + ".boostRB.boostActiveButton");
    EXPECT_EQ(app.trace().count("sound zillionBuckleActiveSound"), 1u) << app.trace().str();
}

// A pick the catalogue cannot find shows nothing and leaves the buckle button for a new pick.
TEST(VisionRack, BujinPairPickShowsNothing)
{
    BeltScreen app("vision");
    app.steps("tap " + app.buckleButton() + ".activeButton\nmenu super menuItemBujin2");
    EXPECT_EQ(app.rackLabel(), "none");
    EXPECT_EQ(app.label("displayVisionBuckle"), "none");
    EXPECT_EQ(app.value("visionMember.name"), "none");
    EXPECT_EQ(app.label("areaMenuList"), "none");
    EXPECT_TRUE(app.noErrors());
}

}  // namespace
}  // namespace bs::test

// The boost-family pages' buttons: boost and Mark II presses, the Mark III press and summon,
// the IX press with its wing guard, and a whole Mark III to IX run through taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "rack_fixture.h"

namespace bs::test {
namespace {

// The trace names a rack by its full path, such as areaDesireDriver.buckleListLeft, while the tap
// steps use the short rackName().
std::string rackPath(bool left)
{
    return "areaDesireDriver." + RackApp::rackName(left);
}

class BoostApp : public RackApp {
public:
    // Shows the key on its page, taps the buckle in and lets its set sound play out.
    void inserted(bool left, const std::string& key, const std::string& page)
    {
        // Taps the buckle clip itself and none of its buttons, since a summon or press button is
        // what the tests want to tap later on their own terms.
        steps("show " + side(left) + " " + std::string(key) + " " + std::string(page) + "\ntap " +
              RackApp::rackName(left) + "." + std::string(clipOf(page)));
        // Settling matters to callers that compare sounds afterwards: the set sound is over, so it
        // cannot turn up in a later check.
        run("settle");
    }
    // The clip is the page name plus "RB", as in boost3 giving boost3RB; boost2 is the exception
    // and gives boostTwoRB.
    static std::string clipOf(const std::string& page) { return page == "boost2" ? "boostTwoRB" : page + "RB"; }

    // The page must be one of the IX pages, whose clip is a Boost9BuckleFace. The clip is looked
    // up at each call, so a call after a summon reads what the rack shows then.
    Boost9BuckleFace& ix(bool left, const std::string& page)
    {
        return rack(left).atAs<Boost9BuckleFace>(page + "RB");
    }
    // A revolve-on turn: it spreads the wings of an IX buckle in the belt.
    void openWings() { run("tap revolveOn\nsettle"); }
};

// A press on each boost-family page goes to the belt's tap-counting press: alone it plays the
// slot's active call and then the henshin; a quick second press plays the page's second active
// sound instead.
struct PressCase {
    // The slot's name, which may differ from the page that shows it: fanmade3 stands on boostX3
    // and boost9sp on boost9.
    const char* key;
    const char* page;
    const char* button;
    // "@" marks where the buckle clip's full path goes, so one row serves both racks.
    std::vector<std::string> animations;  // relative to the buckle clip, each played or sent
    // The expected sound of the quick second press. It belongs to the key and not the page: boost9
    // and boost9sp share a page but name different sounds.
    const char* second;
};

TEST(RackBoost, PressesReachTheBeltWithTheirSecondActiveSound)
{
    const PressCase cases[] = {
        {"boost",
         "boost",
         "boostActiveButton",
         {"playfrom @.fireAnimation active", "goto @ active"},
         "boostActive2Sound"},
        {"boost2",
         "boost2",
         "activeButton",
         {"goto @.lever active", "playfrom @.fireAnimation1 active", "playfrom @.fireAnimation4 active"},
         "boostActive2Sound"},
        {"boost3",
         "boost3",
         "activeButton",
         {"playfrom @.fireAnimation1 active", "playfrom @.fireAnimation2 active", "playfrom @.fireAnimation3 active"},
         "boostActive2Sound"},
        {"fanmade3", "boostX3", "activeButton", {"playfrom @.fireAnimation3 active"}, "boostActive2Sound"},
        {"boostGold3", "boostGold3", "activeButton", {"playfrom @.fireAnimation1 active"}, "boostActive2Sound"},
        {"boost9",
         "boost9",
         "activeButton",
         {"playfrom @.wing.fireAnimation1 active", "playfrom @.wing.fireAnimation6 active",
          "playfrom @.activeButton active"},
         "boost9Active2Sound"},
        {"boost9sp", "boost9", "activeButton", {"playfrom @.wing.fireAnimation1 active"}, "boost9SPActive2Sound"},
        {"boostX9", "boostX9", "activeButton", {"playfrom @.wing.fireAnimation2 active"}, "boostX9Active2Sound"},
        {"boostGold9",
         "boostGold9",
         "activeButton",
         {"playfrom @.wing.fireAnimation5 active"},
         "doomtorviActive2Sound"},
    };
    // Runs the nine rows on both racks, so a button wired to one side alone would show up.
    for (bool left : {true, false}) {
        for (const PressCase& c : cases) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key);
            BoostApp app;
            const std::string page = c.page;
            const std::string clip = BoostApp::clipOf(page);
            app.inserted(left, c.key, page);
            // The IX pages are the ones with a 9 in their name: boost9, boostX9 and boostGold9.
            // Their button does nothing while the wings are shut, so without this turn the presses
            // below would go unheard.
            if (page.find('9') != std::string::npos)
                app.openWings();
            // Takes both names from the slot as the insert left it, so the table needs to list
            // just the second active sound.
            const std::string active(app.slot(left).activeSound.name());
            const std::string henshin(app.slot(left).henshinSound.name());

            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + "." + std::string(clip + "." + c.button));
            // Short enough that the first active call is still sounding when the second press
            // comes, which makes the belt take the two as a quick pair.
            app.run("wait 50");
            app.run("tap " + RackApp::rackName(left) + "." + std::string(clip + "." + c.button));
            app.run("settle");
            auto t = app.trace();
            // Taken by value because the text is changed below. On the left rack "goto @.lever
            // active" for boost2 becomes "goto areaDesireDriver.buckleListLeft.boostTwoRB.lever
            // active". A row must contain an "@": without one, find() returns npos and replace()
            // throws.
            for (std::string sign : c.animations) {
                sign.replace(sign.find('@'), 1, rackPath(left) + "." + clip);
                EXPECT_TRUE(t.has(sign)) << sign << "\n" << t.str();
            }
            // The belt stops every sound at each press, so the first call is cut.
            EXPECT_TRUE(t.hasInOrder(
                {"stopall", "sound " + active, "stopall", "sound " + std::string(c.second), "sound " + henshin}))
                << t.str();
            // An "end" entry would mean the first call had played out, so its absence confirms
            // that the second press cut it.
            EXPECT_FALSE(t.has("end " + active)) << t.str();
            EXPECT_TRUE(app.shell().desireMember.isHenshin);
            // The cast to a reference throws std::bad_cast if the belt is of another type. Once
            // the run has settled the counter has to be at 0, so these two presses add nothing to
            // a later one.
            EXPECT_EQ(dynamic_cast<DesireDriverArea&>(app.belt()).numberBoostTime, 0);
            EXPECT_TRUE(app.noErrors()) << t.str();
        }
    }
}

// Before the buckle is in, the first tap on any of its buttons inserts it and presses nothing.
TEST(RackBoost, ButtonsBeforeTheInsertOnlyInsert)
{
    struct Case {
        const char* key;
        const char* page;
        const char* button;
    };
    // The rows take different pages and include a summon button, since the first tap has to act as
    // an insert whichever button it lands on.
    for (const Case& c : {Case{"boost2", "boost2", "activeButton"}, Case{"fanmade9", "boostX3", "activeButton"},
                          Case{"fanmade11", "boostGold3", "summon"}, Case{"boostX9", "boostX9", "activeButton"}}) {
        SCOPED_TRACE(c.key);
        BoostApp app;
        const std::string clip = BoostApp::clipOf(c.page);
        app.steps("show right " + std::string(c.key) + " " + std::string(c.page));
        app.clearTrace();
        app.run("tap buckleListRight." + std::string(clip + "." + c.button));
        app.run("settle");
        auto t = app.trace();
        EXPECT_EQ(app.label(false), std::string(c.page) + "Indriver");
        const BuckleSlot& s = app.slot(false);
        // A slot may have no loop of its own; the belt's loopDesireSound is then the one expected
        // after the set sound.
        const std::string loop(s.loopSoundBuckle ? s.loopSoundBuckle.name() : "loopDesireSound");
        // The whole list is compared, so an active call or a summon call slipping in beside the
        // insert would fail.
        EXPECT_EQ(t.soundsStarted(),
                  (std::vector<std::string>{"sound " + std::string(s.setSound.name()), "loop " + loop}))
            << t.str();
        // The dot after the clip limits the check to the buckle's children: no fire or button
        // animation may play.
        EXPECT_FALSE(t.has("playfrom " + rackPath(false) + "." + clip + ".")) << t.str();
        // For the summon row this also shows that nothing was summoned, because a summon from the
        // right rack would turn the menu's side to the left.
        EXPECT_FALSE(app.shell().desireMember.isLeftMenu);
    }
}

TEST(RackBoost, AnIXButtonDoesNothingUntilItsWingsAreOpen)
{
    // Both keys stand on the boost9 page, so the wing guard is checked for two different slot
    // names behind one button.
    for (const char* key : {"boost9", "fanmade8"}) {
        SCOPED_TRACE(key);
        BoostApp app;
        app.inserted(true, key, "boost9");
        // The loop must be running first; otherwise the later check that nothing was stopped would
        // prove nothing.
        ASSERT_TRUE(app.trace().has("loop boost9LoopSound"));
        app.clearTrace();
        app.run("tap buckleListLeft.boost9RB.activeButton");
        app.run("settle");
        auto t = app.trace();
        EXPECT_FALSE(t.has("playfrom")) << t.str();
        EXPECT_FALSE(t.has("sound")) << t.str();
        EXPECT_FALSE(t.has("stop")) << "the standby loop plays on\n" << t.str();
        EXPECT_FALSE(app.shell().desireMember.isHenshin);

        // The same button is tapped again after the turn, so the open wings are what separates a
        // dead press from a working one.
        app.openWings();
        app.clearTrace();
        app.run("tap buckleListLeft.boost9RB.activeButton");
        app.run("settle");
        EXPECT_TRUE(app.trace().has("sound boost9ActiveSound")) << app.trace().str();
        EXPECT_TRUE(app.trace().has("sound boost9HenshinSound")) << app.trace().str();
    }
}

TEST(RackBoost, TheIXSpecialControlKeepsItsTapToItself)
{
    BoostApp app;
    app.inserted(false, "boost9sp", "boost9");
    app.openWings();
    app.clearTrace();
    // The control is a child of the rack and not of the boost9RB clip, hence the shorter path.
    app.run("tap buckleListRight.activeSpecial\nsettle");
    auto t = app.trace();
    // The bell is the whole list: had the tap also reached the buckle's press, the active and
    // henshin sounds would follow it.
    EXPECT_EQ(t.soundsStarted(), (std::vector<std::string>{"sound boost9SPBellSound"})) << t.str();
    EXPECT_FALSE(t.has("playfrom " + rackPath(false) + ".boost9RB.wing")) << t.str();
}

// The IX press fires the Mark III on the other rack, whichever Mark III page that rack shows.
TEST(RackBoost, AnIXPressFiresThePartnerMarkIIIOnTheOtherRack)
{
    struct Case {
        const char* otherKey;
        const char* otherPage;  // "" for an empty rack
        bool fires;
    };
    // Covers the three Mark III pages, a page outside the boost family and an empty rack, where
    // the IX must press without finding a partner.
    const Case cases[] = {{"boost3", "boost3", true},
                          {"fanmade4", "boostX3", true},
                          {"boostGold3", "boostGold3", true},
                          {"kuuga", "kuuga", false},
                          {"", "", false}};
    for (bool left : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(left ? "left IX beside " : "right IX beside ") + c.otherKey);
            BoostApp app;
            app.inserted(left, "boostX9", "boostX9");
            app.openWings();
            // Stays empty when the other rack is empty; it is read further down just for rows that
            // fire, and those have a clip.
            std::string otherClip;
            if (*c.otherKey) {
                // The Mark III stands beside the belt, not in: it fires all the same.
                app.steps("show " + side(!left) + " " + std::string(c.otherKey) + " " + std::string(c.otherPage));
                otherClip = BoostApp::clipOf(c.otherPage);
            }
            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + ".boostX9RB.activeButton");
            // Taken without settling first, so the animations of both racks must start as part of
            // the tap itself.
            auto t = app.trace();
            const std::string ixClip = rackPath(left) + ".boostX9RB";
            EXPECT_TRUE(t.hasInOrder({"playfrom " + ixClip + ".wing.fireAnimation1 active",
                                      "playfrom " + ixClip + ".wing.fireAnimation6 active",
                                      "playfrom " + ixClip + ".activeButton active"}))
                << t.str();
            if (c.fires) {
                for (const char* fire : {"fireAnimation5", "fireAnimation6", "fireAnimation7"})
                    EXPECT_TRUE(t.has("playfrom " + rackPath(!left) + "." + otherClip + "." + fire + " active"))
                        << fire << "\n"
                        << t.str();
            }
            // Checks both directions. For the kuuga and the empty row it demands that nothing at
            // all plays on the other rack, which the branch above does not look at.
            EXPECT_EQ(t.has("playfrom " + rackPath(!left)), c.fires) << t.str();
        }
    }
}

TEST(RackBoost, TheMarkIIIFiresEvenWhenTheBeltRefusesThePressBesideItsIX)
{
    BoostApp app;
    app.inserted(true, "boost3", "boost3");
    // Summons the boost9 into the right slot. The next tap puts it into the belt, and since no
    // turn follows, its wings stay shut.
    app.run("tap buckleListLeft.boost3RB.summon");
    app.run("tap buckleListRight.boost9RB");
    app.run("settle");
    app.clearTrace();
    app.run("tap buckleListLeft.boost3RB.activeButton");
    app.run("settle");
    auto t = app.trace();
    // The fire comes from the buckle and does not wait for the belt's answer, so it shows even
    // though the press leads to nothing.
    EXPECT_TRUE(t.has("playfrom " + rackPath(true) + ".boost3RB.fireAnimation1 active")) << t.str();
    // Silence together with the missing stopall is the sign of a refused press, as an accepted one
    // begins by stopping every sound.
    EXPECT_FALSE(t.has("sound")) << t.str();
    EXPECT_FALSE(t.has("stopall")) << t.str();
}

// The summon: every sound stops, the IX goes into the other slot beside the belt, the other
// rack shows its page afresh, the belt is untransformed, and the menu's side is the other one.
struct SummonCase {
    const char* page;
    const char* key;
    // The name written into the other slot. It is separate from ixPage because boost9sp shows on
    // the boost9 page.
    const char* ix;  // "" for no summon
    const char* ixPage;
    // The sound that announces the summoned IX; it goes with the IX and not with the Mark III, so
    // both boostGold9 and its fanmade callers use doomtorviSound.
    const char* ixCall;
};

TEST(RackBoost, TheMarkIIISummonPutsItsIXIntoTheOtherSlot)
{
    // The key picks the IX, not the page: on boostX3 the key fanmade3 brings boost9, fanmade4
    // brings boostGold9 and boostX3 itself brings boostX9. The key fanmade7 brings none.
    const SummonCase cases[] = {
        {"boost3", "boost3", "boost9", "boost9", "boost9Sound"},
        {"boost3", "boost3sp", "boost9sp", "boost9", "boost9SPSound"},
        {"boost3", "fanmade1", "boostX9", "boostX9", "boostX9Sound"},
        {"boost3", "fanmade2", "boostGold9", "boostGold9", "doomtorviSound"},
        {"boost3", "fanmade7", "", "", ""},
        {"boostX3", "boostX3", "boostX9", "boostX9", "boostX9Sound"},
        {"boostX3", "fanmade3", "boost9", "boost9", "boost9Sound"},
        {"boostX3", "fanmade4", "boostGold9", "boostGold9", "doomtorviSound"},
        {"boostX3", "fanmade9", "boostX9", "boostX9", "boostX9Sound"},
        {"boostGold3", "boostGold3", "boostGold9", "boostGold9", "doomtorviSound"},
        {"boostGold3", "fanmade5", "boost9", "boost9", "boost9Sound"},
        {"boostGold3", "fanmade6", "boostX9", "boostX9", "boostX9Sound"},
        {"boostGold3", "fanmade11", "boostGold9", "boostGold9", "doomtorviSound"},
    };
    for (bool left : {true, false}) {
        for (const SummonCase& c : cases) {
            SCOPED_TRACE(std::string(left ? "left " : "right ") + c.key);
            BoostApp app;
            // The other slot's magnum is in the belt and the belt has transformed.
            app.inserted(!left, "magnum", "magnum");
            app.inserted(left, c.key, c.page);
            // The flags are set by hand so that the summon has something to clear, without going
            // through a transformation first.
            app.shell().desireMember.isHenshin = true;
            app.shell().desireMember.isBoostTime = true;
            // Starts on the side of the Mark III, so the flip to the other side can be seen in
            // both passes of the outer loop.
            app.shell().desireMember.isLeftMenu = left;
            app.clearTrace();
            app.run("tap " + RackApp::rackName(left) + "." + std::string(c.page) + "RB.summon");
            // A short wait in place of a settle: the checks need the new page and the start of the
            // call, not the loop that comes after it.
            app.run("wait 10");
            auto t = app.trace();
            const DesireMember& m = app.shell().desireMember;
            EXPECT_TRUE(t.hasInOrder({"stopall", "playfrom " + rackPath(left) + "." + c.page + "RB.summon active"}))
                << t.str();
            // Stands before the split below because the side flips for fanmade7 as well, although
            // that key summons nothing.
            EXPECT_EQ(m.isLeftMenu, !left);
            EXPECT_TRUE(app.slot(left).indriver) << "the Mark III stays in";
            EXPECT_EQ(app.label(left), std::string(c.page) + "Indriver");
            // Without an IX the other slot keeps its magnum in the belt and no sound starts. The
            // remaining checks describe a summoned IX, so the row ends here.
            if (!*c.ix) {
                EXPECT_EQ(app.slot(!left).name, "magnum");
                EXPECT_EQ(app.label(!left), "magnumIndriver");
                EXPECT_FALSE(t.has("sound")) << t.str();
                continue;
            }
            EXPECT_FALSE(m.isHenshin);
            EXPECT_FALSE(m.isBoostTime);
            EXPECT_EQ(app.slot(!left).name, c.ix);
            // The magnum it replaces was in the belt, so the flag has to be reset along with the
            // name.
            EXPECT_FALSE(app.slot(!left).indriver);
            EXPECT_EQ(app.label(!left), c.ixPage);
            // Going through "none" first makes the rack show its page anew even if it already
            // stood on that same page, which is the case in a second summon.
            EXPECT_TRUE(t.hasInOrder({"goto " + rackPath(!left) + " none", "goto " + rackPath(!left) + " " + c.ixPage}))
                << t.str();
            EXPECT_TRUE(t.has("sound " + std::string(c.ixCall))) << t.str();
            // The magnum is replaced without the sound of a buckle being taken out.
            EXPECT_FALSE(t.has("sound buckleOutSound")) << t.str();
            EXPECT_FALSE(app.ix(!left, c.ixPage).isOpenBoost9());
            EXPECT_TRUE(app.noErrors()) << t.str();
        }
    }
}

TEST(RackBoost, ASecondSummonShowsAFreshIXWithItsWingsShut)
{
    BoostApp app;
    // The Mark III stands on the right here, so its IX goes to the left slot, the one read by
    // slot(true).
    app.inserted(false, "boostGold3", "boostGold3");
    app.run("tap buckleListRight.boostGold3RB.summon");
    app.run("tap buckleListLeft.boostGold9RB");
    app.run("settle");
    app.openWings();
    // The premise of the test: the IX is in the belt, and the turn has opened its wings, before
    // the second summon has to undo both.
    ASSERT_TRUE(app.slot(true).indriver);
    app.clearTrace();
    app.run("tap buckleListRight.boostGold3RB.summon");
    app.run("settle");
    auto t = app.trace();
    // The loop named here is the one for an IX still beside the belt, so the buckle is back at its
    // start in sound as well.
    EXPECT_TRUE(t.hasInOrder({"stopall", "sound doomtorviSound", "loop doomtorviLoopBeforeSetSound"})) << t.str();
    EXPECT_FALSE(app.slot(true).indriver);
    EXPECT_FALSE(app.ix(true, "boostGold9").isOpenBoost9());
    // Shown again beside the belt, the IX goes back in on its next tap.
    app.run("tap buckleListLeft.boostGold9RB");
    // Read straight after the tap without settling, so the slot must count as in from the tap on
    // and not from the end of the set sound.
    EXPECT_TRUE(app.slot(true).indriver);
}

TEST(RackBoost, TheBoostLedTurnsRedOncePressedOnATransformedBelt)
{
    BoostApp app;
    app.inserted(true, "boost", "boost");
    // One reference is kept across both presses, so the two colour checks look at the same clip.
    Clip& led = app.rack(true).at({"boostRB", "led"});
    app.run("tap buckleListLeft.boostRB.boostActiveButton\nsettle");
    EXPECT_EQ(led.frameLabel(), "green") << "the press that transforms finds the belt untransformed";
    // The second press needs a transformed belt to turn the led red, so going on without one would
    // give a misleading failure.
    ASSERT_TRUE(app.shell().desireMember.isHenshin);
    app.run("tap buckleListLeft.boostRB.boostActiveButton");
    EXPECT_EQ(led.frameLabel(), "red");
    EXPECT_EQ(app.rack(true).at("boostRB").frameLabel(), "active");
}

// Through taps only: pick the Mark III from the menu, tap it in, summon its IX, tap the IX in,
// open its wings, transform with it, start Boost Time and finish.
TEST(RackBoost, FromTheMarkIIIPickToTheIXFinish)
{
    BoostApp app;
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBoost3\nsettle");
    // An ASSERT, as are the insert checks below: if a stage of this long run fails, the later taps
    // have nothing to work on.
    ASSERT_EQ(app.label(true), "boost3");
    app.run("tap buckleListLeft.boost3RB\nsettle");
    ASSERT_TRUE(app.slot(true).indriver);

    app.clearTrace();
    app.run("tap buckleListLeft.boost3RB.summon\nsettle");
    EXPECT_EQ(app.slot(false).name, "boost9");
    EXPECT_EQ(app.label(false), "boost9");
    // The summon moved the menu's side to the right, where the IX now stands.
    EXPECT_FALSE(app.shell().desireMember.isLeftMenu);
    EXPECT_TRUE(app.trace().hasInOrder({"stopall", "sound boost9Sound", "loop boost9LoopBeforeSetSound"}));

    app.run("tap buckleListRight.boost9RB\nsettle");
    ASSERT_TRUE(app.slot(false).indriver);
    app.clearTrace();
    // The IX is in the belt but no turn has happened yet, so this press has to pass unheard and
    // leave the belt untransformed.
    app.run("tap buckleListRight.boost9RB.activeButton\nsettle");
    EXPECT_FALSE(app.trace().has("sound")) << "wings shut\n" << app.trace().str();

    app.openWings();
    app.clearTrace();
    app.run("tap buckleListRight.boost9RB.activeButton\nsettle");
    auto henshin = app.trace();
    // An IX transforms alone: no dual-on beside the Mark III.
    EXPECT_EQ(henshin.soundsStarted(),
              (std::vector<std::string>{"sound boost9ActiveSound", "sound boost9HenshinSound"}))
        << henshin.str();
    // The Mark III on the left joins in the animation although the sound list above holds nothing
    // of its own.
    EXPECT_TRUE(henshin.has("playfrom " + rackPath(true) + ".boost3RB.fireAnimation5 active"));
    EXPECT_TRUE(app.shell().desireMember.isHenshin);

    app.clearTrace();
    // Two presses 50 apart on the transformed belt start Boost Time; the same quick pair on an
    // untransformed belt would lead to the henshin instead.
    app.run("tap buckleListRight.boost9RB.activeButton\nwait 50\ntap buckleListRight.boost9RB.activeButton\nsettle");
    EXPECT_TRUE(app.trace().hasInOrder(
        {"sound boost9Active2Sound", "sound boost9DynamicBoostTimeSound", "loop boost9DynamicBoostTimeLoopSound"}))
        << app.trace().str();
    EXPECT_TRUE(app.shell().desireMember.isBoostTime);

    app.clearTrace();
    // During Boost Time one press is enough to finish: the active call is followed by the victory
    // sound, and no third sound may start.
    app.run("tap buckleListRight.boost9RB.activeButton\nsettle");
    EXPECT_EQ(app.trace().soundsStarted(),
              (std::vector<std::string>{"sound boost9ActiveSound", "sound boost9VictorySound"}))
        << app.trace().str();
    // The finish must end Boost Time by itself, without another tap.
    EXPECT_FALSE(app.shell().desireMember.isBoostTime);
    EXPECT_TRUE(app.noErrors()) << app.trace().str();
}

}  // namespace
}  // namespace bs::test

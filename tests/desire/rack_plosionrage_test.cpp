#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desire/buckle_faces.h"
#include "harness.h"

namespace bs::test {
namespace {

struct Side {
    const char* selector;
    const char* rack;
    const char* otherRack;
    bool left;
};

const Side kSides[] = {
    {"selectBuckleLeft", "buckleListLeft", "buckleListRight", true},
    {"selectBuckleRight", "buckleListRight", "buckleListLeft", false},
};

// The Desire screen driven by runner commands: Plosion Rage picked from one selector.
class PlosionApp : public Harness {
public:
    explicit PlosionApp(const Side& side) : m_side(side)
    {
        run("wait 3000\ntap playButton");
        run(std::string("tap ") + side.selector + "\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemPlosionrage");
    }
    std::string rack() const { return m_side.rack; }
    std::string facePath() const { return "areaDesireDriver." + rack() + ".plosionrageSuperRB"; }
    Clip& rackClip(const char* name) { return shell().at("areaDesireDriver").at(name); }
    PlosionRageSuperFace& face() { return dynamic_cast<PlosionRageSuperFace&>(runner.find(facePath())); }
    void pressButton(const char* button) { run("tap " + rack() + "." + button); }
    std::size_t armOpenings() const
    {
        return trace().count("playfrom " + facePath() + ".armLeft active") +
               trace().count("playfrom " + facePath() + ".armRight active") +
               trace().count("playfrom " + facePath() + ".buffaSymbol active");
    }

private:
    Side m_side;
};

// From the pick to the finish: one rack shows the two halves, either half puts the buckle
// into both slots, the first press on the face opens its arms and transforms through the
// belt, and the next press is the belt's finish with both slots in.
TEST(RackPlosionRage, PickInsertHenshinAndFinishFromEitherSide)
{
    for (const Side& side : kSides) {
        for (const char* half : {"plosionrageLeftRB", "plosionrageRightRB"}) {
            SCOPED_TRACE(std::string(side.selector) + ", tapping " + half);
            PlosionApp app(side);
            EXPECT_EQ(app.rackClip(side.rack).frameLabel(), "plosionrage");
            EXPECT_EQ(app.rackClip(side.otherRack).frameLabel(), "none");
            EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "plosionrage");
            EXPECT_EQ(app.value("desireMember.buckleRight.name"), "plosionrage");

            app.run("tap " + app.rack() + "." + half + "\nsettle");
            EXPECT_EQ(app.rackClip(side.rack).frameLabel(), "plosionrageIndriver");
            EXPECT_EQ(app.value("desireMember.buckleLeft.indriver"), "true");
            EXPECT_EQ(app.value("desireMember.buckleRight.indriver"), "true");
            EXPECT_EQ(app.shell().at("selectBuckleLeft").frameLabel(), "active");
            EXPECT_EQ(app.shell().at("selectBuckleRight").frameLabel(), "active");
            EXPECT_EQ(app.shell().at("revolveOn").frameLabel(), "none");
            EXPECT_FALSE(app.face().isActiveBuckle());

            app.clearTrace();
            app.pressButton("buttonLeftOver");
            auto t = app.trace();
            EXPECT_TRUE(t.hasInOrder({"playfrom " + app.facePath() + ".buckleLeft.activeButton active",
                                      "playfrom " + app.facePath() + ".armLeft active",
                                      "playfrom " + app.facePath() + ".armRight active",
                                      "playfrom " + app.facePath() + ".buffaSymbol active", "stopall",
                                      "sound plosionrageActiveSound"}))
                << t.str();
            EXPECT_TRUE(app.face().isActiveBuckle());
            EXPECT_EQ(app.value("desireMember.isHenshin"), "false");
            app.run("settle");
            EXPECT_EQ(app.trace().soundsStarted(),
                      (std::vector<std::string>{"sound plosionrageActiveSound", "sound plosionrageHenshinSound"}));
            EXPECT_EQ(app.value("desireMember.isHenshin"), "true");

            // The second press opens nothing and goes to the belt again: the pair's finish.
            app.clearTrace();
            app.pressButton("buttonRightOver");
            app.run("settle");
            t = app.trace();
            EXPECT_TRUE(t.has("playfrom " + app.facePath() + ".buckleRight.activeButton active")) << t.str();
            EXPECT_EQ(app.armOpenings(), 0u);
            EXPECT_EQ(t.soundsStarted(),
                      (std::vector<std::string>{"sound plosionrageActiveSound", "sound specialHyperSound",
                                                "sound specialHyperSound", "sound victorySound",
                                                "sound victoryFinishSound"}))
                << t.str();
            EXPECT_FALSE(t.has("error")) << t.str();
        }
    }
}

// The face's buttons are bound once per insert: one press, one answer, whichever button.
TEST(RackPlosionRage, EachFaceButtonPressesOnce)
{
    for (const char* button : {"buttonLeftOver", "buttonRightOver"}) {
        SCOPED_TRACE(button);
        PlosionApp app(kSides[0]);
        app.run("tap buckleListLeft.plosionrageLeftRB\nsettle");
        app.clearTrace();
        app.pressButton(button);
        EXPECT_EQ(app.trace().count("sound plosionrageActiveSound"), 1u) << app.trace().str();
        EXPECT_EQ(app.trace().count("stopall"), 1u);
        EXPECT_EQ(app.armOpenings(), 3u);
    }
}

// A selector tap takes the paired buckle out of both slots; picked again, the face is shown
// anew with its arms closed, and its first press opens them again.
TEST(RackPlosionRage, AFreshShowingOpensTheArmsAgain)
{
    PlosionApp app(kSides[0]);
    app.run("tap buckleListLeft.plosionrageLeftRB\nsettle");
    app.pressButton("buttonLeftOver");
    app.run("settle\ntap selectBuckleRight");
    EXPECT_EQ(app.value("desireMember.buckleLeft.name"), "none");
    EXPECT_EQ(app.value("desireMember.buckleRight.name"), "none");
    app.run("tap selectBuckleLeft\ntap areaMenuList.menuItemPlosionrage\ntap buckleListLeft.plosionrageRightRB\nsettle");
    EXPECT_FALSE(app.face().isActiveBuckle());
    app.clearTrace();
    app.pressButton("buttonRightOver");
    EXPECT_EQ(app.armOpenings(), 3u);
    // The pick cleared the transformed flag, so this press transforms again.
    EXPECT_TRUE(app.trace().has("sound plosionrageActiveSound"));
    app.run("settle");
    EXPECT_TRUE(app.trace().has("sound plosionrageHenshinSound"));
}

// Pushed in, the joined face covers the belt's core socket: a finger on the face between its
// parts reaches nothing beneath it, while its buttons still press. With the buckle out, the
// same spot opens the entry form again.
TEST(RackPlosionRage, TheJoinedFaceKeepsFingersFromTheCoreSocketBeneath)
{
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.selector);
        PlosionApp app(side);
        app.run("tap " + app.rack() + ".plosionrageLeftRB\nsettle");
        for (const char* spot : {"click 640 330", "click 640 380", "click 640 470"}) {
            app.clearTrace();
            app.run(spot);
            app.run("settle");
            const TraceView t = app.trace();
            EXPECT_TRUE(t.soundsStarted().empty()) << spot << "\n" << t.str();
            for (const char* kind : {"stop", "goto areaDesireDriver", "goto areaForm", "playfrom"})
                EXPECT_FALSE(t.has(kind)) << spot << "\n" << t.str();
            EXPECT_EQ(app.value("desireMember.entryFormShow"), "false") << spot;
            EXPECT_EQ(app.rackClip("idCoreAll").frameLabel(), "none") << spot;
        }
        app.clearTrace();
        app.runAt("click @" + app.facePath() + ".buttonRightOver");
        EXPECT_TRUE(app.trace().has("sound plosionrageActiveSound")) << app.trace().str();
        app.run("settle\ntap " + std::string(side.selector) + "\nsettle");
        ASSERT_EQ(app.rackClip(side.rack).frameLabel(), "none");
        app.clearTrace();
        app.run("click 640 330");
        EXPECT_TRUE(app.trace().has("sound entrySound")) << app.trace().str();
        EXPECT_EQ(app.value("desireMember.entryFormShow"), "true");
    }
}

// A face whose slot record was emptied behind the rack's back presses nothing.
TEST(RackPlosionRage, TheFaceIsDeadOnceItsSlotIsOut)
{
    PlosionApp app(kSides[1]);
    app.run("tap buckleListRight.plosionrageLeftRB\nsettle");
    app.shell().clearBuckleDataRight();
    app.clearTrace();
    app.pressButton("buttonLeftOver");
    EXPECT_FALSE(app.trace().has("playfrom")) << app.trace().str();
    EXPECT_FALSE(app.trace().has("stopall"));
    EXPECT_FALSE(app.face().isActiveBuckle());
}

}  // namespace
}  // namespace bs::test

#include <algorithm>
#include <functional>
#include <string>

#include "stage_picture.h"

namespace bs::test {
namespace {

SDL_Rect inset(const SDL_Rect& r, double share)
{
    const int dx = int(r.w * share), dy = int(r.h * share);
    return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

// The share of a clip's middle (its box less `margin` of each side) whose pixels pass `passes`.
double shareOfMiddle(Harness& app, const std::string& path, double margin,
                     const std::function<bool(const Rgb&)>& passes)
{
    SurfacePtr shot = pictureOf(app);
    if (!shot)
        return 0.0;
    const SDL_Rect box = inset(stageRect(app, path), margin);
    int passed = 0;
    forEachPixel(box, [&](int x, int y) { passed += passes(at(*shot, x, y)); });
    return static_cast<double>(passed) / (box.w * box.h);
}

bool bright(const Rgb& c) { return std::min({c.r, c.g, c.b}) > 110; }
bool nearWhite(const Rgb& c) { return std::min({c.r, c.g, c.b}) > 200; }
bool reddish(const Rgb& c) { return c.r > c.g + 60 && c.r > c.b + 60; }
bool greenish(const Rgb& c) { return c.g > c.r + 40 && c.g > c.b + 20; }
bool golden(const Rgb& c) { return c.r > c.b + 80 && c.g > c.b + 40; }
bool bluish(const Rgb& c) { return c.b > c.r + 50 && c.b > c.g + 20; }

const std::string kDesire = "wait 3000\ntap playButton\n";
const std::string kPoweredBuilder = kDesire +
                                    "tap selectBuckleLeft\ntap areaMenuList.menuSelectUpgrade\n"
                                    "tap areaMenuList.menuItemPoweredbuilder\ntap buckleListLeft.poweredBuilderRB\nsettle\n";
// The magnum fever item, pushed in and its button pressed: the reel stops on the magnum.
const std::string kFeverMagnum = kDesire +
                                 "tap selectBuckleLeft\ntap areaMenuList.menuSelectUpgrade\n"
                                 "tap areaMenuList.menuItemFeverslotMagnum\ntap buckleListLeft.feverslotRB\nsettle\n"
                                 "tap buckleListLeft.feverslotActiveButton\nsettle\n";
// A Mark III in the left slot with its IX summoned beside it, both in, the belt turned once:
// the Mark III's mask is open.
const std::string kMaskOpen = kDesire +
                              "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBoost3\n"
                              "tap buckleListLeft.boost3RB\nsettle\ntap buckleListLeft.summon\nsettle\n"
                              "tap buckleListRight.boost9RB\nsettle\ntap revolveOn\nwait 2000\nsettle\n";

// What a face's part shows is drawn, not written: the empty item window is dark glass, an item
// shows in its own colour, a reel face in its buckle's colour, the opened mask the IX crest's
// light outline. Each part's middle is measured, where a word would have been printed.
TEST(RackLooks, EachPartShowsItsStateAsAPicture)
{
    const struct {
        const char* what;
        std::string script;
        const char* path;
        bool (*passes)(const Rgb&);
        double least, most;  // bounds of the share of the middle that passes
    } cases[] = {
        {"the empty item window shows no words", kPoweredBuilder, "buckleListLeft.areaGigantItem", bright, 0.0, 0.02},
        {"the sword shows in red", kPoweredBuilder + "tap buckleListLeft.gigantSelectItem1\n"
                                                     "tap areaMenuList.menuItemGigantSword\nsettle\n",
         "buckleListLeft.areaGigantItem", reddish, 0.3, 1.0},
        {"the dueler shows in green", kPoweredBuilder + "tap buckleListLeft.gigantSelectItem1\n"
                                                          "tap areaMenuList.menuItemGigantDueler\nsettle\n",
         "buckleListLeft.areaGigantItem", greenish, 0.3, 1.0},
        {"the golden reel face is gold", kFeverMagnum.substr(0, kFeverMagnum.find("settle")),
         "buckleListLeft.selectedAnimation", golden, 0.2, 1.0},
        {"the magnum reel face is the magnum's blue", kFeverMagnum, "buckleListLeft.selectedAnimation", bluish, 0.2,
         1.0},
        {"the opened mask shows the crest", kMaskOpen, "buckleListLeft.boost3RB.faceOverlay.boost9", nearWhite, 0.02,
         1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness app;
        app.run(c.script);
        const double share = shareOfMiddle(app, c.path, 0.15, c.passes);
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }
int middleX(const SDL_Rect& r) { return r.x + r.w / 2; }

// Parts keep clear of what a user reads or sees round them: the Powered Builder's lever off its
// name band, the IX wings' crest off the body's corner screws, and Plosion Rage, pushed in from
// either side, one face centred on the belt with a half over each slot, either side of the belt's
// lights.
TEST(RackLooks, PartsKeepClearOfNamesScrewsAndTheBeltsMiddle)
{
    {
        Harness app;
        app.run(kPoweredBuilder);
        const SDL_Rect face = stageRect(app, "buckleListLeft.poweredBuilderRB");
        // The name band a body prints its name on (the buckle art's middle band).
        const SDL_Rect band{face.x + 18, face.y + int(face.h * 0.4), face.w - 36, int(face.h * 0.19)};
        EXPECT_FALSE(meet(stageRect(app, "buckleListLeft.leverButton"), band));
    }
    {
        Harness app;
        app.run(kMaskOpen);
        const SDL_Rect face = stageRect(app, "buckleListRight.boost9RB");
        const SDL_Rect crest = stageRect(app, "buckleListRight.boostActiveSpecial");
        const int screw = 24;  // the corner a screw head takes, from the body's edges
        for (int cx : {face.x, face.x + face.w - screw})
            for (int cy : {face.y, face.y + face.h - screw})
                EXPECT_FALSE(meet(crest, SDL_Rect{cx, cy, screw, screw})) << cx << "," << cy;
    }
    for (bool left : {true, false}) {
        SCOPED_TRACE(side(left));
        const std::string rack = left ? "buckleListLeft" : "buckleListRight";
        Harness app;
        app.run(kDesire + (left ? "tap selectBuckleLeft\n" : "tap selectBuckleRight\n") +
                "tap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemPlosionrage\ntap " + rack +
                ".plosionrageLeftRB\nsettle\n");
        const std::string face = rack + ".plosionrageSuperRB";
        const SDL_Rect belt = stageRect(app, "areaDesireDriver");
        EXPECT_NEAR(middleX(stageRect(app, face)), middleX(belt), 1);
        const SDL_Rect halfLeft = stageRect(app, face + ".buckleLeft"), halfRight = stageRect(app, face + ".buckleRight");
        EXPECT_LE(halfLeft.x + halfLeft.w, stageRect(app, "ledLeft").x);
        const SDL_Rect lights = stageRect(app, "ledRight");
        EXPECT_GE(halfRight.x, lights.x + lights.w);
        EXPECT_NEAR(middleX(belt) - middleX(halfLeft), middleX(halfRight) - middleX(belt), 1);
    }
}

double meanLuminance(const SDL_Surface& s, const SDL_Rect& box)
{
    double sum = 0;
    forEachPixel(box, [&](int x, int y) {
        const Rgb c = at(s, x, y);
        sum += 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    });
    return sum / (box.w * box.h);
}

// A buckle waiting beside the turned belt casts its shadow as it does on the upright belt: as
// much shows above it as below it, not all of it on the side that was down before the turn.
TEST(RackLooks, AWaitingBucklesShadowFallsAlikeOnTheTurnedBelt)
{
    Harness app;
    app.run(kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\ntap buckleListLeft.magnumRB\nsettle\n"
                      "tap revolveOn\nwait 2000\nsettle\ntap selectBuckleLeft\ntap areaMenuList.menuItemBoost\n");
    const SDL_Rect buckle = stageRect(app, "buckleListRight.boostRB");
    SurfacePtr waiting = pictureOf(app);
    app.steps("page right none");
    SurfacePtr empty = pictureOf(app);
    ASSERT_TRUE(waiting && empty);
    // The share of its light a strip along the buckle's edge loses with the buckle shown.
    auto shade = [&](int y) {
        const SDL_Rect strip{buckle.x + 30, y, buckle.w - 60, 8};
        return 1.0 - meanLuminance(*waiting, strip) / std::max(1.0, meanLuminance(*empty, strip));
    };
    const double above = shade(buckle.y - 10), below = shade(buckle.y + buckle.h + 2);
    EXPECT_GT(above, 0.1);
    EXPECT_GT(below, 0.1);
    EXPECT_NEAR(above, below, 0.35 * std::max(above, below));
}

// The joined buckle's arms swing out to either side: at rest the left arm is the right one
// mirrored about the belt's middle (drawn alike, it would stand at its box's far end, pointing
// the other way). The symbol between them is a medallion that lights when they open.
TEST(RackLooks, TheJoinedBucklesArmsAreMirroredAndItsMedallionLights)
{
    Harness app;
    app.run(kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\n"
                      "tap areaMenuList.menuItemPlosionrage\ntap buckleListLeft.plosionrageLeftRB\nsettle\n");
    const std::string face = "buckleListLeft.plosionrageSuperRB";
    const SDL_Rect left = stageRect(app, face + ".armLeft"), right = stageRect(app, face + ".armRight");
    ASSERT_EQ(left.w, right.w);
    ASSERT_EQ(left.y, right.y);
    const SDL_Rect symbol = stageRect(app, face + ".buffaSymbol");
    SurfacePtr rest = pictureOf(app);
    ASSERT_TRUE(rest);
    int unlike = 0;
    forEachPixel(left, [&](int x, int y) {
        unlike += differs(at(*rest, x, y), at(*rest, right.x + right.w - 1 - (x - left.x), y));
    });
    // The face beneath them is not quite symmetric: about a tenth differs even when they are.
    EXPECT_LT(static_cast<double>(unlike) / (left.w * left.h), 0.2);
    app.run("tap " + face + ".buttonLeftOver\nsettle\n");
    SurfacePtr open = pictureOf(app);
    ASSERT_TRUE(open);
    EXPECT_GT(changedShare(*rest, *open, symbol), 0.3) << "the medallion lights";
}

}  // namespace
}  // namespace bs::test

// Captions a user reads stay clear of the parts round them: each name stays on its own band,
// and no other part is drawn over the band. A part's pixels are found by drawing the state with
// and without that part.
#include <string>
#include <vector>

#include "stage_picture.h"

namespace bs::test {
namespace {

const std::string kDesire = "wait 3000\ntap playButton\n";
const std::string kVision = kDesire + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision\n";
const std::string kZillion = kDesire + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemZillion\n";
const std::string kLaserReady = kDesire +
                                "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser\n"
                                "tap displayCard.activeButton\ntap areaMenuList.menuItemBeroba\nsettle\nwait 1000\n";

// The band a buckle body prints its name on, as its art draws it: across the middle, inside the
// body's rim.
SDL_Rect nameBand(const SDL_Rect& body)
{
    return {body.x + 18, body.y + int(body.h * 0.4), body.w - 36, int(body.h * 0.19)};
}

SDL_Rect wholeBox(const SDL_Rect& box) { return box; }

int countIf(const SDL_Rect& box, const std::function<bool(int, int)>& test)
{
    int n = 0;
    forEachPixel(box, [&](int x, int y) { n += test(x, y); });
    return n;
}

// The pixels a clip draws in a state: those that change when it is hidden.
std::vector<SDL_Point> pixelsOf(Harness& app, const SurfacePtr& shown, const std::string& path)
{
    Clip& part = app.runner.find(path);
    part.setVisible(false);
    SurfacePtr hidden = pictureOf(app);
    part.setVisible(true);
    std::vector<SDL_Point> out;
    if (!hidden)
        return out;
    forEachPixel({0, 0, shown->w, shown->h}, [&](int x, int y) {
        if (differs(at(*shown, x, y), at(*hidden, x, y), 24))
            out.push_back({x, y});
    });
    return out;
}

bool inside(const SDL_Point& p, const SDL_Rect& r) { return SDL_PointInRect(&p, &r) == SDL_TRUE; }

TEST(ClearCaptions, NamesStayOnTheirBandsAndNoPartCoversThem)
{
    const struct {
        const char* what;
        std::string script;
        const char* owner;            // the clip that prints the name
        SDL_Rect (*band)(const SDL_Rect&);  // its band, from the owner's box
        bool bright;                  // the letters are light: none of them may show just beside the band
        std::vector<std::string> parts;  // parts drawn near it, none of which may fall on the band
    } cases[] = {
        {"the Mark II's lamp beside its name",
         kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBoost2\n"
                   "tap buckleListLeft.boostTwoRB\nsettle\n",
         "buckleListLeft.boostTwoRB", nameBand, true,
         {"buckleListLeft.boostTwoRB.ledgreen", "buckleListLeft.boostTwoRB.lever",
          "buckleListLeft.boostTwoRB.activeButton"}},
        {"the magnum's lamp beside its name",
         kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\n", "buckleListLeft.magnumRB", nameBand,
         true, {"buckleListLeft.magnumRB.lightBuckle", "buckleListLeft.magnumRB.magnumRotateButton"}},
        {"the longest Mark III name, Boost Gold Mark III",
         kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemDoomTorvis\n"
                   "tap buckleListLeft.boostGold3RB\nsettle\n",
         "buckleListLeft.boostGold3RB", nameBand, true, {"buckleListLeft.boostGold3RB.faceOverlay"}},
        {"Plosion Rage on the Vision belt",
         kVision + "tap displayVisionBuckle.activeButton\ntap areaMenuList.menuSelectSuper\n"
                   "tap areaMenuList.menuItemPlosionrage\nsettle\n",
         "areaVisionDriver.areaBuckle.plosionrageSuperRB.buckleLeft", nameBand, true,
         {"areaVisionDriver.areaBuckle.plosionrageSuperRB.buckleLeft.activeButton",
          "areaVisionDriver.areaBuckle.plosionrageSuperRB.armLeft",
          "areaVisionDriver.areaBuckle.plosionrageSuperRB.buffaSymbol"}},
        {"the Zillion rider-mode banner",
         kZillion + "tap displayZillionHenshin.henshinButton\nwait 300\n", "displayModeText.textMode", wholeBox,
         false, {"displayNoti", "displayHenshinBelt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness app;
        app.run(c.script);
        SurfacePtr shown = pictureOf(app);
        ASSERT_TRUE(shown);
        const SDL_Rect band = c.band(stageRect(app, c.owner));
        if (c.bright) {
            // Just beside either end of the band lies the body's face, where no letter belongs.
            for (const SDL_Rect side : {SDL_Rect{band.x - 8, band.y + 4, 7, band.h - 8},
                                        SDL_Rect{band.x + band.w + 1, band.y + 4, 7, band.h - 8}}) {
                const int letters = countIf(side, [&](int x, int y) {
                    const Rgb p = at(*shown, x, y);
                    return std::min({p.r, p.g, p.b}) > 200;
                });
                EXPECT_EQ(letters, 0) << "letters beside the band at x " << side.x;
            }
        }
        for (const auto& part : c.parts) {
            int on = 0;
            for (const SDL_Point& p : pixelsOf(app, shown, part))
                on += inside(p, band);
            EXPECT_EQ(on, 0) << part << " is drawn over the band";
        }
    }
}

// The IX wings, opened by a turn of the belt, stay inside the body's rim and off its corner
// screws (and so off the clamps that hold the body in the belt, outside its rim).
TEST(ClearCaptions, OpenIxWingsStayInsideTheBodyAndOffItsScrews)
{
    Harness app;
    app.run(kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\ntap areaMenuList.menuItemBoost3\n"
                      "tap buckleListLeft.boost3RB\nsettle\ntap buckleListLeft.summon\nsettle\n"
                      "tap buckleListRight.boost9RB\nsettle\ntap revolveOn\nwait 2000\nsettle\n");
    SurfacePtr shown = pictureOf(app);
    ASSERT_TRUE(shown);
    const SDL_Rect body = stageRect(app, "buckleListRight.boost9RB");
    const SDL_Rect rim{body.x + 6, body.y + 6, body.w - 12, body.h - 12};
    const auto wing = pixelsOf(app, shown, "buckleListRight.boost9RB.wing");
    ASSERT_GT(wing.size(), 500u) << "the wings are drawn";
    const int screw = 22;  // a screw head's square, 8 in from the body's corner
    int out = 0, onScrews = 0;
    for (const SDL_Point& p : wing) {
        out += !inside(p, rim);
        for (int cx : {body.x + 8, body.x + body.w - 8 - screw})
            for (int cy : {body.y + 8, body.y + body.h - 8 - screw})
                onScrews += inside(p, SDL_Rect{cx, cy, screw, screw});
    }
    EXPECT_EQ(out, 0) << "wing pixels outside the body's rim";
    EXPECT_EQ(onScrews, 0) << "wing pixels on the corner screws";
}

// The joined Plosion Rage face leaves a notch for the belt's lamp panel: the panel stands beside
// the face, not on it (at most its rim's edge touches the face's).
TEST(ClearCaptions, TheBeltsLampPanelStandsBesideTheJoinedFace)
{
    Harness app;
    app.run(kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\n"
                      "tap areaMenuList.menuItemPlosionrage\ntap buckleListLeft.plosionrageLeftRB\nsettle\n");
    SurfacePtr shown = pictureOf(app);
    // The face as it is drawn where the panel does not hide it.
    for (const char* lamps : {"ledLeft", "ledRight"})
        app.runner.find(std::string("areaDesireDriver.") + lamps).setVisible(false);
    SurfacePtr bare = pictureOf(app);
    ASSERT_TRUE(shown && bare);
    const auto face = pixelsOf(app, bare, "areaDesireDriver.buckleListLeft.plosionrageSuperRB");
    for (const char* lamps : {"ledLeft", "ledRight"})
        app.runner.find(std::string("areaDesireDriver.") + lamps).setVisible(true);
    ASSERT_GT(face.size(), 10000u) << "the face is drawn";
    std::vector<bool> onFace(std::size_t(shown->w) * shown->h);
    for (const SDL_Point& p : face)
        onFace[std::size_t(p.y) * shown->w + p.x] = true;
    for (const char* lamps : {"ledLeft", "ledRight"}) {
        SCOPED_TRACE(lamps);
        const auto panel = pixelsOf(app, shown, std::string("areaDesireDriver.") + lamps);
        ASSERT_GT(panel.size(), 500u) << "the panel is drawn";
        int over = 0;
        for (const SDL_Point& p : panel)
            over += onFace[std::size_t(p.y) * shown->w + p.x];
        EXPECT_LT(over, int(panel.size()) / 20) << "of " << panel.size() << " panel pixels, on the face";
    }
}

// The joined Plosion Rage face has its own frame round both slots: the light of the slot it was
// picked for does not show round its edges, between the lamp panel and the faces.
TEST(ClearCaptions, TheJoinedFaceShowsNoSlotLightRoundIt)
{
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        Harness app;
        app.run(kDesire + "tap selectBuckle" + side + "\ntap areaMenuList.menuSelectSuper\n" +
                "tap areaMenuList.menuItemPlosionrage\ntap buckleList" + side + ".plosionrage" + side + "RB\nsettle\n");
        SurfacePtr shown = pictureOf(app);
        ASSERT_TRUE(shown);
        // The middle of the belt, round the bridge between the two halves.
        const int light = countIf({560, 200, 160, 320}, [&](int x, int y) {
            const Rgb p = at(*shown, x, y);
            return p.b > 200 && p.g > 120 && p.r < 140;
        });
        EXPECT_EQ(light, 0) << "slot light showing";
    }
}

// The Vision belt's screen flashes at the henshin, and the flash is out by the delete, the
// shutdown and the hack that follow it: each of those looks unlike the henshin on the screen.
TEST(ClearCaptions, TheVisionHenshinFlashIsOutAfterDeleteShutdownAndHack)
{
    const std::string henshin = kVision + "tap areaVisionDriver.loginButtonOver\nwait 6000\n"
                                          "tap areaVisionDriver.henshinButton\nwait 300\n";
    Harness atHenshin;
    atHenshin.run(henshin);
    SurfacePtr flash = pictureOf(atHenshin);
    ASSERT_TRUE(flash);
    const SDL_Rect screen = stageRect(atHenshin, "areaVisionDriver.ledVision");
    const struct {
        const char* what;
        std::string steps;
    } cases[] = {
        {"delete", "wait 6000\ntap areaVisionDriver.henshinButton\nwait 300\n"},
        {"shutdown", "wait 6000\ntap areaVisionDriver.henshinButton\nwait 3000\ntap areaVisionDriver.henshinButton\n"
                     "wait 300\n"},
        {"hack", "wait 6000\ntap areaVisionDriver.loginButtonOver\nwait 300\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness app;
        app.run(henshin + c.steps);
        SurfacePtr after = pictureOf(app);
        ASSERT_TRUE(after);
        EXPECT_GE(changedShare(*flash, *after, screen), 0.05);
    }
}

// A tile's name is a caption of its own on the band below the emblem: its letters stay on that
// band, and the face above it, where the emblem stands, shows no letter.
TEST(ClearCaptions, MenuTileNamesStayBelowTheirEmblems)
{
    const struct {
        const char* what;
        std::string script;
        std::string menu;  // the path of the menu that holds the tiles
        std::vector<const char*> tiles;
    } menus[] = {
        {"buckle menu", kDesire + "tap selectBuckleLeft\ntap areaMenuList.menuSelectSuper\nwait 500\n",
         "areaMenuList.areaBuckle.", {"menuItemDoomTorvis", "menuItemXTorvis", "menuItemBoost2", "menuItemJet"}},
        {"card menu", kDesire + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser\n"
                                "tap displayCard.activeButton\nwait 500\n",
         "areaMenuList.areaCardMenu.", {"menuItemZiin", "menuItemKyuun", "menuItemBerobaPremium",
                                        "menuItemKekeraPremium"}},
    };
    for (const auto& m : menus) {
        Harness app;
        app.run(m.script);
        SurfacePtr shown = pictureOf(app);
        ASSERT_TRUE(shown);
        for (const char* tile : m.tiles) {
            SCOPED_TRACE(std::string(m.what) + ": " + tile);
            const std::string path = m.menu + tile;
            ASSERT_NO_THROW(app.runner.find(path + ".caption")) << "the name is a caption of its own";
            const SDL_Rect box = stageRect(app, path), band = stageRect(app, path + ".caption");
            const auto letters = pixelsOf(app, shown, path + ".caption");
            ASSERT_GT(letters.size(), 40u) << "the name is drawn";
            int off = 0;
            for (const SDL_Point& p : letters)
                off += !inside(p, band);
            EXPECT_EQ(off, 0) << "letters off the name band";
            EXPECT_LE(band.y + band.h, box.y + box.h - 4) << "the band inside the tile's rim";
            EXPECT_GE(band.y - box.y, box.h / 2) << "the band leaves the upper half to the emblem";
        }
    }
}

// The laser card held over its seat draws alike every time: its dashed outline is drawn as
// plain strokes, which the picture reader draws the same way on each run.
TEST(ClearCaptions, TheReadyCardDrawsAlikeEveryTime)
{
    std::vector<SurfacePtr> shots;
    SDL_Rect card{};
    for (int k = 0; k < 10; ++k) {
        Harness app;
        app.run(kLaserReady);
        card = stageRect(app, "laserDriver.areaCard");
        shots.push_back(pictureOf(app));
        ASSERT_TRUE(shots.back());
    }
    for (std::size_t k = 1; k < shots.size(); ++k)
        EXPECT_EQ(changedShare(*shots[0], *shots[k], card, 0), 0.0) << "picture " << k;
}

}  // namespace
}  // namespace bs::test

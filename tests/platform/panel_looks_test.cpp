#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage_picture.h"

namespace bs {
namespace {

using test::at;
using test::changedShare;
using test::forEachPixel;
using test::pictureOf;
using test::Rgb;
using test::stageRect;

double luma(const Rgb& c) { return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0; }

// Mean brightness (0..1) of a stage rectangle.
double meanLuma(const SDL_Surface& s, const SDL_Rect& r)
{
    double sum = 0;
    forEachPixel(r, [&](int x, int y) { sum += luma(at(s, x, y)); });
    return sum / (r.w * r.h);
}

const std::string kStart = "wait 3000\ntap playButton\nsettle\n";
const std::string kVision = kStart + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision\nsettle\n";

// The Vision Driver's screen shows a rider's glyph and a login bar, not words: the bar's far end
// stays dark while the login runs and lights once ready; the henshin flares the whole glass;
// glare and gazer at the same step still differ.
TEST(PanelLooks, TheVisionScreenDrawsEachStepOfTheLogin)
{
    const struct {
        const char* label;
        bool barEndLit;
        bool flare;
    } cases[] = {
        {"login", false, false},     {"gazerLogin", false, false},  {"glareLoop", true, false},
        {"gazerLoop", true, false},  {"glareHenshin", true, true},  {"gazerHenshin", true, true},
    };
    test::Harness app;
    app.run(kVision);
    const std::string led = "areaVisionDriver.ledVision";
    const SDL_Rect screen = stageRect(app, led);
    // The last fifth of the bar row, and the glass's left end round the glyph.
    const SDL_Rect barEnd{screen.x + screen.w * 4 / 5, screen.y + screen.h * 2 / 5, screen.w / 8, screen.h / 5};
    const SDL_Rect glass{screen.x + 10, screen.y + 10, screen.w - 20, screen.h - 20};
    std::vector<SurfacePtr> shots;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        app.runner.find(led).gotoAndStop(c.label);
        shots.push_back(pictureOf(app));
        ASSERT_TRUE(shots.back());
        const SDL_Surface& s = *shots.back();
        if (c.barEndLit)
            EXPECT_GT(meanLuma(s, barEnd), 0.45) << "the bar has run to its end";
        else
            EXPECT_LT(meanLuma(s, barEnd), 0.2) << "the bar has not yet run to its end";
        if (c.flare)
            EXPECT_GT(meanLuma(s, glass), 0.6) << "the glass flares";
        else
            EXPECT_LT(meanLuma(s, glass), 0.45) << "the glass glows, not flares";
    }
    for (std::size_t i = 0; i + 1 < shots.size(); i += 2) {
        SCOPED_TRACE(std::string(cases[i].label) + " and " + cases[i + 1].label);
        EXPECT_GT(changedShare(*shots[i], *shots[i + 1], glass), 0.05) << "glare and gazer differ";
    }
}

// The list pages' path and the instance of a core on it, with the rectangle of its tile.
struct Tile {
    const char* pages;
    const char* core;
};
const Tile kTiles[] = {
    {"", "menuCorePunkjack"},
    {"tap areaSelectCore.areaCoreId.selectPage2\n", "menuCoreTorvisoneness"},
    {"tap areaSelectCore.areaCoreId.selectPage2\ntap areaSelectCore.areaCoreId.selectPage3\n", "menuCoreButchi"},
    {"tap areaSelectCore.areaCoreId.selectPage2\ntap areaSelectCore.areaCoreId.selectPage3\n",
     "menuCoreDoomtorvis"},
};
const std::string kCorePopup = kStart + "tap displayIdCore.selectIdCore\n";

// The core popup open on the tile's page: the tile's rectangle on the stage and a picture.
struct TileShot {
    SDL_Rect tile;
    SurfacePtr shot;
};
TileShot tileShot(const Tile& t)
{
    test::Harness app;
    app.run(kCorePopup + t.pages + "wait 300");
    return {stageRect(app, "areaSelectCore.areaCoreId." + std::string(t.core)), pictureOf(app)};
}

// In crack mode the cracks run across each tile's face, above and below its name, and leave the
// name band alone.
TEST(PanelLooks, CrackModeCracksTheCoreTilesFace)
{
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.core);
        SurfacePtr shots[2];
        SDL_Rect tile{};
        for (int crack = 0; crack < 2; ++crack) {
            test::Harness app;
            app.run(kCorePopup + (crack ? "tap areaSelectCore.selectModeCore\n" : "") + t.pages + "wait 300");
            tile = stageRect(app, "areaSelectCore.areaCoreId." + std::string(t.core));
            shots[crack] = pictureOf(app);
            ASSERT_TRUE(shots[crack]);
        }
        const int w = tile.w, h = tile.h;
        const SDL_Rect upper{tile.x + w / 10, tile.y + h / 10, w * 8 / 10, h / 4};
        const SDL_Rect lower{tile.x + w / 10, tile.y + h * 13 / 20, w * 8 / 10, h / 4};
        const SDL_Rect band{tile.x + w / 10, tile.y + h * 2 / 5, w * 8 / 10, h / 5};
        EXPECT_GT(changedShare(*shots[0], *shots[1], upper), 0.04) << "cracks above the name";
        EXPECT_GT(changedShare(*shots[0], *shots[1], lower), 0.04) << "cracks below the name";
        EXPECT_LT(changedShare(*shots[0], *shots[1], band), 0.005) << "the name band stays whole";
    }
}

// A core tile is a miniature of the core: its emblem stands above the name band, whole, as the
// core's own does, and not behind the band with its ends sticking out below it.
TEST(PanelLooks, TheCoreTilesEmblemStandsAboveTheName)
{
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.core);
        const auto [tile, shot] = tileShot(t);
        ASSERT_TRUE(shot);
        auto ink = [&](const SDL_Rect& r) {
            int n = 0;
            forEachPixel(r, [&](int x, int y) {
                const Rgb p = at(*shot, x, y);
                n += std::min({p.r, p.g, p.b}) > 200;
            });
            return n;
        };
        const int w = tile.w, h = tile.h;
        EXPECT_GT(ink({tile.x + w / 5, tile.y + h / 8, w * 3 / 5, h / 4}), 100) << "the emblem above the band";
        EXPECT_EQ(ink({tile.x + w / 5, tile.y + h * 2 / 3, w * 3 / 5, h / 6}), 0) << "emblem below the band";
    }
}

// A core's name keeps inside the name band: in the tile's edge strips either side of the band,
// at the band's height, none of the name's near-white letters shows (the chrome there is bluer).
// Every tile's name is one size, the longest's too: its capitals stand as tall on each (a J
// reaches a pixel below the line).
TEST(PanelLooks, CoreNamesStayInsideTheirBandAtOneSize)
{
    std::vector<int> capitals;
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.core);
        const auto [tile, shot] = tileShot(t);
        ASSERT_TRUE(shot);
        const SDL_Rect band{tile.x, tile.y + tile.h * 2 / 5, tile.w, tile.h / 5};
        auto letter = [&](int x, int y) {
            const Rgb p = at(*shot, x, y);
            return p.r > 215 && p.g > 215 && p.b > 215;
        };
        int top = band.y + band.h, bottom = -1;
        forEachPixel(band, [&](int x, int y) {
            if (letter(x, y))
                top = std::min(top, y), bottom = std::max(bottom, y);
        });
        ASSERT_GT(bottom, top) << "no name found";
        capitals.push_back(bottom - top + 1);
        const int edge = tile.w / 10;
        for (int x0 : {tile.x, tile.x + tile.w - edge}) {
            int letters = 0;
            forEachPixel({x0, band.y, edge, band.h}, [&](int x, int y) { letters += letter(x, y); });
            EXPECT_EQ(letters, 0) << "letters beyond the band at x " << x0;
        }
    }
    const auto [least, most] = std::ranges::minmax(capitals);
    EXPECT_LE(most - least, 1) << "capitals from " << least << " to " << most << " px tall";
}

// A popup opened over another dims what lies beneath, the lower popup's controls among them;
// the taps stay the same (the runner's trace is its own).
TEST(PanelLooks, APopupOnTopDimsTheOnesBeneath)
{
    const struct {
        const char* name;
        std::string below;
        std::string top;
        std::string peeking;
    } cases[] = {
        // The popups stand in one box, so the menu beneath is hidden whole: the selector beside
        // it, already dimmed by the menu, dims again.
        {"core popup over the buckle menu", kStart + "tap selectBuckleLeft\n", "tap displayIdCore.selectIdCore\n",
         "selectBuckleLeft"},
        {"weapon popup over the buckle menu", kStart + "tap selectBuckleLeft\n",
         "tap displayHenshinWeapon.activeButton\n", "selectBuckleLeft"},
        {"belt popup over the entry form", kStart + "tap areaDesireDriver.selectIdCore\nsettle\n",
         "tap displayHenshinBelt.activeButton\n", "areaForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness app;
        app.run(c.below + "wait 500");
        const SDL_Rect r = stageRect(app, c.peeking);
        SurfacePtr before = pictureOf(app);
        app.run(c.top + "wait 500");
        SurfacePtr after = pictureOf(app);
        ASSERT_TRUE(before && after);
        // Only the part of the peeking control the top popup leaves uncovered: its top rows.
        const SDL_Rect seen{r.x, r.y, r.w, std::max(4, r.h / 6)};
        EXPECT_LT(meanLuma(*after, seen), 0.8 * meanLuma(*before, seen));
    }
}

}  // namespace
}  // namespace bs

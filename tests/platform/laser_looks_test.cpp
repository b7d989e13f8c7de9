#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage_picture.h"

namespace bs {
namespace {

using test::at;
using test::forEachPixel;
using test::Harness;
using test::luminance;
using test::medianOf;
using test::pictureOf;
using test::Rgb;
using test::stageRect;
using test::standOut;

const std::string kLaser =
    "wait 3000\ntap playButton\ntap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser\nsettle\n";

std::string pick(const std::string& item) { return kLaser + "tap displayCard.activeButton\ntap " + item + "\n"; }
std::string insert(const std::string& item) { return pick(item) + "tap laserDriver.areaCard\nwait 1000\n"; }

// Where a card is on the stage: its box in the slot, and its left edge as drawn (ready, it is held
// up smaller than its seat; in, it fills the seat).
const SDL_Rect kCardBox{250, 270, 220, 150};
int cardLeft(bool in) { return in ? 262 : 272; }

// A card: its emblem stands out of the face above and below the band its name reads on; a
// premium card's edge is gold foil, a plain one's white; seated, the slot round it lights.
void checkCard(Harness& app, bool in, bool premium)
{
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    EXPECT_GE(standOut(*shot, {{300, 304, 120, 23}, {300, 363, 120, 23}}), 2.5) << "the emblem";
    EXPECT_GE(standOut(*shot, {{300, 336, 120, 18}}), 4.5) << "the name";
    const Rgb edge = medianOf(*shot, {cardLeft(in) + 1, 320, 3, 50});
    if (premium)
        EXPECT_GT(edge.r - edge.b, 60) << "gold: " << edge.r << "," << edge.g << "," << edge.b;
    else
        EXPECT_LT(std::abs(edge.r - edge.b), 30) << "white: " << edge.r << "," << edge.g << "," << edge.b;
    // Between the slot's rim and the card's edge.
    const double ring = luminance(medianOf(*shot, {kCardBox.x + 7, kCardBox.y + 40, 4, 70}));
    if (in)
        EXPECT_GT(ring, 0.1) << "the slot is lit round the card";
    else
        EXPECT_LT(ring, 0.07) << "the seat is empty and dark";
}

// The LED, dark or lit: lit, its glass glows and the card's emblem shows in the middle of it.
const SDL_Rect kLed{530, 170, 260, 90};

void checkLed(Harness& app, bool lit)
{
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    const double glass = luminance(medianOf(*shot, {kLed.x + 85, kLed.y + 30, 10, 30}));
    if (!lit) {
        EXPECT_LT(glass, 0.03) << "dark";
        return;
    }
    EXPECT_GT(glass, 0.25) << "lit";
    EXPECT_GE(standOut(*shot, {{kLed.x + 100, kLed.y + 15, 60, 60}}), 3.0) << "the emblem in the glass";
}

// The main button carries no printed word: its face is smooth across the middle.
void checkUnprintedButton(Harness& app)
{
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    EXPECT_LT(standOut(*shot, {{620, 390, 80, 30}}), 1.8);
}

// The lever's knob runs down its track over the first frames of a pull: the middle of its grey
// moves lower on each frame, and ends in the track's lower half.
double knobMiddle(Harness& app)
{
    SurfacePtr shot = pictureOf(app);
    if (!shot)
        return 0;
    const SDL_Rect lever = stageRect(app, "laserDriver.leverButton");
    double sum = 0;
    int n = 0;
    forEachPixel({lever.x + 30, lever.y, lever.w - 60, lever.h}, [&](int x, int y) {
        const Rgb c = at(*shot, x, y);
        const int lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
        if (lo > 70 && hi - lo < 40)
            sum += y - lever.y, ++n;
    });
    return n ? sum / n / lever.h : 0;
}

void checkLeverTravel(Harness& app)
{
    std::vector<double> middles{knobMiddle(app)};
    app.run("tap laserDriver.leverButton");
    for (int k = 0; k < 4; ++k) {
        middles.push_back(knobMiddle(app));
        app.run("frames 1");
    }
    for (std::size_t k = 1; k < middles.size(); ++k)
        EXPECT_GT(middles[k], middles[k - 1] + 0.03) << "frame " << k;
    EXPECT_GT(middles.back(), 0.6);
}

// The card menu's title and its X sit in the panel's header band (its top 78 points), none of
// either below it.
void checkMenuHeader(Harness& app)
{
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    const SDL_Rect popup = stageRect(app, "areaMenuList");
    const int bandBottom = popup.y + 78;
    auto title = [](const Rgb& c) { return c.r > 200 && c.g > 170 && c.b > 100 && c.b < 200; };
    auto red = [](const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    for (const auto& [path, ink] : {std::pair{"areaCardMenu.menuTitle", +title}, std::pair{"areaCardMenu.buttonClose", +red}}) {
        const SDL_Rect r = stageRect(app, path);
        int in = 0, below = 0;
        forEachPixel({r.x, popup.y + 8, r.w, 70}, [&](int x, int y) { in += ink(at(*shot, x, y)); });
        forEachPixel({r.x, bandBottom, r.w, 30}, [&](int x, int y) { below += ink(at(*shot, x, y)); });
        EXPECT_GT(in, 100) << path;
        EXPECT_EQ(below, 0) << path;
    }
}

TEST(Screenshot, TheLaserBeltsPartsAreDrawnAsAToysParts)
{
    struct Look {
        std::string what, script;
        std::function<void(Harness&)> check;
    };
    const struct {
        const char* name;
        const char* item;
        bool premium;
    } cards[] = {
        {"ziin", "menuItemZiin", false},     {"beroba", "menuItemBeroba", false},
        {"kekera", "menuItemKekera", false}, {"kyuun", "menuItemKyuun", false},
        {"premium beroba", "menuItemBerobaPremium", true}, {"premium kekera", "menuItemKekeraPremium", true},
    };
    std::vector<Look> looks;
    for (const auto& c : cards)
        for (const bool in : {false, true})
            looks.push_back({std::string(c.name) + (in ? " in" : " ready"), in ? insert(c.item) : pick(c.item),
                             [in, premium = c.premium](Harness& a) { checkCard(a, in, premium); }});
    looks.push_back({"led dark", kLaser, [](Harness& a) { checkLed(a, false); }});
    // Each plain card lights its own label of the LED.
    for (const auto& c : cards)
        if (!c.premium)
            looks.push_back({std::string("led lit for ") + c.name, insert(c.item), [](Harness& a) { checkLed(a, true); }});
    looks.push_back({"main button", kLaser, checkUnprintedButton});
    looks.push_back({"lever pulled", kLaser, checkLeverTravel});
    looks.push_back({"card menu", kLaser + "tap displayCard.activeButton\nwait 500\n", checkMenuHeader});
    for (const auto& l : looks) {
        SCOPED_TRACE(l.what);
        Harness app;
        app.run(l.script);
        l.check(app);
    }
}

// The LED blinks as it lights and stops lit: frame by frame after the insert its glass dims at
// least once, and it ends bright.
TEST(Screenshot, TheLaserLedBlinksAsItLightsAndStaysLit)
{
    Harness app;
    app.run(pick("menuItemBeroba") + "tap laserDriver.areaCard\n");
    std::vector<double> glass;
    for (int frame = 0; frame < 8; ++frame) {
        SurfacePtr shot = pictureOf(app);
        ASSERT_TRUE(shot);
        glass.push_back(luminance(medianOf(*shot, {kLed.x + 85, kLed.y + 30, 10, 30})));
        app.run("frames 1");
    }
    const double last = glass.back();
    EXPECT_GT(last, 0.25) << "lit at the end";
    EXPECT_LT(*std::min_element(glass.begin(), glass.end()), 0.6 * last) << "a dim step while it lights";
}

// The two labels of a card and the four lit labels of the LED each look unlike one another, and
// each card carries an emblem of its own: the pale shapes lit on the seated cards' faces differ.
TEST(Screenshot, TheLaserCardsAndLedLabelsLookUnlikeEachOther)
{
    const char* items[] = {"menuItemZiin", "menuItemBeroba", "menuItemKekera", "menuItemKyuun",
                           "menuItemBerobaPremium", "menuItemKekeraPremium"};
    const SDL_Rect face{280, 290, 160, 110};
    std::vector<SurfacePtr> in;
    std::vector<std::vector<bool>> emblems;
    for (const char* item : items) {
        Harness a, b;
        a.run(pick(item));
        b.run(insert(item));
        SurfacePtr ready = pictureOf(a);
        in.push_back(pictureOf(b));
        ASSERT_TRUE(ready && in.back());
        EXPECT_GT(test::changedShare(*ready, *in.back(), kCardBox), 0.3) << item << ": ready and in";
        std::vector<bool> lit;
        forEachPixel(face, [&](int x, int y) {
            const Rgb c = at(*in.back(), x, y);
            lit.push_back(c.r > 230 && c.g > 220 && c.b > 150 && c.b < 225);
        });
        emblems.push_back(lit);
    }
    for (std::size_t i = 0; i < in.size(); ++i)
        for (std::size_t j = i + 1; j < in.size(); ++j) {
            int either = 0;
            const double unlike = test::unlikeShare(emblems[i], emblems[j], &either);
            EXPECT_GT(either, 500) << items[i] << " and " << items[j] << ": the emblems show";
            EXPECT_GT(unlike, 0.25) << items[i] << " and " << items[j] << ": the emblems differ";
            if (j < 4) {  // the four plain cards light the LED's four labels
                EXPECT_GT(test::changedShare(*in[i], *in[j], kLed), 0.3) << items[i] << " and " << items[j]
                                                                           << ": the LED";
            }
        }
}

}  // namespace
}  // namespace bs

// What the stage draws says what the toy is doing: a held control looks held, lamps and parts
// show each label they are sent to, captions keep to their bands and stacked popups never show
// a half-cut control.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/clip.h"
#include "platform/sdl/renderer.h"
#include "stage_parts.h"
#include "stage_picture.h"

namespace bs {
namespace {

using test::CaptionOff;
using test::changedShare;
using test::pictureOf;
using test::stageRect;

// Every control shown below a clip: visible all the way down and taking the pointer.
void controlsBelow(const Clip& c, std::vector<const Clip*>& out)
{
    for (const auto& kid : c.children())
        if (kid->alive() && kid->visible()) {
            if (kid->handlesPointer())
                out.push_back(kid.get());
            controlsBelow(*kid, out);
        }
}

const std::string kMagnumIn =
    "wait 3000\ntap playButton\ntap selectBuckleLeft\ntap areaMenuList.menuItemMagnum\n"
    "tap buckleListLeft.magnumRB\nsettle\n";

// A press sinks the control in while the pointer holds it; sliding off lets it up, sliding
// back sinks it again, and the release lets it go. None of it is traced.
TEST(HeldLook, AControlSinksWhileThePointerHoldsIt)
{
    test::Harness app;
    app.run(kMagnumIn);
    const std::string button = "buckleListLeft.magnumRB.magnumActiveButton";
    const SDL_Rect box = stageRect(app, button);
    const Point on = app.stage().stagePointOf(app.runner.find(button));
    Point off{-1, -1};  // bare stage, the first on a coarse grid
    for (double y = 20; off.x < 0 && y < app.stage().height(); y += 40)
        for (double x = 20; off.x < 0 && x < app.stage().width(); x += 40)
            if (!app.stage().hitTest({x, y}))
                off = {x, y};
    ASSERT_GE(off.x, 0);
    SurfacePtr idle = pictureOf(app);
    ASSERT_TRUE(idle);

    app.clearTrace();
    app.stage().pointerDown(on);
    SurfacePtr held = pictureOf(app);
    app.stage().pointerMove(off);
    SurfacePtr slidOff = pictureOf(app);
    app.stage().pointerMove(on);
    SurfacePtr back = pictureOf(app);
    EXPECT_TRUE(app.trace().lines().empty()) << app.trace().str();
    app.stage().pointerUp(on);
    ASSERT_TRUE(held && slidOff && back);

    EXPECT_GT(changedShare(*idle, *held, box), 0.2) << "held";
    EXPECT_LT(changedShare(*idle, *slidOff, box), 0.01) << "slid off";
    EXPECT_GT(changedShare(*idle, *back, box), 0.2) << "slid back";
    // The release's tap plays the button's own press look; once it has run, the button is up.
    app.run("settle\nwait 1000");
    SurfacePtr after = pictureOf(app);
    ASSERT_TRUE(after);
    EXPECT_LT(changedShare(*idle, *after, box), 0.01) << "released";
    // Only the held control sinks: the belt's other parts stay where they were.
    const SDL_Rect name = stageRect(app, "buckleListLeft.magnumRB");
    const SDL_Rect top{name.x, name.y, name.w, box.y - name.y - 4};
    EXPECT_LT(changedShare(*idle, *held, top), 0.01);
}

const char kDesire[] = "wait 3000\ntap playButton\nsettle\n";
const char kLaser[] = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                      "tap areaMenuOther.menuItemLaser\nsettle\n";

struct Popup {
    const char* name;
    const char* opener;  // the click that opens it
    const char* clip;
};
const Popup kMenu{"buckle menu", "click @selectBuckleLeft", "areaMenuList"};
const Popup kBeltPage{"belt page", "click @displayHenshinBelt.activeButton", "areaMenuOther"};
const Popup kWeaponPopup{"weapon page", "click @displayHenshinWeapon.activeButton", "areaMenuOther"};
const Popup kCore{"ID core popup", "click @displayIdCore.selectIdCore", "areaSelectCore"};
const Popup kNotice{"notice", "click @displayNoti.activeButton", "areaNoti"};
const Popup kCardMenu{"card menu", "click @displayCard.activeButton", "areaMenuList"};

// A popup opened over another covers each control of the one beneath whole or leaves it whole:
// no control shows cut in half by the edge of the one on top. Where the lower popup lies under
// the upper one, nothing of it shows through (no "CRACK MODE" sliver above the weapon page, no
// menu's X above the belt page).
TEST(PopupLayout, AnUpperPopupHidesALowerOnesControlsWholeOrLeavesThemWhole)
{
    const struct {
        const char* screen;
        std::vector<Popup> popups;
    } screens[] = {{kDesire, {kMenu, kBeltPage, kWeaponPopup, kCore, kNotice}}, {kLaser, {kCardMenu, kBeltPage, kNotice}}};
    for (const auto& screen : screens)
        for (const Popup& lower : screen.popups)
            for (const Popup& upper : screen.popups) {
                if (std::string(lower.clip) == upper.clip)
                    continue;
                SCOPED_TRACE(std::string(upper.name) + " over the " + lower.name);
                test::Harness app;
                app.run(screen.screen);
                app.runAt(std::string(lower.opener) + "\nwait 500\n" + upper.opener + "\nwait 1500");
                const Clip& below = app.runner.find(lower.clip);
                const SDL_Rect top = stageRect(app.runner.find(upper.clip));
                std::vector<const Clip*> controls;
                controlsBelow(below, controls);
                ASSERT_FALSE(controls.empty()) << lower.name << " is not open";
                for (const Clip* c : controls) {
                    const SDL_Rect r = stageRect(*c);
                    SDL_Rect cut;
                    const bool meets = SDL_IntersectRect(&r, &top, &cut) == SDL_TRUE;
                    EXPECT_TRUE(!meets || (cut.w == r.w && cut.h == r.h)) << c->path() << " shows cut in half";
                }
                // Beneath the upper popup, the picture is the upper popup's alone.
                SurfacePtr stacked = pictureOf(app);
                test::Harness alone;
                alone.run(screen.screen);
                alone.runAt(std::string(upper.opener) + "\nwait 2000");
                SurfacePtr single = pictureOf(alone);
                ASSERT_TRUE(stacked && single);
                SDL_Rect under;
                const SDL_Rect lowerBox = stageRect(below);
                if (SDL_IntersectRect(&lowerBox, &top, &under) == SDL_TRUE) {
                    EXPECT_LT(changedShare(*stacked, *single, under), 0.002) << lower.name << " shows through";
                }
            }
}

// The states of a table drawn headless, then read. A named pair of states differs on a share of
// its control's area; a caption keeps its letters inside its band, and no part drawn after it
// falls on them.
const std::string kStart = "wait 3000\ntap playButton\nsettle\n";
const std::string kWeaponPage = kStart + "tap displayHenshinWeapon.activeButton\nwait 800\n";
const std::string kLaserScreen =
    kStart + "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemLaser\nsettle\nwait 500\n";
const std::string kBreaker = kWeaponPage + "tap areaMenuOther.menuItemZombieBreaker\nsettle\nwait 500\n";
// A core picked from the ID core popup, cracked or whole, then shown in the belt's socket too.
std::string corePicked(const std::string& pages, const std::string& core, bool cracked)
{
    return kStart + "tap displayIdCore.selectIdCore\n" + (cracked ? "tap areaSelectCore.selectModeCore\n" : "") +
           pages + "tap areaSelectCore.areaCoreId." + core + "\nwait 500\n";
}
const std::string kLastPage = "tap areaSelectCore.areaCoreId.selectPage2\nwait 100\n"
                              "tap areaSelectCore.areaCoreId.selectPage3\nwait 100\n";
const std::string kSocketShown = "tap areaDesireDriver.selectIdCore\nwait 1500\n";

TEST(TrueLooks, NamedPairsOfStatesDiffer)
{
    const struct {
        const char* what;
        std::string setUp;
        const char* control;  // whose area the pair is told apart on
        const char* second;   // the steps from the first state to the second
        bool alike;           // the two must look the same instead
    } pairs[] = {
        {"the Magnum's button idle and held", kMagnumIn, "buckleListLeft.magnumRB.magnumActiveButton",
         "press buckleListLeft.magnumRB.magnumActiveButton\nwait 300", false},
        {"REVOLVE idle and held", kMagnumIn, "revolveOn", "press revolveOn\nwait 300", false},
        {"the laser belt's main button idle and held", kLaserScreen, "laserDriver.button",
         "press laserDriver.butonOver\nwait 300", false},
        {"the laser belt in finish mode and in support mode",
         kLaserScreen + "tap laserDriver.areaCard\nsettle\ntap laserDriver.butonOver\nsettle\n"
                        "tap laserDriver.leverButton\nsettle\n",
         "laserDriver.modeLamp", "tap laserDriver.leverButton\nwait 100\ntap laserDriver.leverButton\nwait 4000",
         false},
        {"the zombie breaker at rest and with its finisher ready", kBreaker, "areaWeapon.breakerWeapon.pushButton",
         "tap areaWeapon.breakerWeapon.pushButton\ntap areaWeapon.breakerWeapon.pushButton\nwait 1000", false},
        {"the zombie breaker's blade glow just held and held on", kBreaker + "press areaWeapon.breakerWeapon.activeButtonOver\nframes 2\n",
         "areaWeapon.breakerWeapon.animationBlade", "frames 60", true},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        test::Harness app;
        app.run(p.setUp);
        const SDL_Rect area = stageRect(app, p.control);
        SurfacePtr first = pictureOf(app);
        app.clearTrace();
        app.run(p.second);
        SurfacePtr second = pictureOf(app);
        ASSERT_TRUE(first && second);
        const double share = changedShare(*first, *second, area);
        if (p.alike)
            EXPECT_LT(share, 0.02) << share;
        else
            EXPECT_GE(share, 0.05) << share;
    }
}

// Every clip drawn after `c`, in drawing order: its own parts, then whatever lies above it.
void drawnAfter(Clip& c, std::vector<Clip*>& out)
{
    std::vector<Clip*> order;
    std::function<void(Clip&)> walk = [&](Clip& k) {
        if (!k.alive() || !k.visible())
            return;
        order.push_back(&k);
        k.forEachChildBottomUp([&](const Clip& kid) { walk(const_cast<Clip&>(kid)); });
    };
    Clip* root = &c;
    while (root->parent())
        root = root->parent();
    walk(*root);
    auto at = std::find(order.begin(), order.end(), &c);
    if (at != order.end())
        out.assign(at + 1, order.end());
}

TEST(TrueLooks, CaptionsKeepToTheirBandsAndNothingIsDrawnOnThem)
{
    const struct {
        const char* what;
        std::string setUp;
        const char* clip;      // the clip whose caption is read
        bool onPlate = false;  // its letters lie on the light plate its picture draws
    } captions[] = {
        {"the weapon page's qb9", kWeaponPage, "areaMenuOther.menuItemBusterQB9"},
        {"the weapon page's magnum shooter", kWeaponPage, "areaMenuOther.menuItemMagnum40x"},
        {"the weapon page's title", kWeaponPage, "areaMenuOther.title"},
        {"the qb9's own name", kWeaponPage + "tap areaMenuOther.menuItemBusterQB9\nsettle\nwait 500\n",
         "areaWeapon.qb9Weapon.title"},
        {"the belt page's Zillion Driver", kStart + "tap displayHenshinBelt.activeButton\nwait 800\n",
         "areaMenuOther.menuItemZillion"},
        {"the notice's title", kStart + "tap displayNoti.activeButton\nwait 800\n", "areaNoti.title"},
        {"the ID core popup's title", kStart + "tap displayIdCore.selectIdCore\nwait 800\n",
         "areaSelectCore.selectCoreTitle"},
        {"crack mode on", kStart + "tap displayIdCore.selectIdCore\ntap areaSelectCore.selectModeCore\nwait 800\n",
         "areaSelectCore.selectModeCore"},
        {"a cracked core's tile", kStart + "tap displayIdCore.selectIdCore\ntap areaSelectCore.selectModeCore\nwait 800\n",
         "areaSelectCore.areaCoreId.menuCoreBuffa"},
        {"NO NETWORK", "net down\nwait 5000\n", "areaNetwork"},
        {"Loading", "wait 500\n", "playButton"},
        {"the start screen's names", "wait 3000\n", "startSubtitle"},
        // The longest core name, on two lines, and the widest on one.
        {"DOOMTORVIS on the ID core button", corePicked(kLastPage, "menuCoreDoomtorvis", false),
         "displayIdCore.selectIdCore", true},
        {"DOOMTORVIS cracked on the ID core button", corePicked(kLastPage, "menuCoreDoomtorvis", true),
         "displayIdCore.selectIdCore", true},
        {"DOOMTORVIS in the socket", corePicked(kLastPage, "menuCoreDoomtorvis", false) + kSocketShown,
         "areaDesireDriver.idCoreAll", true},
        {"DOOMTORVIS cracked in the socket", corePicked(kLastPage, "menuCoreDoomtorvis", true) + kSocketShown,
         "areaDesireDriver.idCoreAll", true},
        {"PUNKJACK cracked in the socket", corePicked("", "menuCorePunkjack", true) + kSocketShown,
         "areaDesireDriver.idCoreAll", true},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.what);
        test::Harness app;
        app.run(c.setUp);
        Clip& clip = app.runner.find(c.clip);
        SurfacePtr whole = pictureOf(app);
        // The caption alone over what lies beneath it: everything drawn after it hidden, with its
        // letters and without them.
        std::vector<Clip*> after;
        drawnAfter(clip, after);
        for (Clip* k : after)
            k->setVisible(false);
        SurfacePtr bare = pictureOf(app), unlettered;
        {
            CaptionOff off(clip);
            unlettered = pictureOf(app);
        }
        for (Clip* k : after)
            k->setVisible(true);
        ASSERT_TRUE(whole && bare && unlettered);

        const SDL_Rect band = stageRect(app, c.clip);
        int letters = 0, outside = 0, covered = 0, offPlate = 0;
        int left = 1280, top = 720, right = -1, bottom = -1;  // the letters' extent
        test::forEachPixel({0, 0, 1280, 720}, [&](int x, int y) {
            if (!test::differs(test::at(*bare, x, y), test::at(*unlettered, x, y)))
                return;
            ++letters;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
            outside += x < band.x - 1 || y < band.y - 1 || x > band.x + band.w || y > band.y + band.h;
            covered += test::differs(test::at(*whole, x, y), test::at(*bare, x, y));
            // The plate is pale and nearly grey; the gem, its rim and the plate's outline are not.
            const test::Rgb ground = test::at(*unlettered, x, y);
            const int least = std::min({ground.r, ground.g, ground.b}), most = std::max({ground.r, ground.g, ground.b});
            offPlate += c.onPlate && (least < 170 || most - least > 40);
        });
        ASSERT_GT(letters, 30) << "no caption drawn";
        EXPECT_EQ(outside, 0) << "letters outside the band";
        EXPECT_EQ(offPlate, 0) << "letters off the plate";
        if (c.onPlate) {
            // Nothing drawn later reaches the plate round the letters either.
            constexpr int kMargin = 3;
            const SDL_Rect plate{left - kMargin, top - kMargin, right - left + 1 + 2 * kMargin,
                                 bottom - top + 1 + 2 * kMargin};
            EXPECT_EQ(changedShare(*whole, *bare, plate), 0.0) << "drawn over the plate";
        }
        EXPECT_LT(double(covered) / letters, 0.01) << covered << " of " << letters << " letter pixels covered";
    }
}

// The weapon page's names stand at one size: a name too long for one line at that size breaks
// onto two rather than being set smaller than its neighbours. The capitals of each button's
// first line stand as tall as on every other button.
TEST(TrueLooks, TheWeaponPagesNamesStandAtOneSize)
{
    test::Harness app;
    app.run(kWeaponPage);
    SurfacePtr shot = pictureOf(app);
    ASSERT_TRUE(shot);
    std::vector<int> capitals;
    for (const char* name : {"menuItemRaisingsword", "menuItemBujinsword", "menuItemBeatAxe", "menuItemNinjaDueler",
                             "menuItemZombieBreaker", "menuItemBusterQB9", "menuItemMagnum40x"}) {
        SCOPED_TRACE(name);
        const SDL_Rect box = stageRect(app, std::string("areaMenuOther.") + name);
        // Inside the button's white rim: its letters are the only near-white pixels there.
        const SDL_Rect face{box.x + 10, box.y + 10, box.w - 20, box.h - 20};
        // The rows of the first line, by how many letter pixels each holds: the capitals' rows
        // are the well-filled ones, a J's or a Q's tail below them holds only a few.
        std::vector<int> counts;
        for (int y = face.y; y < face.y + face.h; ++y) {
            int n = 0;
            for (int x = face.x; x < face.x + face.w; ++x) {
                const test::Rgb p = test::at(*shot, x, y);
                n += std::min({p.r, p.g, p.b}) > 215;
            }
            if (n > 0)
                counts.push_back(n);
            else if (!counts.empty())
                break;  // the end of the first line
        }
        ASSERT_FALSE(counts.empty()) << "no name found";
        const int full = *std::max_element(counts.begin(), counts.end());
        capitals.push_back(int(std::count_if(counts.begin(), counts.end(), [&](int n) { return 4 * n >= full; })));
    }
    const auto [least, most] = std::ranges::minmax(capitals);
    EXPECT_LE(most - least, 1) << "capitals from " << least << " to " << most << " px tall";
}

// The Loading spinner keeps a clear gap before the word beside it.
TEST(TrueLooks, TheLoadingSpinnerStandsClearOfItsWord)
{
    test::Harness app;
    app.run("wait 500");
    const Clip& button = app.runner.find("playButton");
    const SDL_Rect box = stageRect(app, "playButton");
    SurfacePtr lettered = pictureOf(app), unlettered;
    {
        CaptionOff off(button);
        unlettered = pictureOf(app);
    }
    ASSERT_TRUE(lettered && unlettered);
    int firstLetter = box.x + box.w, lastDot = box.x, letters = 0;
    test::forEachPixel(box, [&](int x, int y) {
        const test::Rgb c = test::at(*unlettered, x, y);
        if (test::differs(test::at(*lettered, x, y), c))
            firstLetter = std::min(firstLetter, x), ++letters;
        else if (x < box.x + box.w / 3 && std::min({c.r, c.g, c.b}) > 110 && y > box.y + box.h / 3 &&
                 y < box.y + box.h * 2 / 3)
            lastDot = std::max(lastDot, x);  // the spinner's pale dots, across the middle band
    });
    // Without the word's own pixels there is no gap to measure.
    ASSERT_GT(letters, 30) << "the word's pixels not found";
    EXPECT_GE(firstLetter - lastDot, 6) << "dots end at " << lastDot << ", letters start at " << firstLetter;
}

// Captions too long for their boxes: a strip with two words in a holder, a control with one long
// word, on a stage drawn one point a pixel.
constexpr const char* kCaptions = R"({"classes": [
  {"class": "Root", "size": [400, 300], "look": {"shape": "rect", "fill": "#101010"},
   "children": [{"name": "holder", "class": "Holder", "rect": [20, 20, 200, 200]},
                {"name": "word", "class": "Word", "rect": [260, 40, 60, 30]}]},
  {"class": "Holder", "look": {"shape": "rect", "fill": "#203040"},
   "children": [{"name": "strip", "class": "Strip", "rect": [50, 90, 100, 20]}]},
  {"class": "Strip", "look": {"shape": "rect", "fill": "#ff0000", "text": "HHHH HHHH", "textColor": "#ffff00",
                              "textSize": 20}},
  {"class": "Word", "look": {"shape": "rect", "fill": "#0000ff", "text": "HHHHHHHHHH", "textColor": "#ffff00",
                             "textSize": 24}}
]})";

class CaptionRule : public ::testing::Test, protected test::StageParts {
protected:
    CaptionRule()
    {
        library.loadText(kCaptions, "captions.json");
        library.validate();
        stage.start("Root");
        stage.root().at("word").onTap([] {});  // a control: its caption keeps to its own box
    }
    // The bounding box of the caption's yellow letters within a stage rectangle, and how many
    // separate lines of them it holds.
    struct Ink {
        SDL_Rect box{0, 0, 0, 0};
        int lines = 0;
        int outside = 0;  // yellow pixels outside `within`
    };
    Ink inkIn(const SDL_Surface& s, const SDL_Rect& look, const SDL_Rect& within)
    {
        Ink ink;
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        bool lastRow = false;
        for (int y = look.y; y < look.y + look.h; ++y) {
            bool row = false;
            for (int x = look.x; x < look.x + look.w; ++x) {
                const test::Rgb c = test::at(s, x, y);
                if (!(c.r > 200 && c.g > 200 && c.b < 80))
                    continue;
                row = true;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                ink.outside += x < within.x || y < within.y || x >= within.x + within.w || y >= within.y + within.h;
            }
            ink.lines += row && !lastRow;
            lastRow = row;
        }
        if (x1 >= 0)
            ink.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        return ink;
    }
    SurfacePtr picture()
    {
        std::string error;
        SurfacePtr s = renderStage(stage, 400, 300, error);
        EXPECT_TRUE(s) << error;
        return s;
    }
};

// Two words too wide for their strip break onto two lines at their own size rather than shrink,
// and the strip grows about its middle, inside its holder, to hold them.
TEST_F(CaptionRule, ACaptionWrapsFirstAndItsStripGrowsInsideItsHolder)
{
    SurfacePtr s = picture();
    ASSERT_TRUE(s);
    const SDL_Rect holder{20, 20, 200, 200}, strip{70, 110, 100, 20};
    const Ink ink = inkIn(*s, holder, holder);
    EXPECT_EQ(ink.lines, 2);
    // Each line's capitals stand as tall as at 20 points (DejaVu's capitals are 0.73 em).
    EXPECT_GE(ink.box.h, 2 * 0.73 * 20);
    EXPECT_LE(ink.box.w, strip.w);
    // The strip's red reaches above and below its own box, round every letter.
    auto red = [&](int x, int y) {
        const test::Rgb c = test::at(*s, x, y);
        return c.r > 200 && c.g < 60 && c.b < 60;
    };
    EXPECT_TRUE(red(strip.x + 4, ink.box.y - 1) && red(strip.x + 4, ink.box.y + ink.box.h)) << "the strip grew";
    int bare = 0;
    test::forEachPixel(ink.box, [&](int x, int y) {
        const test::Rgb c = test::at(*s, x, y);
        bare += c.r < 60 && c.g < 60;  // neither the strip nor a letter
    });
    EXPECT_EQ(bare, 0) << "a letter off the strip";
}

// One long word shrinks to fit its control, but no smaller than 14 points.
TEST_F(CaptionRule, ACaptionShrinksNoSmallerThanFourteenPoints)
{
    SurfacePtr s = picture();
    ASSERT_TRUE(s);
    const Ink ink = inkIn(*s, {220, 0, 180, 120}, {220, 0, 180, 120});
    EXPECT_EQ(ink.lines, 1);
    EXPECT_GE(ink.box.h, std::floor(0.73 * kMinCaptionSize)) << "letters " << ink.box.h << " points tall";
}

}  // namespace
}  // namespace bs

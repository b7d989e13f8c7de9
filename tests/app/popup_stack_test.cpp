#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "harness.h"
#include "platform/sdl/renderer.h"

namespace bs::test {
namespace {

constexpr const char* kDesire = "wait 3000\ntap playButton\nsettle";
constexpr const char* kLaser = "wait 3000\ntap playButton\nsettle\ntap displayHenshinBelt.activeButton\n"
                               "tap areaMenuOther.menuItemLaser\nsettle";

constexpr const char* kMenu = "click @selectBuckleLeft";
constexpr const char* kBeltPage = "click @displayHenshinBelt.activeButton";
constexpr const char* kWeaponPage = "click @displayHenshinWeapon.activeButton";
constexpr const char* kCore = "click @displayIdCore.selectIdCore";
constexpr const char* kNotice = "click @displayNoti.activeButton";
constexpr const char* kCardMenu = "click @displayCard.activeButton";

// Two popups opened one after the other, each by a click on its button, where the later one
// covers a control of the earlier one.
struct StackCase {
    const char* what;
    const char* screen;
    const char* openEarlier;
    const char* openLater;
    const char* later;           // the later popup
    const char* earlierControl;  // a control of the earlier popup that the later one covers, at least in part
    const char* laterControl;    // a control of the later popup over the earlier one
    const char* laterAnswer;     // a trace line that a click on it gives
    const char* laterClose;      // the later popup's close button
};

const StackCase kCases[] = {
    {"the belt page over the buckle menu", kDesire, kMenu, kBeltPage, "areaMenuOther", "menuSelectSuper",
     "areaMenuOther.menuItemVision", "goto root vision", "areaMenuOther.buttonDriverClose"},
    {"the buckle menu over the belt page", kDesire, kBeltPage, kMenu, "areaMenuList", "areaMenuOther.menuItemVision",
     "areaMenuList.menuItemMagnum", "goto areaDesireDriver.buckleListLeft magnum", "areaMenuList.closeAreaBuckle"},
    {"the weapon page over the ID core popup", kDesire, kCore, kWeaponPage, "areaMenuOther",
     "areaSelectCore.selectModeCore", "areaMenuOther.menuItemMagnum40x", "goto areaWeapon 40x",
     "areaMenuOther.buttonClose"},
    {"the ID core popup over the weapon page", kDesire, kWeaponPage, kCore, "areaSelectCore",
     "areaMenuOther.menuItemRaisingsword", "areaCoreId.menuCoreBuffa", "goto displayIdCore.selectIdCore buffa",
     "areaSelectCore.buttonClose"},
    {"the ID core popup over the buckle menu", kDesire, kMenu, kCore, "areaSelectCore", "menuItemFantasy",
     "areaCoreId.menuCoreBuffa", "goto displayIdCore.selectIdCore buffa", "areaSelectCore.buttonClose"},
    {"the buckle menu over the ID core popup", kDesire, kCore, kMenu, "areaMenuList", "areaCoreId.menuCoreSeeker",
     "areaMenuList.menuItemMagnum", "goto areaDesireDriver.buckleListLeft magnum", "areaMenuList.closeAreaBuckle"},
    {"the notice over the buckle menu", kDesire, kMenu, kNotice, "areaNoti", "menuItemMonster", "areaNoti.buttonClose",
     "goto areaNoti none", "areaNoti.buttonClose"},
    {"the buckle menu over the notice", kDesire, kNotice, kMenu, "areaMenuList", "areaNoti.buttonClose",
     "areaMenuList.menuItemMagnum", "goto areaDesireDriver.buckleListLeft magnum", "areaMenuList.closeAreaBuckle"},
    {"the notice over the weapon page", kDesire, kWeaponPage, kNotice, "areaNoti",
     "areaMenuOther.menuItemRaisingsword", "areaNoti.buttonClose", "goto areaNoti none", "areaNoti.buttonClose"},
    {"the weapon page over the notice", kDesire, kNotice, kWeaponPage, "areaMenuOther", "areaNoti.buttonClose",
     "areaMenuOther.menuItemMagnum40x", "goto areaWeapon 40x", "areaMenuOther.buttonClose"},
    {"the notice over the ID core popup", kDesire, kCore, kNotice, "areaNoti", "areaCoreId.menuCoreBuffa",
     "areaNoti.buttonClose", "goto areaNoti none", "areaNoti.buttonClose"},
    {"the ID core popup over the notice", kDesire, kNotice, kCore, "areaSelectCore", "areaNoti.buttonClose",
     "areaCoreId.menuCoreBuffa", "goto displayIdCore.selectIdCore buffa", "areaSelectCore.buttonClose"},
    {"the card menu over the belt page", kLaser, kBeltPage, kCardMenu, "areaMenuList", "areaMenuOther.menuItemZillion",
     "areaCardMenu.menuItemKyuun", "goto displayCard remove", "areaCardMenu.buttonClose"},
    {"the belt page over the card menu", kLaser, kCardMenu, kBeltPage, "areaMenuOther", "areaCardMenu.menuItemZiin",
     "areaMenuOther.menuItemVision", "goto root vision", "areaMenuOther.buttonDriverClose"},
};

// A clip's box on the stage; popups and their controls stand upright.
Rect stageBox(Harness& app, const std::string& path)
{
    Clip& c = app.runner.find(path);
    Point mid = app.stage().stagePointOf(c);
    return {mid.x - c.box().w / 2, mid.y - c.box().h / 2, c.box().w, c.box().h};
}

Rect overlap(const Rect& a, const Rect& b)
{
    double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0, std::min(a.x + a.w, b.x + b.w) - x), std::max(0.0, std::min(a.y + a.h, b.y + b.h) - y)};
}

bool inside(Point p, const Rect& r) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

// The popup a control belongs to: its ancestor just below the root.
Clip& popupOf(Harness& app, const std::string& path)
{
    Clip* c = &app.runner.find(path);
    while (c->parent() && c->parent()->parent())
        c = c->parent();
    return *c;
}

std::string clickAt(Point p)
{
    char line[64];
    std::snprintf(line, sizeof line, "click %.1f %.1f", p.x, p.y);
    return line;
}

// The harness on the case's screen with the given popups opened, one after the other.
void open(Harness& app, const StackCase& c, std::initializer_list<const char*> popups)
{
    app.run(c.screen);
    for (const char* popup : popups) {
        app.runAt(popup);
        app.run("wait 500");
    }
    app.run("wait 1000");  // the markers of those clicks are gone
    app.clearTrace();
}

SurfacePtr picture(Harness& app)
{
    std::string error;
    SurfacePtr s = renderStage(app.stage(), 1280, 720, error);
    EXPECT_TRUE(s) << error;
    return s;
}

// The greatest difference of a colour channel between two pictures over a region.
int largestDifference(const SDL_Surface& a, const SDL_Surface& b, const Rect& r)
{
    int most = 0;
    for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.h) - 1; ++y)
        for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.w) - 1; ++x) {
            const Uint8* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const Uint8* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            for (int i = 0; i < 3; ++i)
                most = std::max(most, std::abs(p[i] - q[i]));
        }
    return most;
}

// The popup opened last lies on top of the one before it: a click where both lie reaches only
// the later one, it is drawn over the earlier one's controls, and once it closes the earlier
// one answers again as before.
void checkStack(const StackCase& c)
{
    Harness both;
    open(both, c, {c.openEarlier, c.openLater});
    const Rect covered = overlap(stageBox(both, c.earlierControl), stageBox(both, c.later));
    ASSERT_TRUE(covered.w > 0 && covered.h > 0) << c.earlierControl << " lies outside " << c.later;
    // Every popup has its close button in the same corner: the later one's may lie exactly over
    // the earlier one's, where a click closes the later popup alone.
    const Rect laterClose = stageBox(both, c.laterClose), earlierBox = stageBox(both, c.earlierControl);
    const bool twins = std::abs(laterClose.x - earlierBox.x) < 1 && std::abs(laterClose.y - earlierBox.y) < 1 &&
                       std::abs(laterClose.w - earlierBox.w) < 1 && std::abs(laterClose.h - earlierBox.h) < 1;
    SurfacePtr bothShown = picture(both);

    // The earlier popup alone: what a click on its covered control gives, and how it looks.
    Harness earlier;
    open(earlier, c, {c.openEarlier});
    SurfacePtr earlierShown = picture(earlier);
    // Where the earlier control takes a click and no control of the later one lies, when there
    // is such a point: a click there must reach nothing.
    Point spot = covered.center();
    const Clip& control = earlier.runner.find(c.earlierControl);
    auto free = [&](Point p) {
        const Clip* hit = earlier.stage().hitTest(p);
        return hit && (hit == &control || control.isAncestorOf(*hit)) && !both.stage().hitTest(p);
    };
    for (double y = covered.y + 2; !twins && !free(spot) && y < covered.y + covered.h - 2; y += 3)
        for (double x = covered.x + 2; !free(spot) && x < covered.x + covered.w - 2; x += 3)
            spot = {x, y};
    earlier.run(clickAt(spot) + "\nwait 100");
    const std::vector<std::string> answer = earlier.trace().lines();
    ASSERT_FALSE(answer.empty()) << c.earlierControl << " does not answer at " << clickAt(spot);
    // The later popup alone, as it looks there.
    Harness later;
    open(later, c, {c.openLater});
    SurfacePtr laterShown = picture(later);

    // Both: only the later one is seen and reached there.
    ASSERT_TRUE(earlierShown && laterShown && bothShown);
    if (twins)
        EXPECT_LE(largestDifference(*earlierShown, *laterShown, covered), 40) << "two close buttons of two styles";
    else
        EXPECT_GT(largestDifference(*earlierShown, *laterShown, covered), 40) << "nothing to tell the two apart";
    // A close button's soft rim lets a trace of the one exactly beneath it through.
    EXPECT_LE(largestDifference(*bothShown, *laterShown, covered), twins ? 40 : 2)
        << c.earlierControl << " shows through " << c.later;
    both.run(clickAt(spot) + "\nwait 100");
    std::vector<std::string> reached;
    for (const auto& line : answer)
        if (both.trace().has(line))
            reached.push_back(line);
    EXPECT_TRUE(reached.empty()) << c.earlierControl << " answers beneath " << c.later << ":\n"
                                 << both.trace().str();

    // Closing the later one leaves the earlier one as it was.
    both.runAt(std::string(twins ? "" : std::string("click @") + c.laterClose + "\nwait 500\n") + "clear\n" +
               clickAt(spot) + "\nwait 100");
    EXPECT_EQ(both.trace().lines(), answer);

    // A control of the later one takes its click where the earlier one lies too.
    Harness pick;
    open(pick, c, {c.openEarlier, c.openLater});
    const Point onLater = stageBox(pick, c.laterControl).center();
    ASSERT_TRUE(inside(onLater, stageBox(pick, popupOf(pick, c.earlierControl).path())))
        << c.laterControl << " lies outside the earlier popup";
    pick.run(clickAt(onLater) + "\nwait 100");
    EXPECT_TRUE(pick.trace().has(c.laterAnswer)) << pick.trace().str();
}

class PopupStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(PopupStack, ThePopupOpenedLastLiesOnTop)
{
    try {
        checkStack(GetParam());
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// "the belt page over the buckle menu" runs as TheBeltPageOverTheBuckleMenu.
std::string caseName(const ::testing::TestParamInfo<StackCase>& info)
{
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        if (*p == ' ') {
            upper = true;
        } else {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pairs, PopupStack, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace bs::test

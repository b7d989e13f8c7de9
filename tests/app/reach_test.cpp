// A sweep of every control a user can see, on every screen and in every popup opened by itself:
// a finger on the middle of a control must reach that control, the control must lie on the
// stage, and it must be big enough for a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "desire/buckle_rack.h"
#include "harness.h"

namespace bs::test {
namespace {

// A finger's size in stage pixels, on the 1280x720 stage.
constexpr double kFinger = 40;

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    double w() const { return right - left; }
    double h() const { return bottom - top; }
    bool empty() const { return right < left; }
    void add(const Box& b)
    {
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
    }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool contains(const Box& b) const { return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom; }
};

std::string str(Point p)
{
    char s[48];
    std::snprintf(s, sizeof s, "(%.0f, %.0f)", p.x, p.y);
    return s;
}

std::string str(const Box& b)
{
    char s[96];
    std::snprintf(s, sizeof s, "%.0fx%.0f at (%.0f, %.0f)", b.w(), b.h(), b.left, b.top);
    return s;
}

bool drawn(const Clip& c) { return c.def().look.resolve(c.currentLabel()).shape.value_or("none") != "none"; }

// A clip's box on the stage, turned as it and its ancestors turn.
Box stageBox(const Clip& c)
{
    Box b;
    const Rect& r = c.box();
    for (Point p : {Point{0, 0}, Point{r.w, 0}, Point{0, r.h}, Point{r.w, r.h}}) {
        for (const Clip* k = &c; k->parent(); k = k->parent())
            p = toParent(k->box(), k->rotation(), p);
        b.add({p.x, p.y, p.x, p.y});
    }
    return b;
}

// What a control draws: the boxes of its own look and of every shown clip inside it, which
// the hit test counts as the control's.
void drawnParts(const Clip& c, Box& extent)
{
    if (!c.visible() || !c.alive())
        return;
    if (drawn(c))
        extent.add(stageBox(c));
    for (std::size_t i = 0; i < c.timelineChildCount(); ++i)
        drawnParts(*c.children()[i], extent);
}

// One shown control as the sweep met it.
struct Control {
    std::string view, path;
    Box extent;                    // what it draws, on the stage
    std::vector<Point> aims;       // where a finger lands on it: its middle, then its quarters
    std::vector<std::string> hit;  // what each aim reaches: "" when it is the control or inside it
};

// The clips shown now, in drawing order.
std::vector<const Clip*> shownClips(const Clip& root)
{
    std::vector<const Clip*> order;
    std::vector<const Clip*> todo{&root};
    while (!todo.empty()) {
        const Clip* c = todo.back();
        todo.pop_back();
        if (!c->alive() || !c->visible())
            continue;
        order.push_back(c);
        for (std::size_t i = c->timelineChildCount(); i-- > 0;)
            todo.push_back(c->children()[i].get());
    }
    return order;
}

// Every control that draws something, except those wholly under a clip drawn above them that
// keeps a finger itself (an open popup, a buckle on the over-rack): no one sees those.
void sweep(Stage& stage, const std::string& view, std::vector<Control>& out)
{
    const std::vector<const Clip*> order = shownClips(stage.root());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Clip& c = *order[i];
        if (!c.handlesPointer())
            continue;
        Control seen{view, c.path(), {}, {}, {}};
        drawnParts(c, seen.extent);
        if (seen.extent.empty())
            continue;
        bool hidden = false;
        for (std::size_t j = i + 1; j < order.size() && !hidden; ++j) {
            const Clip& above = *order[j];
            hidden = !c.isAncestorOf(above) && (above.isPanel() || above.handlesPointer()) && drawn(above) &&
                     stageBox(above).contains(seen.extent);
        }
        if (hidden)
            continue;
        // Its middle and the middles of its quarters, turned as it and its ancestors turn.
        const Rect& r = c.box();
        for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
            Point p{fx * r.w, fy * r.h};
            for (const Clip* k = &c; k->parent(); k = k->parent())
                p = toParent(k->box(), k->rotation(), p);
            seen.aims.push_back(p);
            const Clip* hit = stage.hitTest(p);
            seen.hit.push_back(hit && (hit == &c || c.isAncestorOf(*hit)) ? "" : hit ? hit->path() : "nothing");
        }
        out.push_back(std::move(seen));
    }
}

constexpr const char* kStart = "wait 3000\n";
constexpr const char* kDesire = "wait 3000\ntap playButton\nsettle\n";
constexpr const char* kMagnumIn = "tap selectBuckleLeft\ntap menuItemMagnum\ntap buckleListLeft.magnumRB\nsettle\n";
constexpr const char* kZombieIn = "tap selectBuckleRight\ntap menuItemZombie\ntap buckleListRight.zombieRB\nsettle\n";
constexpr const char* kBeltPage = "tap displayHenshinBelt.activeButton\n";
constexpr const char* kWeaponPage = "tap displayHenshinWeapon.activeButton\n";
constexpr const char* kMenu = "tap selectBuckleLeft\n";
constexpr const char* kCores = "tap displayIdCore.selectIdCore\n";

// A screen or a single popup, reached by taps from the start.
struct Scene {
    std::string name;
    std::string steps;
};

std::vector<Scene> scenes()
{
    const std::string desire = kDesire;
    std::vector<Scene> s = {
        {"start", kStart},
        {"desire empty", desire},
        {"desire picked", desire + "tap selectBuckleLeft\ntap menuItemMagnum\ntap selectBuckleRight\ntap menuItemZombie"},
        {"desire pushed in", desire + kMagnumIn + kZombieIn},
        {"desire transformed", desire + kMagnumIn + kZombieIn + "tap magnumActiveButton\ntap activeZombieButton\nsettle"},
        {"desire turned", desire + kMagnumIn + "tap revolveOn\nsettle"},
        {"vision", desire + kBeltPage + "tap areaMenuOther.menuItemVision"},
        {"vision with a buckle", desire + kBeltPage + "tap areaMenuOther.menuItemVision\n"
                                                      "tap displayVisionBuckle.activeButton\ntap areaMenuList.menuItemMagnum\n"
                                                      "tap areaVisionDriver.areaBuckle.magnumRB\nsettle"},
        {"zillion", desire + kBeltPage + "tap areaMenuOther.menuItemZillion"},
        {"zillion with a buckle", desire + kBeltPage + "tap areaMenuOther.menuItemZillion\n"
                                                       "tap displayZillionBuckle.activeButton\ntap areaMenuList.menuItemZombie\n"
                                                       "tap areaZillionDriver.areaBuckle.zombieRB\nsettle"},
        {"laser", desire + kBeltPage + "tap areaMenuOther.menuItemLaser"},
        {"laser with a card", desire + kBeltPage + "tap areaMenuOther.menuItemLaser\ntap displayCard.activeButton\n"
                                                   "tap areaMenuList.menuItemBeroba\nsettle"},
        {"card menu", desire + kBeltPage + "tap areaMenuOther.menuItemLaser\ntap displayCard.activeButton"},
        {"belt page", desire + kBeltPage},
        {"weapon page", desire + kWeaponPage},
        {"notice", desire + "tap displayNoti.activeButton"},
        {"menu on vision", desire + kBeltPage + "tap areaMenuOther.menuItemVision\ntap displayVisionBuckle.activeButton"},
        {"menu on zillion", desire + kBeltPage + "tap areaMenuOther.menuItemZillion\ntap displayZillionBuckle.activeButton"},
        {"belt page on laser", desire + kBeltPage + "tap areaMenuOther.menuItemLaser\n" + kBeltPage},
        {"notice on laser", desire + kBeltPage + "tap areaMenuOther.menuItemLaser\ntap displayNoti.activeButton"},
        {"menu gigant", desire + "show left poweredBuilder\ntap buckleListLeft.poweredBuilderRB\nsettle\n"
                                 "tap buckleListLeft.gigantSelectItem1"},
        {"core page1 crack mode", desire + kCores + "tap areaSelectCore.selectModeCore"},
    };
    for (const char* tab : {"main", "other", "upgrade", "super", "special", "legend", "legend1", "fanmade"})
        s.push_back({std::string("menu ") + tab, desire + kMenu + "tab " + tab});
    s.push_back({"core page1", desire + kCores});
    s.push_back({"core page2", desire + kCores + "tap areaSelectCore.selectPage2"});
    s.push_back({"core page3", desire + kCores + "tap areaSelectCore.selectPage2\ntap areaSelectCore.selectPage3"});
    for (const char* item : {"menuItemRaisingsword", "menuItemBujinsword", "menuItemBeatAxe", "menuItemNinjaDueler",
                             "menuItemZombieBreaker", "menuItemMagnum40x", "menuItemBusterQB9"})
        s.push_back({std::string("weapon ") + item, desire + kWeaponPage + "tap areaMenuOther." + item + "\nsettle"});
    return s;
}

// Every rack page with its buckle beside the belt and pushed in, on each side of the Desire
// Driver (also turned) and in the one slot of the Vision and the Zillion Driver.
void sweepRacks(std::vector<Control>& out)
{
    struct Rack {
        const char* side;  // of the steps "show" and "page"
        const char* rack;
        const char* belt;  // the steps that show the belt
    };
    const Rack racks[] = {
        {"left", "buckleListLeft", ""},
        {"right", "buckleListRight", ""},
        {"vision", "areaVisionDriver.areaBuckle", "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision"},
        {"vision", "areaZillionDriver.areaBuckle", "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemZillion"},
    };
    for (const Rack& r : racks) {
        Harness app;
        app.steps(std::string(kDesire) + r.belt);
        const std::string side = r.side;
        const bool desire = side != "vision";
        for (const RackPage& page : rackPages()) {
            const std::string label(page.label);
            const std::string where = std::string(r.rack) + " " + label;
            app.steps("show " + side + " " + label);
            sweep(app.stage(), where + " beside the belt", out);
            // The buckle takes the tap that pushes it in (the Plosion Rage halves: the first).
            Clip& rack = app.runner.find(r.rack);
            auto buckle = std::find_if(rack.children().begin(), rack.children().end(),
                                       [](const auto& k) { return k->alive() && k->handlesPointer(); });
            ASSERT_NE(buckle, rack.children().end()) << where;
            app.steps("tap " + (*buckle)->path() + "\nsettle");
            sweep(app.stage(), where + " in the belt", out);
            if (desire) {
                app.steps("tap revolveOn\nsettle");
                sweep(app.stage(), where + " in the turned belt", out);
                app.steps("tap revolveOn\nsettle\nclear " + side);
            }
            app.steps("page " + side + " none");
        }
    }
}

const std::vector<Control>& everyControl()
{
    static const std::vector<Control> all = [] {
        std::vector<Control> out;
        for (const Scene& s : scenes()) {
            Harness app;
            app.steps(s.steps);
            EXPECT_FALSE(app.trace().has("error")) << s.name << ":\n" << app.trace().str();
            sweep(app.stage(), s.name, out);
        }
        sweepRacks(out);
        return out;
    }();
    return all;
}

TEST(Reach, AFingerOnAControlReachesIt)
{
    for (const Control& c : everyControl())
        for (std::size_t i = 0; i < c.aims.size(); ++i)
            if (!c.hit[i].empty())
                ADD_FAILURE() << c.view << ": a finger on " << c.path << " at " << str(c.aims[i])
                              << (i ? " (a quarter of it)" : " (its middle)") << " reaches " << c.hit[i];
}

TEST(Reach, EveryControlLiesOnTheStage)
{
    const Box stage{0, 0, 1280, 720};
    for (const Control& c : everyControl())
        if (!stage.contains(c.extent))
            ADD_FAILURE() << c.view << ": " << c.path << " draws " << str(c.extent) << ", not all of it on the stage";
}

TEST(Reach, EveryControlIsAFingerWide)
{
    for (const Control& c : everyControl())
        if (c.extent.w() < kFinger || c.extent.h() < kFinger)
            ADD_FAILURE() << c.view << ": " << c.path << " draws " << str(c.extent) << ", less than a finger ("
                          << kFinger << "x" << kFinger << ")";
}

}  // namespace
}  // namespace bs::test

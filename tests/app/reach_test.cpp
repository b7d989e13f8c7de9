// A sweep of every control a user can see, on every screen and in every popup opened by itself:
// a finger on the middle of a control must reach that control, the control must lie on the
// stage, and it must be big enough for a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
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
    bool contains(const Box& b) const
    {
        return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom;
    }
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

bool drawn(const Clip& c)
{
    return c.def().look.resolve(c.currentLabel()).shape.value_or("none") != "none";
}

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

// Whether a clip shows anything itself: an undrawn tap target (a clear box) shows nothing.
bool showsSomething(const Clip& c)
{
    if (!drawn(c))
        return false;
    LookStyle style = c.def().look.resolve(c.currentLabel());
    const std::string fill = style.fill.value_or("");
    const bool clearFill = fill.empty() || (fill.size() == 9 && fill.compare(7, 2, "00") == 0);
    return style.art || style.text || style.stroke || !clearFill;
}

// The boxes of what a clip and the shown clips inside it show.
void seenParts(const Clip& c, Box& extent)
{
    if (!c.visible() || !c.alive())
        return;
    if (showsSomething(c))
        extent.add(stageBox(c));
    for (std::size_t i = 0; i < c.timelineChildCount(); ++i)
        seenParts(*c.children()[i], extent);
}

// What hides the clips beneath it from a finger: an open popup, and a buckle on its rack.
bool covers(const Clip& c)
{
    static const std::string racks[] = {"buckleLeft", "buckleRight", "BuckleListRightOver", "buckleVision"};
    return c.isPanel() ||
           (c.parent() && std::find(std::begin(racks), std::end(racks), c.parent()->className()) != std::end(racks));
}

// One shown control as the sweep met it.
struct Control {
    std::string view, path;
    Box extent;                    // what it draws, on the stage
    std::vector<Point> aims;       // where a finger lands on it: its middle, then its quarters
    std::vector<std::string> hit;  // what each aim reaches: "" when it is the control or inside it
};

// The controls, and the covers (panels and buckles, which hide what lies beneath them).
struct Swept {
    std::vector<Control> controls, covers;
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
        std::vector<const Clip*> kids;
        c->forEachChildBottomUp([&](const Clip& k) { kids.push_back(&k); });
        todo.insert(todo.end(), kids.rbegin(), kids.rend());
    }
    return order;
}

// Every control that draws something, except those wholly under a clip drawn above them that
// keeps a finger itself (an open popup, a buckle on the over-rack, the joined face over the core
// socket): no one sees those.
void sweep(Stage& stage, const std::string& view, Swept& swept)
{
    std::vector<Control>& out = swept.controls;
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
            hidden = !c.isAncestorOf(above) && (above.keepsHits() || above.handlesPointer()) && drawn(above) &&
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
    // Where a cover is drawn a finger reaches the cover, a clip inside it or one that holds it,
    // or a clip drawn above it that shows something there: never one that the cover hides.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Clip& c = *order[i];
        if (!covers(c) || !drawn(c))
            continue;
        Control cover{view, c.path(), stageBox(c), {}, {}};
        const Rect& r = c.box();
        for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
            Point p{fx * r.w, fy * r.h};
            for (const Clip* k = &c; k->parent(); k = k->parent())
                p = toParent(k->box(), k->rotation(), p);
            const Clip* hit = stage.hitTest(p);
            std::string reached;
            if (hit && hit != &c && !c.isAncestorOf(*hit) && !hit->isAncestorOf(c)) {
                const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), hit) - order.begin());
                Box shows;
                seenParts(*hit, shows);
                const bool above = at > i && !shows.empty() && shows.contains(Box{p.x, p.y, p.x, p.y});
                if (!above)
                    reached = hit->path();
            }
            cover.aims.push_back(p);
            cover.hit.push_back(reached);
        }
        swept.covers.push_back(std::move(cover));
    }
}

constexpr const char* kDesire = "wait 3000\ntap playButton\nsettle";
constexpr const char* kBeltPage = "tap displayHenshinBelt.activeButton";
constexpr const char* kWeaponPage = "tap displayHenshinWeapon.activeButton";
constexpr const char* kMenu = "tap selectBuckleLeft";
constexpr const char* kCores = "tap displayIdCore.selectIdCore";

// A screen or a single popup: the view swept, and the steps that lead there from the stop before.
struct Stop {
    std::string view;
    std::string steps;
};

// Walks through every screen and every popup by itself, one app for each walk.
std::vector<std::vector<Stop>> walks()
{
    std::vector<std::vector<Stop>> w = {
        {{"start", "wait 3000"},
         {"desire empty", "tap playButton\nsettle"},
         {"desire picked", "tap selectBuckleLeft\ntap menuItemMagnum\ntap selectBuckleRight\ntap menuItemZombie"},
         {"desire pushed in", "tap buckleListLeft.magnumRB\nsettle\ntap buckleListRight.zombieRB\nsettle"},
         {"desire transformed", "tap magnumActiveButton\ntap activeZombieButton\nsettle"},
         {"desire turned", "tap revolveOn\nsettle"},
         {"belt page", kBeltPage},
         {"vision", "tap areaMenuOther.menuItemVision"},
         {"menu on vision", "tap displayVisionBuckle.activeButton"},
         {"vision with a buckle", "tap areaMenuList.menuItemMagnum\ntap areaVisionDriver.areaBuckle.magnumRB\nsettle"},
         {"belt page on vision", kBeltPage},
         {"zillion", "tap areaMenuOther.menuItemZillion"},
         {"menu on zillion", "tap displayZillionBuckle.activeButton"},
         {"zillion with a buckle",
          "tap areaMenuList.menuItemZombie\ntap areaZillionDriver.areaBuckle.zombieRB\nsettle"},
         {"belt page on zillion", kBeltPage},
         {"laser", "tap areaMenuOther.menuItemLaser"},
         {"card menu", "tap displayCard.activeButton"},
         {"laser with a card", "tap areaMenuList.menuItemBeroba\nsettle"},
         {"belt page on laser", kBeltPage},
         {"notice on laser", "tap areaMenuOther.buttonDriverClose\ntap displayNoti.activeButton"}},
        // The pair's right half stands on the over-rack, wholly over the buckle the right rack
        // still shows.
        {{"desire bujin pair over a boost", std::string(kDesire) + "\ntap selectBuckleRight\ntap menuItemBoost\n" +
                                                kMenu + "\ntab super\ntap menuItemBujin2\nsettle"},
         {"menu gigant",
          "clear left\nclear right\npage left none\nshow left poweredBuilder\n"
          "tap buckleListLeft.poweredBuilderRB\nsettle\ntap buckleListLeft.gigantSelectItem1"}},
        {{"core page1", std::string(kDesire) + "\n" + kCores},
         {"core page1 crack mode", "tap areaSelectCore.selectModeCore"},
         {"core page2", "tap areaSelectCore.selectPage2"},
         {"core page3", "tap areaSelectCore.selectPage3"},
         {"notice", "tap areaSelectCore.buttonClose\ntap displayNoti.activeButton"},
         {"weapon page", std::string("tap areaNoti.buttonClose\n") + kWeaponPage}},
    };
    std::vector<Stop> menu{{"desire", kDesire}};
    for (const char* tab : {"main", "other", "upgrade", "super", "special", "legend", "legend1", "fanmade"})
        menu.push_back(
            {std::string("menu ") + tab, (menu.size() == 1 ? kMenu + std::string("\n") : "") + "tab " + tab});
    w.push_back(menu);
    std::vector<Stop> weapons{{"desire", kDesire}};
    for (const char* item : {"menuItemRaisingsword", "menuItemBujinsword", "menuItemBeatAxe", "menuItemNinjaDueler",
                             "menuItemZombieBreaker", "menuItemMagnum40x", "menuItemBusterQB9"})
        weapons.push_back({std::string("weapon ") + item,
                           std::string(weapons.size() == 1 ? "" : "tap displayHenshinWeapon.removeButton\nsettle\n") +
                               kWeaponPage + "\ntap areaMenuOther." + item + "\nsettle"});
    w.push_back(weapons);
    return w;
}

// Every rack page with its buckle beside the belt and pushed in, on each side of the Desire
// Driver (also turned) and in the one slot of the Vision and the Zillion Driver.
void sweepRacks(Swept& out)
{
    struct Rack {
        const char* side;  // of the steps "show" and "page"
        const char* rack;
        const char* belt;  // the steps that show the belt
    };
    const Rack racks[] = {
        {"left", "buckleListLeft", ""},
        {"right", "buckleListRight", ""},
        {"vision", "areaVisionDriver.areaBuckle",
         "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemVision"},
        {"vision", "areaZillionDriver.areaBuckle",
         "tap displayHenshinBelt.activeButton\ntap areaMenuOther.menuItemZillion"},
    };
    for (const Rack& r : racks) {
        Harness app;
        app.steps(kDesire);
        app.steps(r.belt);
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

const Swept& everything()
{
    static const Swept all = [] {
        Swept out;
        for (const auto& walk : walks()) {
            Harness app;
            for (const Stop& stop : walk) {
                app.steps(stop.steps);
                sweep(app.stage(), stop.view, out);
            }
            EXPECT_FALSE(app.trace().has("error")) << walk.back().view << ":\n" << app.trace().str();
        }
        sweepRacks(out);
        return out;
    }();
    return all;
}

const std::vector<Control>& everyControl() { return everything().controls; }

// Failures, one for each control and fault however many views show it: the first view met
// names where to look.
class Faults {
public:
    void add(const Control& c, const std::string& fault, const std::string& where = "")
    {
        auto [it, fresh] = m_seen.try_emplace(c.path + " " + fault);
        if (fresh)
            it->second.first = c.view + ": " + c.path + where + " " + fault;
        ++it->second.second;
    }
    ~Faults()
    {
        for (const auto& [key, first] : m_seen)
            ADD_FAILURE() << first.first
                          << (first.second > 1 ? " (and in " + std::to_string(first.second - 1) + " more views)" : "");
    }

private:
    std::map<std::string, std::pair<std::string, int>> m_seen;
};

TEST(Reach, AFingerOnAControlReachesIt)
{
    Faults faults;
    for (const Control& c : everyControl())
        for (std::size_t i = 0; i < c.aims.size(); ++i)
            if (!c.hit[i].empty())
                faults.add(c, std::string(i ? "(a quarter of it)" : "(its middle)") + " reaches " + c.hit[i],
                           " at " + str(c.aims[i]));
}

// Hits run in the order the clips are drawn: the joined Plosion Rage face covers the core
// socket, so a finger between its halves reaches neither the socket nor its tap target.
TEST(Reach, WhatACoverHidesTakesNoFinger)
{
    Faults faults;
    for (const Control& c : everything().covers)
        for (std::size_t i = 0; i < c.aims.size(); ++i)
            if (!c.hit[i].empty())
                faults.add(c, std::string(i ? "(a quarter of it)" : "(its middle)") + " lets a finger through to " +
                                  c.hit[i],
                           " at " + str(c.aims[i]));
}

TEST(Reach, EveryControlLiesOnTheStage)
{
    const Box stage{0, 0, 1280, 720};
    Faults faults;
    for (const Control& c : everyControl())
        if (!stage.contains(c.extent))
            faults.add(c, "draws " + str(c.extent) + ", not all of it on the stage");
}

TEST(Reach, EveryControlIsAFingerWide)
{
    Faults faults;
    for (const Control& c : everyControl())
        if (c.extent.w() < kFinger || c.extent.h() < kFinger)
            faults.add(c, "draws " + str(c.extent) + ", less than a finger");
}

}  // namespace
}  // namespace bs::test

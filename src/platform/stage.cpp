/*
 * Builds clips from the library, advances their timelines at 30 frames a second and turns pointer
 * input into press, release and tap handlers. A pointer event is hit-tested from the root down,
 * then handlers run from the clip found up through its parents. Since handlers may drop clips, the
 * loops that run them keep a weak lifetime beside the raw pointer, and buried clips are freed only
 * when the outermost guarded call ends. The held-press state is shared by press, release,
 * pointerMove and drop.
 */
#include "stage.h"

#include <algorithm>

namespace bs {

std::unique_ptr<Clip> ClipFactory::make(std::string_view className) const
{
    auto it = m_makers.find(std::string(className));
    return it == m_makers.end() ? std::make_unique<Clip>() : it->second();
}

Stage::Stage(Services services, const ClipLibrary& library, const ClipFactory& factory)
    : m_services(services), m_library(library), m_factory(factory)
{
    // The guard captures this, so the destructor replaces it with an empty one before tearing
    // anything down.
    loop().setGuard([this](const std::function<void()>& fn) { guarded(fn); });
}

Stage::~Stage()
{
    loop().setGuard({});
    m_nextFrame.cancel();
    if (m_root)
        m_root->kill();
    m_root.reset();
    m_graveyard.clear();
}

std::unique_ptr<Clip> Stage::instantiate(std::string_view className, std::string_view instanceName, Clip* parent,
                                         const Placement* placement, const Rect& box, double rotation)
{
    const ClipClassDef* def = m_library.find(className);
    if (!def)
        throw MissingClip("no clip class " + std::string(className) + " in the library");
    std::unique_ptr<Clip> clip = m_factory.make(className);
    clip->m_name = std::string(instanceName);
    clip->m_def = def;
    clip->m_stage = this;
    clip->m_parent = parent;
    clip->m_placement = placement;
    clip->m_box = box;
    // Only a box with both sides zero takes the class size: create passes an empty Rect, so a 40
    // by 20 class gives a 40 by 20 clip, while a box 0 wide and 5 high stays as given.
    if (clip->m_box.w == 0 && clip->m_box.h == 0) {
        clip->m_box.w = def->width;
        clip->m_box.h = def->height;
    }
    clip->m_rotation = rotation;
    clip->m_panel = m_factory.isPanel(className);
    clip->m_cover = m_factory.isCover(className);
    std::vector<Clip*>& named = m_named[clip->m_name];
    clip->m_namedSlot = named.size();
    named.push_back(clip.get());
    return clip;
}

// Removes by moving the last entry into the gap, so nothing else shifts. With A, B, C in slots 0
// to 2, forgetting A leaves C, B and sets C's slot to 0; the list is therefore not in creation
// order. A clip not found in its slot is ignored, so a second call changes nothing.
void Stage::forget(Clip& clip)
{
    auto it = m_named.find(clip.m_name);
    if (it == m_named.end() || clip.m_namedSlot >= it->second.size() || it->second[clip.m_namedSlot] != &clip)
        return;
    std::vector<Clip*>& named = it->second;
    named[clip.m_namedSlot] = named.back();
    named[clip.m_namedSlot]->m_namedSlot = clip.m_namedSlot;
    named.pop_back();
}

const std::vector<Clip*>& Stage::clipsNamed(const std::string& name) const
{
    // Callers get a reference to the live list, which instantiate and forget change; code that
    // creates or removes clips of this name while looping needs its own copy.
    static const std::vector<Clip*> none;
    auto it = m_named.find(name);
    return it == m_named.end() ? none : it->second;
}

Clip& Stage::start(const std::string& rootClass)
{
    const ClipClassDef* def = m_library.find(rootClass);
    if (!def)
        throw MissingClip("no clip class " + rootClass + " in the library");
    m_root = instantiate(rootClass, "root", nullptr, nullptr, Rect{0, 0, def->width, def->height}, 0);
    // m_root is set before initialize runs, so code called from there can already use root(). An
    // error in it is logged and the frames start anyway.
    guarded([this] { m_root->initialize(); });
    scheduleFrame();
    return *m_root;
}

double Stage::width() const { return m_root ? m_root->box().w : 0; }
double Stage::height() const { return m_root ? m_root->box().h : 0; }

std::unique_ptr<Clip> Stage::create(std::string_view className, std::string_view instanceName)
{
    auto clip = instantiate(className, instanceName, nullptr, nullptr, Rect{}, 0);
    clip->initialize();
    return clip;
}

void Stage::scheduleFrame()
{
    // The time comes from the frame number instead of adding a period to now, so rounding does not
    // build up: frame 3 is due at 100 ms, frame 30 at 1000 ms.
    m_nextFrame = loop().atQuietly(frameTime(m_frameCount + 1), EventKind::Frame, [this] { tickFrame(); });
}

std::optional<Millis> Stage::nextBusyFrame() const
{
    if (!m_root || !m_timelinesMayPlay)
        return std::nullopt;
    return frameTime(m_frameCount + 1);
}

void Stage::tickFrame()
{
    ++m_frameCount;
    // Booked ahead of the early return, so frames keep coming while no timeline plays.
    scheduleFrame();
    if (!m_root || !m_timelinesMayPlay)
        return;
    // Anything that starts a timeline from here on sets the flag again.
    m_timelinesMayPlay = false;
    // Collect first: scripts may move playheads and drop clips while the frame runs.
    std::vector<std::pair<Clip*, std::weak_ptr<void>>> playing;
    std::vector<Clip*> todo{m_root.get()};
    while (!todo.empty()) {
        Clip* c = todo.back();
        todo.pop_back();
        if (!c->alive())
            continue;
        if (c->m_playing)
            playing.emplace_back(c, c->lifetime());
        // Pushed last to first because the stack pops from the back: a clip comes before its
        // children, and they follow in list order.
        for (auto it = c->m_children.rbegin(); it != c->m_children.rend(); ++it)
            todo.push_back(it->get());
    }
    for (auto& [clip, life] : playing) {
        // The lifetime is tested first because the pointer may dangle once it has expired. A
        // script run earlier in this frame may also have stopped this clip.
        if (life.expired() || !clip->m_playing)
            continue;
        guardedStep([clip = clip] { clip->advance(); });
    }
    for (auto& [clip, life] : playing)
        if (!life.expired() && clip->m_playing)
            m_timelinesMayPlay = true;
}

void Stage::drop(Clip& clip)
{
    if (clip.alive())
        changed();
    clip.kill();
    // A press held on this clip or inside it ends here without release handlers, so m_pressed does
    // not point into a tree about to be freed.
    if (m_pressed && (m_pressed == &clip || clip.isAncestorOf(*m_pressed))) {
        m_pressed = nullptr;
        m_held = Held::Nothing;
        m_holdOn = false;
    }
}

void Stage::bury(std::unique_ptr<Clip> clip)
{
    if (!clip)
        return;
    drop(*clip);
    m_graveyard.push_back(std::move(clip));
}

void Stage::guardedStep(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        trace().error(e.what());
    }
}

// Guards nest: a handler under pointerUp that calls guarded takes the depth from 1 to 2 and back
// to 1, and buried clips stay. The return to 0 frees them.
void Stage::guarded(const std::function<void()>& fn)
{
    ++m_depth;
    guardedStep(fn);
    if (--m_depth == 0)
        m_graveyard.clear();
}

namespace {

using Chain = std::vector<std::pair<Clip*, std::weak_ptr<void>>>;

// Lists the target first and the root last. The chain is fixed before handlers run, so reparenting
// or dropping clips midway does not change who is visited, except that expired clips are skipped.
Chain chainFrom(Clip& target)
{
    Chain chain;
    for (Clip* c = &target; c; c = c->parent())
        chain.emplace_back(c, c->lifetime());
    return chain;
}

}  // namespace

void Stage::press(Clip& target, Point)
{
    Chain chain = chainFrom(target);
    m_held = Held::Control;
    m_pressed = &target;
    // The nearest clip with a press or release handler becomes the held control; tap handlers do
    // not count. If there is none, the target itself stays the control.
    for (auto& [clip, life] : chain)
        if (!clip->m_press.empty() || !clip->m_release.empty()) {
            m_pressed = clip;  // the control that takes the press
            break;
        }
    m_pressedLife = m_pressed->lifetime();
    m_holdOn = true;
    changed();
    for (auto& [clip, life] : chain) {
        if (life.expired())
            continue;
        // A copy, since a handler may change the list or destroy the clip that owns it.
        auto handlers = clip->m_press;
        for (auto& h : handlers)
            if (!life.expired())
                guardedStep(h);
    }
}

bool Stage::release(Clip* over)
{
    // Kept in a local before the held state is cleared: the handlers below already see nothing
    // pressed, while the tap decision still knows the control.
    Clip* control = m_held == Held::Control && !m_pressedLife.expired() ? m_pressed : nullptr;
    if (control && m_holdOn)
        changed();
    m_held = Held::Nothing;
    m_pressed = nullptr;
    m_holdOn = false;
    if (!over || !over->alive())
        return false;
    // The release reaches whatever is under the pointer, wherever the press began; only a
    // release on the control that took the press makes a tap.
    for (auto& [clip, life] : chainFrom(*over)) {
        if (life.expired())
            continue;
        auto handlers = clip->m_release;
        for (auto& h : handlers)
            if (!life.expired())
                guardedStep(h);
    }
    return control && control->alive() && (over == control || control->isAncestorOf(*over));
}

void Stage::releaseOn(Clip& over, Point at)
{
    std::weak_ptr<void> life = over.lifetime();
    // The release handlers may destroy the clip, so its lifetime is checked after release and
    // before tap uses the reference.
    if (release(&over) && !life.expired())
        tap(over, at);
}

void Stage::tap(Clip& target, Point at)
{
    for (auto& [clip, life] : chainFrom(target)) {
        if (life.expired())
            continue;
        auto handlers = clip->m_tap;
        for (auto& h : handlers)
            if (!life.expired())
                guardedStep(h);
    }
    screenTap(at);
}

void Stage::screenTap(Point at)
{
    // Copied because a handler may call onScreenTap and grow the list; one added now first runs on
    // the next tap.
    auto screen = m_screenTap;
    for (auto& fn : screen)
        guardedStep([&] { fn(at); });
}

void Stage::tapClip(Clip& target)
{
    Point p = stagePointOf(target);
    std::weak_ptr<void> life = target.lifetime();
    press(target, p);
    if (!life.expired())
        releaseOn(target, p);
    else
        release(nullptr);
}

const Clip* Stage::heldControl() const
{
    if (m_held != Held::Control || !m_holdOn || m_pressedLife.expired() || !m_pressed->alive())
        return nullptr;
    return m_pressed;
}

void Stage::pointerMove(Point at)
{
    if (m_held != Held::Control || m_pressedLife.expired())
        return;
    Clip* over = onStage(at) ? hitTest(at) : nullptr;
    bool on = over && (over == m_pressed || m_pressed->isAncestorOf(*over));
    // Counts a change only when the pointer crosses on or off the control, so moves within it
    // cause no redraw.
    if (on != m_holdOn) {
        m_holdOn = on;
        changed();
    }
}

bool Stage::onStage(Point p) const
{
    // The left and top edges belong to the stage, the right and bottom do not: at width 800, x = 0
    // is on it and x = 800 is off.
    return m_root && p.x >= 0 && p.y >= 0 && p.x < width() && p.y < height();
}

void Stage::pointerDown(Point at)
{
    guarded([&] {
        if (!onStage(at)) {
            release(nullptr);  // off the stage (a letterbox bar): no press at all
            return;
        }
        if (Clip* hit = hitTest(at)) {
            press(*hit, at);
        } else {
            m_held = Held::Background;
            m_pressed = nullptr;
            m_holdOn = false;
        }
    });
}

void Stage::pointerUp(std::optional<Point> at)
{
    guarded([&] {
        // Read first, because release resets m_held. A press on a control that ends over bare
        // stage must not become a screen tap.
        bool fromBackground = m_held == Held::Background;
        Clip* over = at && onStage(*at) ? hitTest(*at) : nullptr;
        if (over) {
            releaseOn(*over, *at);
            return;
        }
        release(nullptr);
        if (fromBackground && at && onStage(*at))
            screenTap(*at);
    });
}

namespace {

// Takes a point in the clip's own coordinates, edges included. A look with no shape is never hit.
// A "circle" is the ellipse filling the box: at 40 by 20, (30, 5) gives 0.25 + 0.25 = 0.5, inside,
// and (38, 2) gives 0.81 + 0.64 = 1.45, outside. Other shapes count as the whole box.
bool contains(const Clip& c, Point local)
{
    const Rect& b = c.box();
    if (local.x < 0 || local.y < 0 || local.x > b.w || local.y > b.h)
        return false;
    LookStyle style = c.def().look.resolve(c.shownLabel());
    std::string shape = style.shape.value_or("none");
    if (shape == "none")
        return false;
    if (shape == "circle") {
        double rx = b.w / 2, ry = b.h / 2;
        if (rx <= 0 || ry <= 0)
            return false;
        double dx = (local.x - rx) / rx, dy = (local.y - ry) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    return true;
}

// What of a clip lies under the point: anything it draws there, itself or a clip inside it (a
// control's captions and icons are part of it, so they count for the control even though they
// take no hit themselves), and whether a panel or a cover at or inside it is drawn there, which
// hides every clip beneath it from the hit, however deep.
struct Under {
    bool drawn = false;
    bool hides = false;
};

// The innermost clip at or below c under the point that handles the pointer. Children are
// tried from the top of the drawing down, so hits run in the order the clips are drawn.
// Runtime children (the tap marker) are marks on top that no hit ever reaches.
Clip* hitIn(Clip& c, Point inParent, Under& under)
{
    under = {};
    if (!c.visible() || !c.alive())
        return nullptr;
    // The root's box and rotation are not applied, so its local coordinates are the stage's;
    // stagePointOf leaves them out too.
    Point local = c.parent() ? toLocal(c.box(), c.rotation(), inParent) : inParent;
    bool drawnInside = false, hidden = false;
    Clip* hit = nullptr;
    // hit and hidden are overwritten for each child tried, so the walk has to end at the first
    // true result or a lower sibling would erase it.
    c.forEachTimelineChildTopDown([&](Clip& kid) {
        Under kidUnder;
        hit = hitIn(kid, local, kidUnder);
        drawnInside = drawnInside || kidUnder.drawn;
        hidden = kidUnder.hides;
        return hit || hidden;
    });
    if (hit)
        return hit;
    under.drawn = drawnInside || contains(c, local);
    // A hiding child passes its flag up, so clips beneath this one are hidden as well, yet this
    // clip can still take the hit itself.
    under.hides = hidden || (under.drawn && c.keepsHits());
    return under.drawn && c.handlesPointer() ? &c : nullptr;
}

}  // namespace

Clip* Stage::hitTest(Point p)
{
    Under under;
    return m_root ? hitIn(*m_root, p, under) : nullptr;
}

Point Stage::stagePointOf(const Clip& clip) const
{
    Point p{clip.box().w / 2, clip.box().h / 2};
    for (const Clip* c = &clip; c->parent(); c = c->parent())
        p = toParent(c->box(), c->rotation(), p);
    return p;
}

void Stage::traceClip(std::string_view kind, const Clip& clip, std::string_view value) const
{
    // Tested before the call so that the path and text are not built when no sink is set.
    if (trace().enabled())
        trace().emit(kind, clip.path() + " " + std::string(value));
}

}  // namespace bs

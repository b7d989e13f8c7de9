/*
 * Runs the clip tree: each clip has a playhead over numbered frames, and entering a frame rebuilds
 * its children and then runs that frame's scripts. Children placed by the timeline stand first in
 * the child list, and those added at run time follow them. Clips that leave the tree are handed to
 * the stage instead of being destroyed on the spot. Playhead moves go through enterFrame, while
 * the stage is told of changes to the picture and of timelines that start.
 */
#include "clip.h"

#include <algorithm>

#include "stage.h"

namespace bs {

Clip::~Clip()
{
    if (m_stage)
        m_stage->forget(*this);
}

Clip& Clip::root() const
{
    const Clip* c = this;
    while (c->m_parent)
        c = c->m_parent;
    return const_cast<Clip&>(*c);
}

// The root's own name is left out below it, so a grandchild reads "a.b"; only the root itself
// reads "root".
std::string Clip::path() const
{
    if (!m_parent)
        return "root";
    std::vector<const Clip*> chain;
    for (const Clip* c = this; c->m_parent; c = c->m_parent)
        chain.push_back(c);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty())
            out += '.';
        out += (*it)->m_name;
    }
    return out;
}

// Removed runtime clips can remain in the list until it is compacted, hence the alive test. With
// equal names the first in the list wins, so a timeline child comes before a runtime one.
Clip* Clip::child(std::string_view name) const
{
    for (const auto& c : m_children)
        if (c->m_name == name && c->alive())
            return c.get();
    return nullptr;
}

Clip& Clip::at(std::string_view name) const
{
    if (Clip* c = child(name))
        return *c;
    throw MissingClip("no clip " + (m_parent ? path() + "." : std::string()) + std::string(name));
}

Clip& Clip::at(std::initializer_list<std::string_view> names) const
{
    const Clip* c = this;
    for (std::string_view n : names)
        c = &c->at(n);
    return const_cast<Clip&>(*c);
}

bool Clip::isAncestorOf(const Clip& other) const
{
    for (const Clip* c = other.m_parent; c; c = c->m_parent)
        if (c == this)
            return true;
    return false;
}

// Frames count from 1 but the table from 0.
const std::string& Clip::frameLabel() const { return m_def->frameLabel[m_frame - 1]; }
const std::string& Clip::currentLabel() const { return m_def->latestLabel(m_frame); }

int Clip::resolve(std::string_view label) const
{
    int f = m_def->frameOf(label);
    if (f == 0)
        throw std::runtime_error("no frame \"" + std::string(label) + "\" on " + path());
    return f;
}

// Going to the frame already shown stops the clip and raises a panel, but runs no scripts and
// rebuilds no children. A bad frame throws before any state changes.
void Clip::gotoAndStop(int frame)
{
    m_stage->traceClip("goto", *this, std::to_string(frame));
    if (frame < 1 || frame > m_def->frames)
        throw std::runtime_error("no frame " + std::to_string(frame) + " on " + path());
    sentToFrame();
    m_playing = false;
    if (frame != m_frame)
        enterFrame(frame);
}

void Clip::gotoAndStop(std::string_view label)
{
    m_stage->traceClip("goto", *this, label);
    int f = resolve(label);
    sentToFrame();
    m_playing = false;
    if (f != m_frame)
        enterFrame(f);
}

void Clip::gotoAndPlay(int frame)
{
    m_stage->traceClip("playfrom", *this, std::to_string(frame));
    if (frame < 1 || frame > m_def->frames)
        throw std::runtime_error("no frame " + std::to_string(frame) + " on " + path());
    sentToFrame();
    // Set before the frame is entered, so that a script or a stop frame there can still halt the
    // clip.
    setPlaying(true);
    if (frame != m_frame)
        enterFrame(frame);
}

void Clip::gotoAndPlay(std::string_view label)
{
    m_stage->traceClip("playfrom", *this, label);
    int f = resolve(label);
    sentToFrame();
    setPlaying(true);
    if (f != m_frame)
        enterFrame(f);
}

void Clip::play() { setPlaying(true); }

void Clip::sentToFrame()
{
    // A popup opened, or turned to another page, lies over everything opened before it.
    if (m_panel)
        raise();
}

// Moves a timeline child to the end of its parent's raised list, which holds each clip at most
// once; m_raised says whether it is in there. Runtime children have no placement and are not
// raised.
void Clip::raise()
{
    if (!m_parent || !m_placement || !alive())
        return;
    std::vector<Clip*>& raised = m_parent->m_raisedKids;
    if (!raised.empty() && raised.back() == this)
        return;
    if (m_raised)
        raised.erase(std::find(raised.begin(), raised.end(), this));
    raised.push_back(this);
    m_raised = true;
    m_stage->changed();
}

void Clip::lookChanged() { m_stage->changed(); }

// Has to run before a timeline child leaves the tree, or the raised list would keep a pointer to a
// clip that is gone.
void Clip::forgetRaised(Clip& child)
{
    if (!child.m_raised)
        return;
    m_raisedKids.erase(std::find(m_raisedKids.begin(), m_raisedKids.end(), &child));
    child.m_raised = false;
}

void Clip::setPlaying(bool playing)
{
    m_playing = playing;
    if (playing)
        m_stage->timelineStarted();
}

// Scripts add up and run in the order they were registered. One registered for the frame already
// shown waits for the next entry, except during setup, since initialize runs the scripts right
// after it.
void Clip::onFrame(int frame, Handler fn) { m_scripts.push_back(Script{frame, std::move(fn)}); }

void Clip::onLabel(std::string_view label, Handler fn) { onFrame(resolve(label), std::move(fn)); }

void Clip::setVisible(bool visible)
{
    if (visible != m_visible)
        m_stage->changed();
    m_visible = visible;
    m_stage->traceClip("visible", *this, visible ? "true" : "false");
}

void Clip::setRotation(double degrees)
{
    if (degrees != m_rotation)
        m_stage->changed();
    m_rotation = degrees;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", degrees);
    m_stage->traceClip("rotation", *this, buf);
}

void Clip::setPosition(double x, double y)
{
    if (x != m_box.x || y != m_box.y)
        m_stage->changed();
    m_box.x = x;
    m_box.y = y;
}

bool Clip::shownOnStage() const
{
    for (const Clip* c = this; c; c = c->m_parent)
        if (!c->m_visible)
            return false;
    return true;
}

void Clip::clearHandlers()
{
    m_tap.clear();
    m_press.clear();
    m_release.clear();
}

bool Clip::handlesPointerBelow() const
{
    if (handlesPointer())
        return true;
    for (const auto& c : m_children)
        if (c->handlesPointerBelow())
            return true;
    return false;
}

// The pointer check covers the whole subtree and comes before the clip is attached, so a refused
// clip leaves the list unchanged.
Clip& Clip::addOnTop(std::unique_ptr<Clip> clip)
{
    if (clip->handlesPointerBelow())
        throw std::logic_error("a runtime child of " + path() + " cannot handle the pointer: " + clip->m_name);
    clip->m_parent = this;
    m_stage->changed();
    m_children.push_back(std::move(clip));
    return *m_children.back();
}

void Clip::removeChild(Clip& clip)
{
    if (clip.m_parent != this || !clip.alive())
        return;
    if (!clip.m_placement) {
        // A runtime child is only marked gone; the list is compacted once the dead outnumber
        // the live, so a stream of marker removals never shifts it each time.
        m_stage->drop(clip);
        // With 100 runtime entries, dead ones included, the 51st removal compacts; with 40 it is
        // the 33rd, because the first 32 are let be.
        if (++m_deadRuntime > 32 && m_deadRuntime * 2 > m_children.size() - m_timelineCount)
            compactRuntime();
        return;
    }
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &clip; });
    if (it == m_children.end())
        return;
    // Keeps the border between timeline and runtime children right; compactRuntime starts from it.
    // A timeline child removed here is made anew if a later frame entry still places it.
    if (static_cast<std::size_t>(it - m_children.begin()) < m_timelineCount)
        --m_timelineCount;
    forgetRaised(clip);
    std::unique_ptr<Clip> gone = std::move(*it);
    m_children.erase(it);
    m_stage->bury(std::move(gone));
}

// The stable partition keeps the living in their order, and starting at the border leaves timeline
// children untouched.
void Clip::compactRuntime()
{
    auto first = m_children.begin() + static_cast<std::ptrdiff_t>(m_timelineCount);
    auto keep = std::stable_partition(first, m_children.end(), [](const auto& c) { return c->alive(); });
    for (auto it = keep; it != m_children.end(); ++it)
        m_stage->bury(std::move(*it));
    m_children.erase(keep, m_children.end());
    m_deadRuntime = 0;
}

// Children come before scripts, so a script finds the clips of its own frame. The stop is tested
// last and reads m_frame again, as a script may have moved on; it also overrides a play() made by
// a script on a stop frame.
void Clip::enterFrame(int frame)
{
    m_frame = frame;
    m_stage->changed();
    reconcileChildren();
    runScripts();
    if (m_playing && m_def->stopFrame[m_frame - 1])
        m_playing = false;
}

void Clip::reconcileChildren()
{
    std::vector<std::unique_ptr<Clip>> next;
    std::vector<Clip*> created;
    std::vector<std::unique_ptr<Clip>> old;
    old.swap(m_children);
    for (const Placement& p : m_def->children) {
        const Span* span = p.spanAt(m_frame);
        if (!span)
            continue;
        // Matched by the placement's address, not by name. Entries already moved into `next` are
        // null, hence the test on `c`. The kept clip's box is set back to the placement's, so a
        // setPosition lasts only until the next frame entry.
        auto it = std::find_if(old.begin(), old.end(), [&](const auto& c) { return c && c->m_placement == &p; });
        if (it != old.end()) {
            // The same placement on this frame: the clip stays, with its state and wiring.
            (*it)->m_box = span->rect;
            next.push_back(std::move(*it));
        } else {
            next.push_back(m_stage->instantiate(p.className, p.name, this, &p, span->rect, span->rotation));
            created.push_back(next.back().get());
        }
    }
    std::size_t timeline = next.size();
    for (auto& c : old) {
        if (!c)
            continue;
        if (!c->m_placement && c->alive()) {
            next.push_back(std::move(c));  // runtime children stay on top
        } else {
            forgetRaised(*c);
            m_stage->bury(std::move(c));
        }
    }
    m_children.swap(next);
    m_timelineCount = timeline;
    m_deadRuntime = 0;
    // Set-up waits until the new list is in place, so a clip can find its siblings. An earlier
    // one's set-up may have dropped a later one, hence the alive test.
    for (Clip* c : created)
        if (c->alive())
            c->initialize();
}

// Children are built and set up before this clip's own setup, which can therefore look them up and
// wire them.
void Clip::initialize()
{
    m_frame = 1;
    setPlaying(m_def->autoplay);
    m_stage->changed();
    reconcileChildren();
    m_stage->guardedStep([this] { setup(); });
    if (!alive())
        return;
    runScripts();
    if (m_playing && m_def->stopFrame[0])
        m_playing = false;
}

void Clip::runScripts()
{
    // The handlers are copied out first because a script may register more, which could move the
    // storage being walked.
    std::vector<Handler> due;
    for (const Script& s : m_scripts)
        if (s.frame == m_frame)
            due.push_back(s.fn);
    int frame = m_frame;
    for (auto& fn : due) {
        // A script that moved the playhead or dropped this clip ends the frame's scripts.
        if (!alive() || m_frame != frame)
            return;
        m_stage->guardedStep(fn);
    }
}

void Clip::advance()
{
    if (m_def->frames == 1)
        return;
    // The last frame wraps to the first: with 3 frames, 3 goes to 1. Whether the clip is playing
    // is not tested here.
    enterFrame(m_frame == m_def->frames ? 1 : m_frame + 1);
}

// Expires the clip and everything below it but takes nothing out of the lists and frees nothing.
void Clip::kill()
{
    expire();
    for (auto& c : m_children)
        c->kill();
}

}  // namespace bs

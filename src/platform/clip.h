#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "clip_library.h"
#include "geometry.h"
#include "owner.h"

namespace bs {

class Stage;

// Asking for a clip that is not there ends the handler that asked; the dispatcher logs it.
class MissingClip : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A timeline clip of the display tree. Its frames, labels and the children on each frame come
// from its library class; a subclass adds code (set-up, frame scripts, handlers).
class Clip : public Owner {
public:
    using Handler = std::function<void()>;

    Clip() = default;
    ~Clip() override;

    // Identity and tree.
    const std::string& name() const { return m_name; }
    const std::string& className() const { return m_def->name; }
    const ClipClassDef& def() const { return *m_def; }
    Clip* parent() const { return m_parent; }
    Stage& stage() const { return *m_stage; }
    Clip& root() const;
    std::string path() const;  // instance names from the root joined by "."; the root is "root"
    // The timeline's children in placement order, then the runtime ones. A removed runtime child
    // may linger here, dead, until the list is next compacted.
    const std::vector<std::unique_ptr<Clip>>& children() const { return m_children; }
    // Depth among siblings, for drawing and hits only: the timeline's children lie in placement
    // order, except that those raised lie above the rest, the latest raised topmost; the runtime
    // marks lie above all. The list of children keeps placement order, so everything that walks
    // it (frames, set-ups, lookups) runs in the same order whatever lies on top.
    void raise();
    template <class F>
    void forEachChildBottomUp(F&& fn) const;  // fn(const Clip&), every child
    // The timeline's children from the top down, until fn(Clip&) returns true.
    template <class F>
    void forEachTimelineChildTopDown(F&& fn) const;
    std::size_t timelineChildCount() const { return m_timelineCount; }
    // A direct child on the current frame, or nullptr.
    Clip* child(std::string_view name) const;
    // A direct child on the current frame; throws MissingClip when it is not there.
    Clip& at(std::string_view name) const;
    // A chain of direct children ("a.b.c"); throws MissingClip naming the missing link.
    Clip& at(std::initializer_list<std::string_view> names) const;
    // A direct child with the code of T: nullptr when it is not on this frame or has other code.
    template <class T>
    T* childAs(std::string_view name) const
    {
        return dynamic_cast<T*>(child(name));
    }
    // A direct child with the code of T; throws MissingClip when it is not there or has other code.
    template <class T>
    T& atAs(std::string_view name) const
    {
        Clip& c = at(name);
        if (auto* typed = dynamic_cast<T*>(&c))
            return *typed;
        throw MissingClip(c.path() + " (" + c.className() + ") has other code than its caller expects");
    }
    bool isAncestorOf(const Clip& other) const;

    // Timeline.
    int currentFrame() const { return m_frame; }
    const std::string& frameLabel() const;   // label of the current frame itself, "" if none
    const std::string& currentLabel() const; // latest label at or before the current frame
    // The label whose look is drawn: the current one, unless the part shows its owner's state.
    virtual const std::string& shownLabel() const { return currentLabel(); }
    // What shownLabel gives has changed with no frame or display change: the stage is drawn again.
    void lookChanged();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop() { m_playing = false; }
    bool isPlaying() const { return m_playing; }
    // Scripts run each time the frame is entered, after its children exist.
    void onFrame(int frame, Handler fn);
    void onLabel(std::string_view label, Handler fn);

    // Display.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    const Rect& box() const { return m_box; }
    void setPosition(double x, double y);
    bool shownOnStage() const;  // itself and every ancestor visible

    // Input. Handlers run in the order attached; the stage bubbles a tap from the innermost clip up.
    void onTap(Handler fn) { m_tap.push_back(std::move(fn)); }
    void onPress(Handler fn) { m_press.push_back(std::move(fn)); }
    void onRelease(Handler fn) { m_release.push_back(std::move(fn)); }
    bool handlesTaps() const { return !m_tap.empty(); }
    bool handlesPointer() const { return !m_tap.empty() || !m_press.empty() || !m_release.empty(); }
    bool isPanel() const { return m_panel; }  // see ClipFactory::panel
    bool keepsHits() const { return m_panel || m_cover; }  // see ClipFactory::cover
    void clearHandlers();

    // Runtime children outside the timeline (the tap marker): marks added on top and removed
    // explicitly, transparent to hits, so a clip that handles the pointer is refused. Adding
    // and removing one costs the same however many are shown.
    Clip& addOnTop(std::unique_ptr<Clip> clip);
    void removeChild(Clip& clip);

protected:
    // The clip's own set-up, run once when it is created: children of frame 1 exist already;
    // scripts registered here for frame 1 run right after.
    virtual void setup() {}

private:
    friend class Stage;
    struct Script {
        int frame;
        Handler fn;
    };
    void setPlaying(bool playing);
    void sentToFrame();
    void forgetRaised(Clip& child);
    void initialize();  // first frame: children, set-up, frame-1 scripts
    void enterFrame(int frame);
    void reconcileChildren();
    void runScripts();
    void advance();  // one display frame of its own timeline
    void kill();     // marks this subtree dead; pending work bound to it is dropped
    bool handlesPointerBelow() const;
    void compactRuntime();
    int resolve(std::string_view label) const;

    std::string m_name;
    const ClipClassDef* m_def = nullptr;
    Stage* m_stage = nullptr;
    Clip* m_parent = nullptr;
    const Placement* m_placement = nullptr;  // nullptr for the root and runtime children
    std::vector<std::unique_ptr<Clip>> m_children;
    std::size_t m_timelineCount = 0;  // m_children before this index come from the timeline
    std::size_t m_deadRuntime = 0;    // removed runtime children still in m_children
    std::size_t m_namedSlot = 0;      // place in the stage's index of clips by name
    std::vector<Script> m_scripts;
    std::vector<Handler> m_tap, m_press, m_release;
    int m_frame = 1;
    bool m_playing = false;
    bool m_visible = true;
    bool m_panel = false;
    bool m_cover = false;
    bool m_raised = false;          // in the parent's m_raisedKids
    std::vector<Clip*> m_raisedKids;  // timeline children lying on top, the latest raised last
    double m_rotation = 0;
    Rect m_box;
};

template <class F>
void Clip::forEachChildBottomUp(F&& fn) const
{
    for (std::size_t i = 0; i < m_timelineCount; ++i)
        if (!m_children[i]->m_raised)
            fn(static_cast<const Clip&>(*m_children[i]));
    for (const Clip* c : m_raisedKids)
        fn(*c);
    for (std::size_t i = m_timelineCount; i < m_children.size(); ++i)
        fn(static_cast<const Clip&>(*m_children[i]));
}

template <class F>
void Clip::forEachTimelineChildTopDown(F&& fn) const
{
    for (auto it = m_raisedKids.rbegin(); it != m_raisedKids.rend(); ++it)
        if (fn(**it))
            return;
    for (std::size_t i = m_timelineCount; i-- > 0;)
        if (!m_children[i]->m_raised && fn(*m_children[i]))
            return;
}

}  // namespace bs

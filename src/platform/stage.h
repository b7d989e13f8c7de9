#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "clip.h"
#include "clip_library.h"
#include "event_loop.h"
#include "services.h"
#include "sound.h"
#include "trace.h"

namespace bs {

// Makes the C++ object for a clip class; classes without code get a plain Clip.
class ClipFactory {
public:
    using Make = std::function<std::unique_ptr<Clip>()>;
    template <class T>
    void add(const std::string& className)
    {
        m_makers[className] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<Clip> make(std::string_view className) const;
    bool has(std::string_view className) const { return m_makers.count(std::string(className)) > 0; }
    const std::map<std::string, Make>& all() const { return m_makers; }
    // A panel (a popup's body) keeps hits from the clips beneath it, though it handles none
    // itself: a tap on a gap between its items goes nowhere rather than to the screen below.
    // Each time it is sent to a frame (opened, or turned to another page) it is raised over its
    // siblings, so popups lie one over another in the order they were opened.
    void panel(const std::string& className) { m_panels.insert(className); }
    bool isPanel(std::string_view className) const { return m_panels.count(className) > 0; }
    const std::set<std::string, std::less<>>& panels() const { return m_panels; }
    // A cover (a buckle on its rack) keeps hits from the clips beneath it wherever it is drawn,
    // as a panel does, but keeps its place among its siblings: what a finger sees on top takes
    // the tap, and a tap on the face between its buttons reaches nothing under it.
    void cover(const std::string& className) { m_covers.insert(className); }
    bool isCover(std::string_view className) const { return m_covers.count(className) > 0; }

private:
    std::map<std::string, Make> m_makers;
    std::set<std::string, std::less<>> m_panels;
    std::set<std::string, std::less<>> m_covers;
};

// The display tree with its services: creates clips from the library, advances timelines on
// display frames, routes pointer input, and runs every event under one guard that logs an
// error and ends the handler instead of crashing. Clips dropped during an event are freed
// after it, so a handler may remove the clip it runs on.
class Stage {
public:
    static constexpr int kFps = 30;

    Stage(Services services, const ClipLibrary& library, const ClipFactory& factory);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    EventLoop& loop() { return m_services.loop; }
    Mixer& mixer() { return m_services.mixer; }
    const Trace& trace() const { return m_services.trace; }
    const SoundBank& sounds() const { return m_services.sounds; }
    HttpClient& http() { return m_services.http; }
    Ads& ads() { return m_services.ads; }
    const ClipLibrary& library() const { return m_library; }

    // Creates the root clip and starts the display frames.
    Clip& start(const std::string& rootClass);
    Clip& root() { return *m_root; }
    bool started() const { return m_root != nullptr; }
    double width() const;
    double height() const;

    // A new clip of a library class, set up and ready to add with Clip::addOnTop.
    std::unique_ptr<Clip> create(std::string_view className, std::string_view instanceName);

    // Pointer input, the one path from a finger to handlers: the window's mouse and touch events
    // and the runner's point commands come in here. `at` is in stage coordinates. A press and
    // a release reach the innermost control under the pointer and its ancestors; a release over
    // the control that took the press makes a tap, which then reaches the screen-wide handlers.
    // A press and release on bare stage make a tap for the screen-wide handlers alone.
    void pointerDown(Point at);
    // A release at a point, or away from every control when there is none (the pointer left).
    void pointerUp(std::optional<Point> at);
    // The pointer moved while it may be held down: a held control looks held only while the
    // pointer stays on it, and again when it comes back. Nothing is traced; only the picture
    // changes.
    void pointerMove(Point at);
    bool onStage(Point p) const;

    // The same steps on a given clip, for the runner's path commands.
    void press(Clip& target, Point at);
    // A release over a clip (nullptr: away from every control). Returns true when it landed on
    // the control that took the press, and so makes a tap.
    bool release(Clip* over);
    // A release over a clip that goes on to the tap when it counts.
    void releaseOn(Clip& over, Point at);
    void tap(Clip& target, Point at);
    // Press, release and tap on a clip as one finger would (the script runner's "tap").
    void tapClip(Clip& target);
    Clip* pressed() const { return m_pressed; }
    // The control to draw pressed in: the one that took the press, while the pointer holds it.
    const Clip* heldControl() const;
    void onScreenTap(std::function<void(Point)> fn) { m_screenTap.push_back(std::move(fn)); }

    // The innermost visible clip under a stage point that handles the pointer (a tap, press or
    // release handler), or nullptr; respects rotation. Clips without handlers are transparent,
    // except panels and covers, which hide what lies beneath them.
    Clip* hitTest(Point p);
    Point stagePointOf(const Clip& clip) const;  // centre of a clip in stage coordinates

    // Every clip of an instance name now in existence (alive or awaiting cleanup), for lookups
    // that must not walk whole child lists.
    const std::vector<Clip*>& clipsNamed(const std::string& name) const;

    // Runs fn; an error ends it with a logged "error" line. Cleans up dropped clips afterwards.
    void guarded(const std::function<void()>& fn);
    void guardedStep(const std::function<void()>& fn);  // inner handler: logs, does not clean up

    // Display frames: advance every playing timeline by one frame. They run at the stage's rate
    // whatever happens, but while no timeline plays a frame does nothing and needs no wake-up.
    int frameCount() const { return m_frameCount; }
    // When the next display frame has work (a timeline plays), or nothing while none does.
    std::optional<Millis> nextBusyFrame() const;
    // Moves whenever something drawn may have changed: a frame entered, a clip shown, hidden,
    // moved or turned, a clip added or removed. A window redraws when it has moved.
    std::uint64_t changeCount() const { return m_changes; }
    static Millis frameTime(int n) { return static_cast<Millis>(n) * 1000 / kFps; }

private:
    friend class Clip;
    void changed() { ++m_changes; }
    void timelineStarted() { m_timelinesMayPlay = true; }
    void scheduleFrame();
    void tickFrame();
    void advanceTree(Clip& clip);
    void drop(Clip& clip);  // kills a clip that leaves the tree; its owner frees it
    void bury(std::unique_ptr<Clip> clip);
    // A clip object bound to its class and place, not yet initialised.
    std::unique_ptr<Clip> instantiate(std::string_view className, std::string_view instanceName, Clip* parent,
                                      const Placement* placement, const Rect& box, double rotation);
    void traceClip(std::string_view kind, const Clip& clip, std::string_view value) const;
    void forget(Clip& clip);
    void screenTap(Point at);
    enum class Held { Nothing, Background, Control };

    Services m_services;
    const ClipLibrary& m_library;
    const ClipFactory& m_factory;
    std::unordered_map<std::string, std::vector<Clip*>> m_named;  // each clip knows its slot
    std::unique_ptr<Clip> m_root;
    std::vector<std::unique_ptr<Clip>> m_graveyard;
    std::vector<std::function<void(Point)>> m_screenTap;
    Held m_held = Held::Nothing;
    Clip* m_pressed = nullptr;
    bool m_holdOn = false;  // the pointer is on the pressed control
    std::weak_ptr<void> m_pressedLife;
    int m_frameCount = 0;
    bool m_timelinesMayPlay = true;  // false once a frame found every timeline stopped
    std::uint64_t m_changes = 0;
    int m_depth = 0;
    TimerHandle m_nextFrame;
};

}  // namespace bs

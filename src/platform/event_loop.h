#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <vector>

#include "owner.h"

namespace bs {

using Millis = std::int64_t;

// What an event is, as far as "settle" cares: repeating intervals and frame ticks never
// keep the app from settling; one-shot timers and sound ends may.
enum class EventKind { Once, Interval, Frame, SoundEnd };

class EventLoop;

// Handle to a scheduled event. Cancelling is idempotent; a handle outliving the loop is safe.
class TimerHandle {
public:
    TimerHandle() = default;
    void cancel();
    bool pending() const;

private:
    friend class EventLoop;
    explicit TimerHandle(std::shared_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}
    std::shared_ptr<bool> m_cancelled;
};

// One thread's queue of timed events, ordered by time and then by scheduling order.
// The clock is virtual: it only moves when the driver advances it (headless) or follows the
// wall clock (window). Other threads hand work in through postFromAnyThread.
class EventLoop {
public:
    using Guard = std::function<void(const std::function<void()>&)>;

    Millis now() const { return m_now; }

    TimerHandle at(Millis when, EventKind kind, std::function<void()> fn);
    // Runs in order like any other event, but a sleeping driver need not wake for it: the
    // stage's display frames, which cost nothing while no timeline plays.
    TimerHandle atQuietly(Millis when, EventKind kind, std::function<void()> fn);
    TimerHandle after(Millis delay, const Owner& owner, std::function<void()> fn);
    TimerHandle every(Millis period, const Owner& owner, std::function<void()> fn);
    // Runs fn as soon as the current event is done, at the current time.
    void post(std::function<void()> fn);
    void postFromAnyThread(std::function<void()> fn);
    // Called on the posting thread after each postFromAnyThread, so a driver asleep in its
    // own wait (the window's event wait) wakes up to run the work.
    void setWakeup(std::function<void()> wakeup);

    // Every event runs through the guard (error catching, cleanup after the event).
    void setGuard(Guard guard) { m_guard = std::move(guard); }

    std::optional<Millis> nextDue();
    // The earliest event a sleeping driver has to wake for (every event but the quiet ones).
    std::optional<Millis> nextWake();
    // Runs the earliest event due at or before limit; false when there is none.
    bool runOne(Millis limit);
    // Runs every event due up to t in order, then sets the clock to t.
    void advanceTo(Millis t);
    // True when a one-shot timer or sound end is due at or before t.
    bool hasFiniteEventBefore(Millis t);

private:
    struct Event {
        Millis time;
        std::uint64_t seq;
        EventKind kind;
        bool quiet;
        std::shared_ptr<bool> cancelled;
        std::function<void()> fn;
    };
    struct Later {
        bool operator()(const Event& a, const Event& b) const {
            return a.time != b.time ? a.time > b.time : a.seq > b.seq;
        }
    };
    TimerHandle schedule(Millis when, EventKind kind, bool quiet, std::function<void()> fn);
    void drainForeign();
    void dropCancelled();
    void run(const std::function<void()>& fn);

    Millis m_now = 0;
    std::uint64_t m_seq = 0;
    std::priority_queue<Event, std::vector<Event>, Later> m_queue;
    Guard m_guard;
    std::mutex m_foreignMutex;
    std::vector<std::function<void()>> m_foreign;
    std::function<void()> m_wakeup;
};

// A timer with a delay and a repeat count (0 = forever): reports each tick and, after the
// last one, completion. Dies with its holder.
class Timer {
public:
    Timer(EventLoop& loop, Millis delay, int repeatCount);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTimer;
    std::function<void()> onComplete;

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    bool running() const { return m_running; }
    int currentCount() const { return m_count; }
    int repeatCount() const { return m_repeatCount; }
    Millis delay() const { return m_delay; }

private:
    void schedule();
    EventLoop& m_loop;
    Millis m_delay;
    int m_repeatCount;
    int m_count = 0;
    bool m_running = false;
    TimerHandle m_next;
};

}  // namespace bs

/*
 * Keeps timed callbacks in a heap and runs them one by one on a clock that jumps to each event's
 * time. Work from other threads waits in a list behind a mutex until the loop next looks for what
 * is due, and only then gets its time and place in the order. Cancelling sets a flag shared by
 * handle and event; the event itself stays in the heap until it reaches the top. Timer builds on
 * this by queuing one event per tick.
 */
#include "event_loop.h"

namespace bs {

void TimerHandle::cancel()
{
    if (m_cancelled)
        *m_cancelled = true;
}

bool TimerHandle::pending() const { return m_cancelled && !*m_cancelled; }

TimerHandle EventLoop::schedule(Millis when, EventKind kind, bool quiet, std::function<void()> fn)
{
    auto cancelled = std::make_shared<bool>(false);
    // A time in the past is raised to the present: at clock 500, a request for 200 is queued for
    // 500, behind whatever already waits there.
    m_queue.push(Event{when < m_now ? m_now : when, m_seq++, kind, quiet, cancelled, std::move(fn)});
    return TimerHandle(cancelled);
}

TimerHandle EventLoop::at(Millis when, EventKind kind, std::function<void()> fn)
{
    return schedule(when, kind, false, std::move(fn));
}

TimerHandle EventLoop::atQuietly(Millis when, EventKind kind, std::function<void()> fn)
{
    return schedule(when, kind, true, std::move(fn));
}

TimerHandle EventLoop::after(Millis delay, const Owner& owner, std::function<void()> fn)
{
    std::weak_ptr<void> life = owner.lifetime();
    // The owner is checked when the event comes due, so a dead owner's event stays queued until
    // then and does nothing.
    return at(m_now + delay, EventKind::Once, [life, fn = std::move(fn)] {
        if (!life.expired())
            fn();
    });
}

TimerHandle EventLoop::every(Millis period, const Owner& owner, std::function<void()> fn)
{
    // A period of 0 would queue the next tick for the same instant, and advanceTo would never
    // finish.
    if (period < 1)
        period = 1;
    auto cancelled = std::make_shared<bool>(false);
    std::weak_ptr<void> life = owner.lifetime();
    auto shared = std::make_shared<std::function<void()>>(std::move(fn));
    // The tick re-arms itself under the same cancel flag, so one handle stops the series.
    auto tick = std::make_shared<std::function<void(Millis)>>();
    // A strong pointer here would make the function own itself and never be freed. The queued
    // event holds the strong one, so the series goes away with its last event.
    std::weak_ptr<std::function<void(Millis)>> weakTick = tick;
    *tick = [this, life, shared, cancelled, period, weakTick](Millis due) {
        if (life.expired())
            return;
        if (auto self = weakTick.lock()) {
            // Counting from the due time keeps the beat: period 100 started at 0 ticks at 100,
            // 200, 300. The next tick is queued before the callback runs, so a cancel from inside
            // the callback reaches it too.
            Millis next = due + period;
            m_queue.push(Event{next, m_seq++, EventKind::Interval, false, cancelled,
                               [self, next] { (*self)(next); }});
        }
        (*shared)();
    };
    Millis first = m_now + period;
    m_queue.push(Event{first, m_seq++, EventKind::Interval, false, cancelled, [tick, first] { (*tick)(first); }});
    return TimerHandle(cancelled);
}

void EventLoop::post(std::function<void()> fn) { at(m_now, EventKind::Once, std::move(fn)); }

void EventLoop::postFromAnyThread(std::function<void()> fn)
{
    std::function<void()> wakeup;
    {
        std::lock_guard lock(m_foreignMutex);
        m_foreign.push_back(std::move(fn));
        // Copied so that it is called without the lock; a wakeup that posts again would otherwise
        // deadlock.
        wakeup = m_wakeup;
    }
    if (wakeup)
        wakeup();
}

void EventLoop::setWakeup(std::function<void()> wakeup)
{
    std::lock_guard lock(m_foreignMutex);
    m_wakeup = std::move(wakeup);
}

void EventLoop::drainForeign()
{
    std::vector<std::function<void()>> foreign;
    {
        std::lock_guard lock(m_foreignMutex);
        foreign.swap(m_foreign);
    }
    for (auto& fn : foreign)
        at(m_now, EventKind::Once, std::move(fn));
}

void EventLoop::dropCancelled()
{
    while (!m_queue.empty() && *m_queue.top().cancelled)
        m_queue.pop();
}

std::optional<Millis> EventLoop::nextDue()
{
    drainForeign();
    dropCancelled();
    if (m_queue.empty())
        return std::nullopt;
    return m_queue.top().time;
}

std::optional<Millis> EventLoop::nextWake()
{
    drainForeign();
    // Quiet events sit on top of the heap only briefly (one display frame at a time), so
    // lifting them off and back is cheap; they keep their order when pushed back.
    std::vector<Event> quiet;
    // With a quiet event at 16 and an ordinary one at 200 this becomes 200; with quiet events
    // alone it stays empty.
    std::optional<Millis> due;
    while (!m_queue.empty()) {
        const Event& top = m_queue.top();
        if (*top.cancelled) {
            m_queue.pop();
        } else if (top.quiet) {
            quiet.push_back(top);
            m_queue.pop();
        } else {
            due = top.time;
            break;
        }
    }
    for (auto& ev : quiet)
        m_queue.push(std::move(ev));
    return due;
}

void EventLoop::run(const std::function<void()>& fn)
{
    if (m_guard)
        m_guard(fn);
    else
        fn();
}

bool EventLoop::runOne(Millis limit)
{
    auto due = nextDue();
    if (!due || *due > limit)
        return false;
    // Taken out before it runs, because the callback may itself push to the queue.
    Event ev = m_queue.top();
    m_queue.pop();
    if (ev.time > m_now)
        m_now = ev.time;
    // An interval shares its flag with all its later ticks, so setting it here would end the
    // series.
    if (ev.kind != EventKind::Interval)
        *ev.cancelled = true;  // a one-shot handle is no longer pending once it runs
    run(ev.fn);
    return true;
}

void EventLoop::advanceTo(Millis t)
{
    // Events that callbacks add at or before t run in this same call.
    while (runOne(t)) {
    }
    if (t > m_now)
        m_now = t;
}

bool EventLoop::hasFiniteEventBefore(Millis t)
{
    drainForeign();
    // The queue is a heap; copy it to look through it. Only used by "settle", never on a hot path.
    auto copy = m_queue;
    while (!copy.empty()) {
        const Event& ev = copy.top();
        if (ev.time > t)
            return false;
        if (!*ev.cancelled && (ev.kind == EventKind::Once || ev.kind == EventKind::SoundEnd))
            return true;
        copy.pop();
    }
    return false;
}

Timer::Timer(EventLoop& loop, Millis delay, int repeatCount)
    : m_loop(loop), m_delay(delay < 1 ? 1 : delay), m_repeatCount(repeatCount)
{
}

Timer::~Timer() { m_next.cancel(); }

void Timer::start()
{
    if (m_running)
        return;
    // A timer that has used up its count stays stopped until reset clears it.
    if (m_repeatCount > 0 && m_count >= m_repeatCount)
        return;
    m_running = true;
    schedule();
}

void Timer::schedule()
{
    m_next = m_loop.at(m_loop.now() + m_delay, EventKind::Once, [this] {
        if (!m_running)
            return;
        ++m_count;
        bool last = m_repeatCount > 0 && m_count >= m_repeatCount;
        // State is settled before the callbacks, so onTimer can stop or reset the timer and cancel
        // the tick just queued. With a repeat count of 3, the third tick queues nothing and calls
        // onTimer, then onComplete.
        if (last)
            m_running = false;
        else
            schedule();
        if (onTimer)
            onTimer();
        if (last && onComplete)
            onComplete();
    });
}

void Timer::stop()
{
    m_running = false;
    m_next.cancel();
}

void Timer::reset()
{
    stop();
    m_count = 0;
}

}  // namespace bs

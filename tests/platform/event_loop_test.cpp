/*
 * Checks the event loop that all timed work goes through: order, timers, ownership, cancelling,
 * work from other threads and the question of when the driver must wake. Time is virtual and moves
 * only when a test calls advanceTo, so the results do not depend on the machine's speed. Threads
 * are joined before the loop runs, which makes sure their work is already queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/event_loop.h"

namespace bs {
namespace {

TEST(EventLoop, RunsByTimeThenBySchedulingOrder)
{
    EventLoop loop;
    Owner owner;
    std::vector<int> order;
    // Scheduled first but due last, so it shows that time goes before scheduling order. The two at
    // 10 then show the order among equals.
    loop.after(20, owner, [&] { order.push_back(3); });
    loop.after(10, owner, [&] { order.push_back(1); });
    loop.after(10, owner, [&] { order.push_back(2); });
    loop.advanceTo(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(loop.now(), 100);
}

TEST(EventLoop, TimerReportsEachTickThenCompletionOnce)
{
    EventLoop loop;
    Timer timer(loop, 1, 3);
    std::vector<std::string> events;
    timer.onTimer = [&] { events.push_back("tick " + std::to_string(timer.currentCount())); };
    timer.onComplete = [&] { events.push_back("complete"); };
    timer.start();
    loop.advanceTo(50);
    EXPECT_EQ(events, (std::vector<std::string>{"tick 1", "tick 2", "tick 3", "complete"}));
    EXPECT_FALSE(timer.running());
}

TEST(EventLoop, TimerResetStartsCountingAgain)
{
    EventLoop loop;
    Timer timer(loop, 5, 2);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.start();
    // One tick at 5 has happened by now. After the reset the timer again gives its full two ticks,
    // so the total is 1 + 2 = 3.
    loop.advanceTo(7);
    timer.reset();
    timer.start();
    loop.advanceTo(100);
    EXPECT_EQ(ticks, 3);
}

TEST(EventLoop, DestroyedOwnersTimersNeverFire)
{
    EventLoop loop;
    int fired = 0;
    {
        Owner owner;
        loop.after(10, owner, [&] { ++fired; });
        loop.every(10, owner, [&] { ++fired; });
    }
    {
        Timer timer(loop, 10, 0);
        timer.onTimer = [&] { ++fired; };
        timer.start();
    }
    // Both owners went out of scope while the time was still 0, before anything was due.
    loop.advanceTo(100);
    EXPECT_EQ(fired, 0);
}

TEST(EventLoop, IntervalRepeatsUntilCancelled)
{
    EventLoop loop;
    Owner owner;
    int n = 0;
    TimerHandle h = loop.every(10, owner, [&] { ++n; });
    // Ticks fall at 10, 20 and 30. The cancel at 35 comes before the one due at 40.
    loop.advanceTo(35);
    h.cancel();
    loop.advanceTo(100);
    EXPECT_EQ(n, 3);
}

TEST(EventLoop, WorkFromAnotherThreadRunsOnTheLoop)
{
    EventLoop loop;
    std::thread::id ranOn;
    std::thread worker([&] { loop.postFromAnyThread([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    loop.advanceTo(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(EventLoop, QuietEventsRunInOrderButNeverWakeTheDriver)
{
    EventLoop loop;
    Owner owner;
    std::vector<int> order;
    // Queued before the timer for the same time, so it runs first: being quiet affects waking and
    // not order.
    loop.atQuietly(10, EventKind::Frame, [&] { order.push_back(1); });
    EXPECT_EQ(loop.nextDue(), 10);
    EXPECT_EQ(loop.nextWake(), std::nullopt) << "only a quiet event is waiting";
    loop.after(10, owner, [&] { order.push_back(2); });
    loop.atQuietly(20, EventKind::Frame, [&] { order.push_back(3); });
    loop.at(30, EventKind::Frame, [&] { order.push_back(4); });
    EXPECT_EQ(loop.nextWake(), 10) << "the timer at the quiet event's time";
    // Runs the two events at 10 and leaves the quiet one at 20 and the ordinary one at 30.
    loop.advanceTo(15);
    EXPECT_EQ(loop.nextWake(), 30) << "past the quiet frame to the ordinary one";
    EXPECT_EQ(loop.nextDue(), 20) << "looking does not lose the quiet event";
    loop.advanceTo(40);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EventLoop, WorkFromAnotherThreadWakesTheDriver)
{
    EventLoop loop;
    // Atomic because the callback runs on the posting thread: the count is already 1 before the
    // loop has run at all.
    std::atomic<int> wakeups{0};
    loop.setWakeup([&] { ++wakeups; });
    bool ran = false;
    std::thread worker([&] { loop.postFromAnyThread([&] { ran = true; }); });
    worker.join();
    EXPECT_EQ(wakeups, 1);
    EXPECT_EQ(loop.nextWake(), 0) << "the posted work is due now";
    loop.advanceTo(0);
    EXPECT_TRUE(ran);
    // An empty function takes the callback away, so the next post must leave the count at 1.
    loop.setWakeup({});
    loop.postFromAnyThread([] {});
    EXPECT_EQ(wakeups, 1);
}

}  // namespace
}  // namespace bs

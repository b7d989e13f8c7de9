#include <gtest/gtest.h>

#include <thread>

#include "platform/event_loop.h"

namespace bs {
namespace {

TEST(EventLoop, RunsByTimeThenBySchedulingOrder)
{
    EventLoop loop;
    Owner owner;
    std::vector<int> order;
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
    loop.advanceTo(100);
    EXPECT_EQ(fired, 0);
}

TEST(EventLoop, IntervalRepeatsUntilCancelled)
{
    EventLoop loop;
    Owner owner;
    int n = 0;
    TimerHandle h = loop.every(10, owner, [&] { ++n; });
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

}  // namespace
}  // namespace bs

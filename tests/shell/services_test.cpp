/*
 * Runs the app through scripted steps and checks the connectivity probe and the tap marker by what
 * they leave behind. The probe tests read the recorded trace, in order and by time, while the
 * marker tests look at the shell's live children and their stage positions. Time moves only by the
 * script's waits, so a run picks up where the last one stopped.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace bs::test {
namespace {

// Counts only live clips, so a finished marker still in the child list is not counted.
int markers(AppShell& shell)
{
    int n = 0;
    for (const auto& c : shell.children())
        n += c->alive() && c->name() == "symClick";
    return n;
}

TEST(ConnectivityProbe, RequestsAt5sThenEvery10sAndShowsTheIndicatorWhileTheyFail)
{
    Harness app;
    // The label is read at 5000, 14999 and 15000 ms: the indicator outlasts the network's return
    // until the second probe succeeds.
    app.run("net down\nwait 5000\nlabel areaNetwork\nnet up\nwait 9999\nlabel areaNetwork\nwait 1\nlabel areaNetwork");
    auto t = app.trace();
    EXPECT_EQ(t.kind("probe").size(), 2u);
    EXPECT_TRUE(t.hasInOrder({"probe", "log Network disabled", "goto areaNetwork active", "label areaNetwork active",
                              "label areaNetwork active", "probe", "log Network connected", "label areaNetwork none"}))
        << t.str();
    auto lines = app.raw();
    EXPECT_NE(lines.find("5000 probe"), std::string::npos);
    EXPECT_NE(lines.find("15000 probe"), std::string::npos);
}

TEST(ConnectivityProbe, ARequestThatTimesOutShowsTheIndicatorBeforeTheNextProbe)
{
    Harness app;
    // The network slows after the 5000 ms probe went out, so the 15000 ms probe is the first to
    // time out.
    app.run("wait 5000\nnet slow\nwait 20000\nlabel areaNetwork");
    auto t = app.trace();
    EXPECT_TRUE(t.hasInOrder({"probe", "log Network connected", "probe", "log Network disabled", "probe"})) << t.str();
    EXPECT_TRUE(t.has("label areaNetwork active"));
    auto lines = app.raw();
    // The timeout falls inside the probe's interval, never on the next tick.
    EXPECT_NE(lines.find("19000 log Network disabled"), std::string::npos) << lines;
}

TEST(TapMarker, EachTapShowsItsOwnMarkerFor400ms)
{
    Harness app;
    app.run("tap playButton");
    EXPECT_EQ(markers(app.shell()), 1) << "a tap on a button shows a marker too";
    // Taps at 0 and 100 ms: the markers end at 400 and 500 ms.
    app.run("wait 100\ntap playButton");
    EXPECT_EQ(markers(app.shell()), 2);
    app.run("wait 300");
    EXPECT_EQ(markers(app.shell()), 1) << "the first is gone 400 ms after its own tap";
    app.run("wait 100");
    EXPECT_EQ(markers(app.shell()), 0);
}

TEST(TapMarker, MarkerStandsOnTopAtThePointer)
{
    Harness app;
    app.run("tap playButton");
    // The last child is drawn on top.
    const Clip& marker = *app.shell().children().back();
    ASSERT_EQ(marker.name(), "symClick");
    Point centre = app.stage().stagePointOf(marker);
    Point button = app.stage().stagePointOf(app.shell().at("playButton"));
    EXPECT_NEAR(centre.x, button.x, 0.5);
    EXPECT_NEAR(centre.y, button.y, 0.5);
}

}  // namespace
}  // namespace bs::test

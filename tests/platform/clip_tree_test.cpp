/*
 * Checks how a clip's timeline decides which children exist, and how lookups, frame scripts,
 * playback, redraw counting and the trace follow from that. Each test starts a fresh small stage
 * on the root's frame 1 and moves it by label or by advancing the loop's virtual time. Counter
 * objects carry a number that tells a kept clip from a newly made one. Raw pointers to children
 * hold only while the root stays on frames that place them, so the tests look a child up again
 * after a jump that drops it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "mini_stage.h"

namespace bs::test {
namespace {

// A parent with a child on frames 1-2, one on frame 3 only, and one placed on the
// non-adjacent frames 2 and 4 (as a rack page and its in-driver frame share one buckle).
const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [100, 100], "frames": 4, "labels": {"a": 1, "b": 2, "c": 3, "d": 4},
   "look": {"shape": "rect"},
   "children": [
     {"name": "early", "class": "Counter", "frames": [1, 2], "rect": [0, 0, 10, 10]},
     {"name": "late", "class": "Counter", "frames": [3, 3], "rect": [0, 0, 10, 10]},
     {"name": "shared", "class": "Counter", "spans": [{"frames": [2, 2], "rect": [0, 0, 10, 10]},
                                                      {"frames": [4, 4], "rect": [50, 50, 10, 10]}]}]},
  {"class": "Counter", "frames": 3, "stops": [3], "look": {"shape": "rect"},
   "children": [{"name": "inner", "class": "Plain", "frames": [1, 3], "rect": [0, 0, 5, 5]}]},
  {"class": "Plain", "look": {"shape": "rect"}}
]})";

int g_created = 0;

// A clip with code of its own, against which the typed lookups can be tried. A new one has state
// 0, so a value written by a test survives only if the object does.
class Counter : public Clip {
public:
    int state = 0;
    bool innerSeenAtSetup = false;

protected:
    void setup() override
    {
        ++g_created;
        innerSeenAtSetup = child("inner") != nullptr;
    }
};

// Ties the code to the library's class name: "Counter" entries become Counter objects, while
// "Plain" has no such entry and so fails a typed lookup.
void registerCounter(ClipFactory& f) { f.add<Counter>("Counter"); }

struct ClipTree : ::testing::Test {
    ClipTree() { g_created = 0; }
    MiniStage s{kLibrary, "Root", registerCounter};
};

// The typed lookups: a child with other code, or none on this frame, is nullptr or a
// MissingClip error naming the clip, never a bad cast.
TEST_F(ClipTree, TypedLookupsRefuseAChildWithOtherCodeOrNone)
{
    // The root is on frame 1, where "early" is placed and "late", on frame 3 only, is not.
    Clip& root = s.root();
    Clip& early = root.at("early");
    EXPECT_EQ(root.childAs<Counter>("early"), &early);
    EXPECT_EQ(&root.atAs<Counter>("early"), &early);
    EXPECT_EQ(early.childAs<Counter>("inner"), nullptr) << "inner has no code of its own";
    EXPECT_EQ(root.childAs<Counter>("late"), nullptr) << "late is not on this frame";
    try {
        early.atAs<Counter>("inner");
        ADD_FAILURE() << "accepted";
    } catch (const MissingClip& e) {
        // The error gives the path down from the root, though the lookup was made on "early" with
        // the bare name.
        EXPECT_NE(std::string(e.what()).find("early.inner"), std::string::npos) << e.what();
    }
    EXPECT_THROW(root.atAs<Counter>("late"), MissingClip);
}

TEST_F(ClipTree, EnteringFramesCreatesKeepsAndDropsChildren)
{
    Clip& root = s.root();
    auto* early = root.childAs<Counter>("early");
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->innerSeenAtSetup) << "set-up runs after the clip's own first-frame children exist";
    early->state = 7;

    root.gotoAndStop("b");
    EXPECT_EQ(root.child("early"), early) << "a child placed on both frames is kept";
    EXPECT_EQ(early->state, 7);
    ASSERT_NE(root.child("shared"), nullptr);

    // Taken before the jump, because `early` dangles afterwards and can no longer be asked
    // anything. The weak pointer can still tell that the clip is gone.
    std::weak_ptr<void> earlyLife = early->lifetime();
    root.gotoAndStop("c");
    EXPECT_EQ(root.child("early"), nullptr);
    EXPECT_TRUE(earlyLife.expired()) << "a dropped clip is dead at once";
    EXPECT_NE(root.child("late"), nullptr);
}

TEST_F(ClipTree, PlacementOnNonAdjacentFramesKeepsOneObjectAcrossTheJump)
{
    Clip& root = s.root();
    root.gotoAndStop("b");
    auto* shared = root.childAs<Counter>("shared");
    shared->state = 3;
    // The jump goes from frame 2 straight to 4 without entering frame 3, where "shared" has no
    // place and would be dropped.
    root.gotoAndStop("d");
    ASSERT_EQ(root.child("shared"), shared);
    EXPECT_EQ(shared->state, 3);
    EXPECT_EQ(shared->box().x, 50) << "the clip moves to the span's box";

    // Now the root does stop on frame 3, outside both spans, so the clip with state 3 goes and
    // `shared` dangles.
    root.gotoAndStop("c");
    root.gotoAndStop("d");
    auto* fresh = root.childAs<Counter>("shared");
    ASSERT_NE(fresh, nullptr);
    // The state is compared rather than the address, since a new clip could be given the old one's
    // memory.
    EXPECT_EQ(fresh->state, 0) << "leaving both spans drops it; the next visit is a new clip";
}

TEST_F(ClipTree, FrameScriptsRunInsideTheGotoAndNotForTheFrameAlreadyShown)
{
    Clip& root = s.root();
    std::vector<std::string> order;
    // The script notes whether the frame's own child is there already, which shows that children
    // are placed before scripts run. The second goto to "b" must add no third entry.
    root.onLabel("b", [&] { order.push_back(root.child("shared") ? "script sees child" : "script without child"); });
    root.gotoAndStop("b");
    order.push_back("after goto");
    root.gotoAndStop("b");
    EXPECT_EQ(order, (std::vector<std::string>{"script sees child", "after goto"}));
}

TEST_F(ClipTree, PlayingTimelineAdvancesPerFrameAndStopsAtTheArtworksStop)
{
    auto& early = *s.root().child("early");
    early.gotoAndPlay(1);
    // One stage frame takes the clip from 1 to 2. The next call counts five more frames from
    // there, enough to run past the end, but the stop on frame 3 holds it.
    s.loop.advanceTo(Stage::frameTime(s.stage->frameCount() + 1));
    EXPECT_EQ(early.currentFrame(), 2);
    s.loop.advanceTo(Stage::frameTime(s.stage->frameCount() + 5));
    EXPECT_EQ(early.currentFrame(), 3);
    EXPECT_FALSE(early.isPlaying());
}

TEST_F(ClipTree, ChangeCountMovesForWhatIsDrawnAndNothingElse)
{
    Clip& root = s.root();
    Clip& early = *root.child("early");
    Clip* added = nullptr;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    // The cases run in this order on one stage, and each relies on what the earlier ones left: a
    // repeated action changes nothing only because the case before it did the same. `early` stays
    // valid until the last case, as frames 1 and 2 both place it.
    const Case cases[] = {
        {"a frame entered", [&] { root.gotoAndStop("b"); }, true},
        {"the frame already shown", [&] { root.gotoAndStop("b"); }, false},
        {"hidden", [&] { early.setVisible(false); }, true},
        {"hidden again", [&] { early.setVisible(false); }, false},
        {"turned", [&] { early.setRotation(90); }, true},
        {"turned to where it is", [&] { early.setRotation(90); }, false},
        {"moved", [&] { early.setPosition(3, 4); }, true},
        {"moved to where it is", [&] { early.setPosition(3, 4); }, false},
        {"a clip added", [&] { added = &root.addOnTop(s.stage->create("Plain", "marker")); }, true},
        {"a clip removed", [&] { root.removeChild(*added); }, true},
        {"stopped timelines over many frames", [&] { s.loop.advanceTo(s.loop.now() + 1000); }, false},
        {"a clip dropped by a frame", [&] { root.gotoAndStop("c"); }, true},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, so that only this action is measured. Any difference counts,
        // however many steps the count moves.
        std::uint64_t before = s.stage->changeCount();
        s.stage->guarded(c.act);
        EXPECT_EQ(s.stage->changeCount() != before, c.moves) << c.what;
    }
}

TEST_F(ClipTree, FramesKeepCountingButAskForAWakeUpOnlyWhileATimelinePlays)
{
    Clip& early = *s.root().child("early");
    s.loop.advanceTo(Stage::frameTime(1));
    EXPECT_EQ(s.stage->nextBusyFrame(), std::nullopt) << "nothing plays";
    EXPECT_EQ(s.loop.nextWake(), std::nullopt) << "no one needs to wake";
    s.loop.advanceTo(1000);
    EXPECT_EQ(s.stage->frameCount(), 30) << "idle frames still count, in time";

    // Thirty frames have passed, so the clip shows 2 at stage frame 31 and reaches its stop on 3
    // at frame 32. From then on no frame is busy.
    early.gotoAndPlay(1);
    EXPECT_EQ(s.stage->nextBusyFrame(), Stage::frameTime(31));
    s.loop.advanceTo(Stage::frameTime(31));
    EXPECT_EQ(early.currentFrame(), 2);
    EXPECT_EQ(s.stage->nextBusyFrame(), Stage::frameTime(32)) << "still playing";
    s.loop.advanceTo(Stage::frameTime(33));
    EXPECT_EQ(early.currentFrame(), 3);
    EXPECT_FALSE(early.isPlaying()) << "the artwork's stop";
    EXPECT_EQ(s.stage->nextBusyFrame(), std::nullopt);

    // A timeline started from inside a frame's own work keeps the frames coming.
    s.loop.at(Stage::frameTime(40), EventKind::Frame, [&] { early.play(); });
    EXPECT_EQ(s.loop.nextWake(), Stage::frameTime(40)) << "a per-frame handler wakes the driver";
    s.loop.advanceTo(Stage::frameTime(40));
    // The clip stood on 3, its last frame, when play() was called, so the step in stage frame 40
    // takes it to 1 and the one in frame 41 to 2.
    EXPECT_EQ(early.currentFrame(), 1) << "that same frame wraps it to the start";
    EXPECT_EQ(s.stage->nextBusyFrame(), Stage::frameTime(41));
    s.loop.advanceTo(Stage::frameTime(41));
    EXPECT_EQ(early.currentFrame(), 2) << "and it plays on";
}

TEST_F(ClipTree, AtThrowsMissingClipAndTheDispatcherLogsIt)
{
    Clip& root = s.root();
    EXPECT_EQ(root.child("late"), nullptr);
    EXPECT_THROW(root.at("late"), MissingClip);
    bool after = false;
    // Run by the loop, the exception ends only this handler. It does not come out of advanceTo,
    // and the log line is what remains of it.
    s.loop.post([&] {
        root.at("late").setVisible(false);
        after = true;
    });
    s.loop.advanceTo(1);
    EXPECT_FALSE(after) << "the handler ends at the missing clip";
    EXPECT_TRUE(s.logged("error no clip late"));
}

TEST_F(ClipTree, AHandlerMayDropTheClipItRunsOn)
{
    Clip& root = s.root();
    Clip* early = root.child("early");
    bool ran = false;
    // `ran` is set after the goto on purpose: the handler still reaches its captures then, so the
    // callable must outlive the clip it was set on. Afterwards `early` dangles and is not used
    // again.
    early->onTap([&] {
        root.gotoAndStop("c");  // drops `early` while its handler runs
        ran = true;
    });
    s.stage->guarded([&] { s.stage->tapClip(*early); });
    EXPECT_TRUE(ran);
    EXPECT_EQ(root.child("early"), nullptr);
}

TEST_F(ClipTree, TraceNamesFullPaths)
{
    s.root().child("early")->at("inner").setVisible(false);
    s.root().gotoAndStop("c");
    // Paths leave out the root's name, which appears only when the root itself is meant, as in the
    // next line.
    EXPECT_TRUE(s.logged("visible early.inner false"));
    EXPECT_TRUE(s.logged("goto root c"));
}

}  // namespace
}  // namespace bs::test

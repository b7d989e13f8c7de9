/*
 * Tests how sounds, channels and follow-up steps behave over time. Each test moves the event
 * loop's clock itself, so nothing waits for real playback and ends fall on exact milliseconds.
 * Results are read from the channel handles and from trace lines that begin with the time and end
 * with the channel's number.
 */
#include <gtest/gtest.h>

#include "mini_stage.h"

namespace bs::test {
namespace {

const char* kLibrary = R"({"classes": [
  {"class": "Root", "size": [100, 100], "look": {"shape": "rect"},
   "children": [{"name": "holder", "class": "Plain", "frames": 1, "rect": [0, 0, 10, 10]}]},
  {"class": "Plain", "look": {"shape": "rect"}}
]})";

struct Sounds : ::testing::Test {
    Sounds()
    {
        s.sounds.add({"a", 400});
        s.sounds.add({"b", 300});
        s.sounds.add({"c", 500});
    }
    Sound sound(const char* name) { return Sound(&s.mixer, s.sounds.find(std::string(name) + "Class"), name); }
    // advanceTo takes an absolute time, so the wait is added to the present: wait(1000) at 100
    // runs to 1100.
    void wait(Millis ms) { s.loop.advanceTo(s.loop.now() + ms); }
    // Keeps only the lines about sounds, in order, so other trace output can't upset the
    // comparisons. " stop" has no closing space and so matches "stopall" too.
    std::vector<std::string> soundLines() const
    {
        std::vector<std::string> out;
        for (const auto& l : s.lines)
            if (l.find(" sound ") != std::string::npos || l.find(" end ") != std::string::npos ||
                l.find(" stop") != std::string::npos || l.find(" loop ") != std::string::npos)
                out.push_back(l);
        return out;
    }
    MiniStage s{kLibrary};
};

TEST_F(Sounds, ChainRunsStepByStepAtEachNaturalEnd)
{
    Owner owner;
    // Each step starts the next sound in the same millisecond its predecessor ends: 0 + 400 = 400,
    // 400 + 300 = 700, 700 + 500 = 1200.
    sound("a").play().then(owner, [&] { sound("b").play().then(owner, [&] { sound("c").play(); }); });
    wait(2000);
    EXPECT_EQ(soundLines(), (std::vector<std::string>{"0 sound a #1", "400 end a #1", "400 sound b #2", "700 end b #2",
                                                      "700 sound c #3", "1200 end c #3"}));
}

TEST_F(Sounds, GlobalStopEndsTheChainAndSoundsAfterItPlay)
{
    Owner owner;
    bool flag = false;
    sound("a").play().then(owner, [&] { flag = true; });
    wait(100);
    s.mixer.stopAll();
    sound("b").play();
    // Runs well past 400, when the stopped sound would have ended; the end logged at 400 belongs
    // to b, started at 100.
    wait(1000);
    EXPECT_FALSE(flag) << "a stopped channel never completes";
    EXPECT_EQ(soundLines(), (std::vector<std::string>{"0 sound a #1", "100 stopall", "100 sound b #2", "400 end b #2"}));
}

TEST_F(Sounds, TwoPlaysOfOneSoundAreSeparateChannels)
{
    Sound a = sound("a");
    Channel first = a.play();
    Channel second = a.play();
    first.stop();
    EXPECT_FALSE(first.playing());
    EXPECT_TRUE(second.playing());
}

TEST_F(Sounds, AStaleHandleDoesNothingToTheChannelThatReusedItsSlot)
{
    Channel old = sound("b").play();
    wait(300);  // ends; its slot is free
    Channel reused = sound("a").play();
    old.stop();
    Owner owner;
    bool ran = false;
    // The slot now plays a, from 300 to 700. Had the step attached to it, the wait to 1300 would
    // have run it.
    old.then(owner, [&] { ran = true; });
    EXPECT_TRUE(reused.playing());
    wait(1000);
    EXPECT_FALSE(ran);
}

TEST_F(Sounds, StepIsDroppedWhenItsOwnerDiesButTheSoundPlaysOn)
{
    Clip* holder = s.root().child("holder");
    bool ran = false;
    Channel c = sound("a").play();
    // The clip itself is the owner here, so removing it from the stage is what drops the step.
    c.then(*holder, [&] { ran = true; });
    s.root().removeChild(*holder);
    s.stage->guarded([] {});  // frees what the event dropped
    EXPECT_TRUE(c.playing());
    wait(1000);
    EXPECT_FALSE(ran);
    EXPECT_NE(std::find(s.lines.begin(), s.lines.end(), "400 end a #1"), s.lines.end());
}

TEST_F(Sounds, LoopPlaysTenThousandTimesUnlessStopped)
{
    Owner owner;
    bool ended = false;
    Channel loop = sound("b").loop();
    loop.then(owner, [&] { ended = true; });
    // 9999 passes end at 2999700 ms, with the last pass just beginning; 300 ms more brings the
    // natural end, and only then the step.
    wait(300 * 9999);
    EXPECT_TRUE(loop.playing());
    wait(300);
    EXPECT_FALSE(loop.playing());
    EXPECT_TRUE(ended);
}

TEST_F(Sounds, PlayingNoneThrowsAndStoppingItsEmptyChannelIsHarmless)
{
    // Without an asset the name reads "none", whatever name was passed in.
    Sound none(&s.mixer, nullptr, "ghostSound");
    EXPECT_EQ(none.name(), "none");
    EXPECT_THROW(none.play(), MissingSound);
    Channel empty;
    empty.stop();
    EXPECT_FALSE(empty.playing());
}

// A set plays what its list names, a name listed twice is one sound, and a name off the list,
// like a listed name with no asset, fails naming the sound and, off the list, its owner.
TEST_F(Sounds, ASoundSetLooksUpOnlyTheNamesOnItsList)
{
    const SoundSet set(SoundList{"the test rack", {"a", "b", "a", "ghost"}},
                       [&](std::string_view name) { return sound(std::string(name).c_str()); });
    set["a"].play();
    EXPECT_EQ(soundLines(), (std::vector<std::string>{"0 sound a #1"}));
    EXPECT_EQ(set["a"], set["a"]);
    EXPECT_EQ(set["b"].name(), "b");
    try {
        // The bank does hold c, so this failure comes from the list and not from a missing asset.
        set["c"].play();
        ADD_FAILURE() << "a name off the list was found";
    } catch (const MissingSound& e) {
        EXPECT_STREQ(e.what(), "no sound \"c\" among the sounds of the test rack");
    }
    try {
        // On the list but not in the bank, so the message names the asset key instead of the rack.
        set["ghost"].play();
        ADD_FAILURE() << "a sound without an asset played";
    } catch (const MissingSound& e) {
        EXPECT_STREQ(e.what(), "no sound asset \"ghostClass\"");
    }
    // A default-built set lists no names, so a name the bank knows fails as well.
    EXPECT_THROW(SoundSet()["a"], MissingSound);
}

}  // namespace
}  // namespace bs::test

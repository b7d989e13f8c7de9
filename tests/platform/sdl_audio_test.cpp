/*
 * Exercises SdlAudio on SDL's dummy driver, first directly and then as the backend of a Mixer. The
 * fixture writes a real WAV into a temporary directory, describes a second sound whose file is
 * never written, and gathers the trace as text lines. The tests then compare what the backend
 * reports as playing with what the trace says, and skip themselves when no device opens.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV of a tone.
void writeTone(const fs::path& file, int ms)
{
    const std::uint32_t rate = 22050;
    // Multiplies before dividing, so a part of a second keeps its samples: 1500 ms gives 22050 *
    // 1500 / 1000 = 33075 samples, or 66150 data bytes. The 32-bit product wraps for tones longer
    // than 194783 ms.
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(ms) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the host's byte order, which is what WAV fields need on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes, plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);
    u32(rate * 2);  // bytes a second
    u16(2);         // block align
    u16(16);        // bits
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

class AudioTest : public ::testing::Test {
protected:
    // The driver has to be in the environment before a test body builds its SdlAudio, because SDL
    // reads the variable when audio starts.
    AudioTest()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The kind comes first on the stored line and the time is dropped; errors() relies on that
        // prefix.
        trace.setSink([this](Millis, std::string_view kind, std::string_view text) {
            lines.push_back(std::string(kind) + " " + std::string(text));
        });
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("beltsim_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeTone(dir / "tone.wav", 1500);
        tone = SoundAsset{"tone", 1500, (dir / "tone.wav").string()};
        missing = SoundAsset{"gone", 400, (dir / "gone.wav").string()};
    }
    ~AudioTest() override
    {
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the whole run.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::size_t errors() const
    {
        std::size_t n = 0;
        for (const auto& l : lines)
            n += l.rfind("error ", 0) == 0;
        return n;
    }

    EventLoop loop;
    Trace trace{loop};
    std::vector<std::string> lines;
    fs::path dir;
    SoundAsset tone, missing;
};

TEST_F(AudioTest, VoicesPlayOnTheirOwnChannelsAndHalt)
{
    SdlAudio audio(trace);
    if (!audio.available())
        GTEST_SKIP() << "no audio device even with the dummy driver";
    audio.play(0, tone, 0);
    audio.play(3, tone, kLoopRepeats);
    // A voice number past the allocated channels grows them instead of being dropped.
    audio.play(40, tone, 0);
    // Channels count from 0, so voice 40 needs at least 41 of them.
    EXPECT_GT(audio.channels(), 40);
    EXPECT_TRUE(audio.playing(0));
    EXPECT_TRUE(audio.playing(3));
    EXPECT_TRUE(audio.playing(40));
    EXPECT_FALSE(audio.playing(1));
    audio.halt(3);
    EXPECT_FALSE(audio.playing(3));
    EXPECT_TRUE(audio.playing(0));
    audio.halt(500);  // never allocated: nothing happens
    audio.haltAll();
    // Given -1, playing answers with a count over the channels, not a yes or no for one.
    EXPECT_EQ(audio.playing(-1), 0);
    EXPECT_EQ(errors(), 0u);
}

TEST_F(AudioTest, OpensWithTheSmallestChunkAndSaysSoOnce)
{
    SdlAudio audio(trace);
    if (!audio.available())
        GTEST_SKIP() << "no audio device even with the dummy driver";
    EXPECT_EQ(audio.chunkFrames(), 256) << "the dummy device takes any chunk";
    std::size_t said = 0;
    for (const auto& l : lines)
        said += l.find("chunks of 256 frames") != std::string::npos;
    EXPECT_EQ(said, 1u);
    audio.play(0, tone, 0);
    audio.play(1, tone, 0);
    EXPECT_EQ(lines.size(), 1u) << "playing says nothing more";
}

TEST_F(AudioTest, MissingFilePlaysSilentlyWithOneErrorPerFile)
{
    SdlAudio audio(trace);
    if (!audio.available())
        GTEST_SKIP() << "no audio device even with the dummy driver";
    audio.play(0, missing, 0);
    // Another voice and repeat count, but the same file, so the error count must stay at 1.
    audio.play(1, missing, 2);
    EXPECT_EQ(errors(), 1u);
    EXPECT_EQ(audio.playing(-1), 0);
    // Stops here on an empty trace, since back() below needs a line.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("gone"), std::string::npos) << lines.back();
    audio.play(2, tone, 0);  // other sounds still play
    EXPECT_TRUE(audio.playing(2));
}

TEST_F(AudioTest, MixerDrivesTheBackendThroughItsChannels)
{
    SdlAudio audio(trace);
    if (!audio.available())
        GTEST_SKIP() << "no audio device even with the dummy driver";
    Mixer mixer(loop, trace);
    mixer.setBackend(&audio);
    SoundBank bank;
    bank.add(tone);
    // The bank finds a sound under its name plus "Class", not under the bare name.
    Sound s(&mixer, bank.find("toneClass"));
    Channel first = s.play();
    Channel second = s.loop();
    EXPECT_EQ(audio.playing(-1), 2);
    first.stop();
    EXPECT_EQ(audio.playing(-1), 1);
    mixer.stopAll();
    EXPECT_EQ(audio.playing(-1), 0);
    EXPECT_FALSE(second.playing());
    mixer.setBackend(nullptr);
}

}  // namespace
}  // namespace bs

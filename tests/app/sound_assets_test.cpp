// The packaged sounds: every name on the code's sound lists has a manifest entry, the manifest is
// sound, and the build generated a WAV of the right length for each entry, heard at once,
// looping without a click, at levels that put calls on top of the loops, opening without a
// thump and ending without a cut-off ring or dead air.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/clip_library.h"
#include "platform/sound.h"
#include "platform/sound_manifest.h"
#include "app/sound_lists.h"

namespace fs = std::filesystem;

namespace {

const fs::path kManifest = fs::path(BELTSIM_ASSET_DIR) / "sounds" / "manifest.json";

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, bs::Millis> manifestDurations()
{
    std::map<std::string, bs::Millis> out;
    for (const auto& s : bs::readSoundManifest(kManifest))
        out[s.name] = s.ms;
    return out;
}

// Gathers the missing names into one string, so a single failure lists them all. An empty list is
// reported separately because it would otherwise pass with nothing checked.
TEST(SoundAssets, EveryNameOnTheSoundListsHasAnEntry)
{
    const auto manifest = manifestDurations();
    std::string missing;
    for (const bs::SoundList& list : bs::everySoundList()) {
        EXPECT_FALSE(list.names.empty()) << list.owner << " has an empty list";
        for (std::string_view name : list.names)
            if (!manifest.contains(std::string(name)))
                missing += "\n  " + std::string(name) + " (on the list of " + list.owner + ")";
    }
    EXPECT_TRUE(missing.empty()) << "sounds with no asset in " << kManifest << ":" << missing;
}

// Every sound comes from an owner's list: the only lookup by name is the shell's, behind the
// sound sets, so no name escapes the check above.
TEST(SoundAssets, NoCodeLooksASoundUpOutsideTheSoundSets)
{
    const fs::path src = fs::path(BELTSIM_SOURCE_DIR) / "src";
    std::string found;
    for (const auto& f : fs::recursive_directory_iterator(src)) {
        const auto ext = f.path().extension();
        // Matching on the stem leaves out both the header and the source file of the shell, in
        // whatever folder they lie.
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h") || f.path().stem() == "app_shell")
            continue;
        // A plain text search, so a declaration or a comment containing this text counts as a call
        // too.
        if (readAll(f.path()).find("commonSound(") != std::string::npos)
            found += "\n  " + fs::relative(f.path(), src).string();
    }
    EXPECT_TRUE(found.empty()) << "commonSound called outside the shell; make a SoundSet from a list:" << found;
}

TEST(SoundAssets, ManifestEntriesAreWellFormed)
{
    // Parses the raw JSON instead of using readSoundManifest, because the reader fills in a
    // default voice and would hide an entry that names none. Here such an entry yields an empty
    // voice, which is not in the set, and fails.
    const auto doc = nlohmann::json::parse(readAll(kManifest));
    const std::set<std::string> voices = {"speak", "tone", "chime", "loop"};
    std::set<std::string> names;
    ASSERT_TRUE(doc.at("sounds").is_array());
    for (const auto& s : doc.at("sounds")) {
        const std::string name = s.at("name").get<std::string>();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        EXPECT_GE(s.at("ms").get<int>(), 300);
        EXPECT_TRUE(voices.contains(s.value("voice", ""))) << "voice " << s.value("voice", "");
        if (s.value("voice", "") == "speak") {
            EXPECT_FALSE(s.value("text", "").empty()) << "a spoken sound needs its words";
        }
    }
    // The reader must return as many sounds as there are distinct names, so it may not quietly
    // drop an entry.
    EXPECT_EQ(names.size(), bs::readSoundManifest(kManifest).size());
}

// The zero defaults matter: a file without a format chunk keeps format 0 and fails the callers'
// PCM check. dataBytes is the size the header claims, so it and dataAt may be used to index the
// file only when hasData is true.
struct WavInfo {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, dataBytes = 0;
    std::size_t dataAt = 0;
    bool hasData = false;
};

// Builds a little-endian number from its last byte down: 22 56 00 00 in hex gives 0x5622, which is
// 22050. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// higher bits. The caller must make sure that the bytes lie inside the string and that there are
// at most four.
std::uint32_t le(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Reads the RIFF chunks; an unreadable or truncated header leaves hasData false.
WavInfo parseWav(const std::string& b)
{
    WavInfo w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        // The fields sit at fixed offsets in the chunk's body, which starts at at + 8: format at
        // 0, channels at 2, rate at 4 and bits at 14, hence at + 22. The loop condition covers
        // only the 8-byte chunk header, so the 16 bytes of body need their own bounds check.
        if (id == "fmt " && at + 8 + 16 <= b.size()) {
            w.format = static_cast<std::uint16_t>(le(b, at + 8, 2));
            w.channels = static_cast<std::uint16_t>(le(b, at + 10, 2));
            w.rate = le(b, at + 12, 4);
            w.bits = static_cast<std::uint16_t>(le(b, at + 22, 2));
        } else if (id == "data") {
            w.dataBytes = size;
            w.dataAt = at + 8;
            // A data chunk that claims more bytes than the file has is treated as unreadable. The
            // walk ends here either way, so the format chunk must come before the data.
            w.hasData = at + 8 + size <= b.size();
            break;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // takes 8 + 5 + 1 = 14 bytes. Without the last term the next header would be read one byte
        // early.
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(SoundAssets, GeneratedFilesLastTheirManifestDuration)
{
    std::string faults;
    for (const auto& s : bs::readSoundManifest(kManifest)) {
        const fs::path file = fs::path(BELTSIM_SOUND_DIR) / (s.name + ".wav");
        const WavInfo w = parseWav(readAll(file));
        if (!w.hasData) {
            faults += "\n  " + s.name + ": no readable WAV at " + file.string();
            continue;
        }
        if (w.format != 1 || w.channels != 1 || w.rate != 22050 || w.bits != 16) {
            faults += "\n  " + s.name + ": not mono 22050 Hz 16-bit PCM";
            continue;
        }
        // Two bytes a sample: 13230 bytes are 6615 samples, or 300 ms at 22050 Hz. The format
        // check above also guarantees that the rate is not zero. The tolerance of 1 ms, about 22
        // samples, leaves room for rounding to whole samples.
        const double ms = w.dataBytes / 2.0 * 1000.0 / w.rate;
        if (std::abs(ms - static_cast<double>(s.ms)) > 1.0)
            faults += "\n  " + s.name + ": lasts " + std::to_string(ms) + " ms, the manifest says " +
                      std::to_string(s.ms);
    }
    EXPECT_TRUE(faults.empty()) << "generated sounds in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// The samples of a generated mono 16-bit file; empty when it is not one.
std::vector<std::int16_t> readSamples(const fs::path& p)
{
    const std::string b = readAll(p);
    const WavInfo w = parseWav(b);
    std::vector<std::int16_t> out;
    if (!w.hasData || w.format != 1 || w.channels != 1 || w.bits != 16)
        return out;
    out.resize(w.dataBytes / 2);
    // The low byte comes first, so 34 12 in hex becomes 0x1234. The outer cast restores the sign:
    // FF FF becomes -1.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(static_cast<unsigned char>(b[w.dataAt + 2 * i]) |
                                           static_cast<unsigned char>(b[w.dataAt + 2 * i + 1]) << 8);
    return out;
}

// The range from..from + n must lie inside the samples. Squares are summed as doubles, since an
// int would overflow after a few loud samples, and the divisor of at least 1 makes an empty range
// give 0 instead of NaN.
double rmsOf(const std::vector<std::int16_t>& a, std::size_t from, std::size_t n)
{
    double sum = 0;
    for (std::size_t i = from; i < from + n; ++i)
        sum += static_cast<double>(a[i]) * a[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(n, 1)));
}

// The floor of 1e-3 keeps silence from reaching log10(0); it comes out near -150 dB instead of
// minus infinity. Half scale, 16384, gives about -6 dB.
double dbfs(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-3) / 32768.0); }

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values,
// so -20 and -18 give -18.
double median(std::vector<double> v)
{
    std::ranges::sort(v);
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The largest change of level between neighbouring 20 ms windows, the loop point included,
// against the whole file's level: a note switched on or off gives about 1.
double hardestEdge(const std::vector<std::int16_t>& a)
{
    // 20 ms at 22050 Hz. Samples left over after the last full window do not get a level of their
    // own.
    constexpr std::size_t kWindow = 441;
    std::vector<double> levels;
    for (std::size_t at = 0; at + kWindow <= a.size(); at += kWindow)
        levels.push_back(rmsOf(a, at, kWindow));
    const double whole = rmsOf(a, 0, a.size());
    double edge = 0;
    // For i = 0 the index wraps round to the last window, which is how the loop point is covered.
    // Dividing by the whole file's level makes quiet and loud loops comparable: neighbours at 600
    // and 900 in a file at 750 give 0.4. A silent file skips the loop and returns 0.
    for (std::size_t i = 0; i < levels.size() && whole > 0; ++i)
        edge = std::max(edge, std::abs(levels[i] - levels[(i + levels.size() - 1) % levels.size()]) / whole);
    return edge;
}

// A sample at -40 dBFS or above is heard.
constexpr int kAudible = 328;
// 5 ms, which integer division makes 110 samples.
constexpr std::size_t kMaxLeadSamples = 22050 * 5 / 1000;
constexpr std::size_t kMinTailSamples = 22050 * 20 / 1000;

TEST(SoundAssets, GeneratedFilesSoundAtOnceUncutUnclippedAndLoopSmoothly)
{
    std::string faults;
    for (const auto& s : bs::readSoundManifest(kManifest)) {
        const auto a = readSamples(fs::path(BELTSIM_SOUND_DIR) / (s.name + ".wav"));
        if (a.size() < 2 * 441) {
            faults += "\n  " + s.name + ": no samples";
            continue;
        }
        const auto loudest = std::ranges::max(a, {}, [](std::int16_t x) { return std::abs(int{x}); });
        if (std::abs(int{loudest}) >= 32767)
            faults += "\n  " + s.name + ": reaches full scale";
        const auto first = std::ranges::find_if(a, [](std::int16_t x) { return std::abs(int{x}) >= kAudible; });
        if (first - a.begin() > static_cast<std::ptrdiff_t>(kMaxLeadSamples))
            faults += "\n  " + s.name + ": silent for its first " +
                      std::to_string((first - a.begin()) * 1000 / 22050) + " ms";
        // A call still sounding at its end was cut off by its slot: its words outrun the duration.
        const auto last =
            std::find_if(a.rbegin(), a.rend(), [](std::int16_t x) { return std::abs(int{x}) >= kAudible; });
        if (s.voice == "speak" && last - a.rbegin() < static_cast<std::ptrdiff_t>(kMinTailSamples))
            faults += "\n  " + s.name + ": still speaking " + std::to_string((last - a.rbegin()) * 1000 / 22050) +
                      " ms before its end";
        if (s.voice != "loop")
            continue;
        int inner = 0;
        for (std::size_t i = 1; i < a.size(); ++i)
            inner = std::max(inner, std::abs(a[i] - a[i - 1]));
        if (std::abs(a.front() - a.back()) > inner)
            faults += "\n  " + s.name + ": steps by " + std::to_string(std::abs(a.front() - a.back())) +
                      " at the loop point, more than anywhere inside (" + std::to_string(inner) + ")";
        if (const double edge = hardestEdge(a); edge > 0.8)
            faults += "\n  " + s.name + ": switches hard (level jumps by " + std::to_string(edge) + " of its RMS)";
    }
    EXPECT_TRUE(faults.empty()) << "generated sounds in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// The level of what sounds in a file (dBFS): the mean power of its 20 ms windows that pass an
// absolute gate at -50 dBFS and then one 10 dB under the level of those, as integrated
// loudness gates, so a call's pauses and the silence after it do not count.
double gatedDb(const std::vector<std::int16_t>& a)
{
    constexpr std::size_t kWindow = 441;
    std::vector<double> powers;
    for (std::size_t at = 0; at + kWindow <= a.size(); at += kWindow) {
        const double r = rmsOf(a, at, kWindow) / 32768.0;
        if (r * r >= 1e-5)
            powers.push_back(r * r);
    }
    if (powers.empty())
        return -120.0;
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double p : v)
            sum += p;
        return sum / static_cast<double>(v.size());
    };
    const double floor = mean(powers) / 10.0;
    std::erase_if(powers, [&](double p) { return p < floor; });
    return 10.0 * std::log10(mean(powers));
}

struct Generated {
    std::string name, voice;
    std::vector<std::int16_t> samples;
};

// Every generated file with its manifest entry; files that cannot be read are left to the
// tests above.
const std::vector<Generated>& generated()
{
    static const std::vector<Generated> all = [] {
        std::vector<Generated> out;
        for (const auto& s : bs::readSoundManifest(kManifest)) {
            auto a = readSamples(fs::path(BELTSIM_SOUND_DIR) / (s.name + ".wav"));
            if (a.size() >= 2 * 441)
                out.push_back({s.name, s.voice, std::move(a)});
        }
        return out;
    }();
    return all;
}

std::vector<double> gatedLevels(const std::string& voice)
{
    std::vector<double> out;
    for (const auto& g : generated())
        if (g.voice == voice)
            out.push_back(gatedDb(g.samples));
    return out;
}

// A call plays over the standby loop of a waiting buckle, and two loops may play together, so
// the loops sit well under the calls and repeat in step with each other: a loop's length is
// the shortest loop's times a power of two (loops are bars of the one tempo).
TEST(SoundAssets, CallsStandWellAboveTheLoopsAndTheLoopsKeepInStep)
{
    const double calls = median(gatedLevels("speak"));
    const double loops = median(gatedLevels("loop"));
    EXPECT_GE(calls - loops, 8.0) << "median call " << calls << " dBFS, median loop " << loops << " dBFS";
    for (const char* effect : {"chime", "tone"})
        EXPECT_GE(calls, median(gatedLevels(effect))) << "calls are not louder than the " << effect << "s";

    std::size_t shortest = 0;
    for (const auto& g : generated())
        if (g.voice == "loop" && (shortest == 0 || g.samples.size() < shortest))
            shortest = g.samples.size();
    ASSERT_GT(shortest, 0u);
    std::string faults;
    for (const auto& g : generated()) {
        if (g.voice != "loop")
            continue;
        const std::size_t ratio = g.samples.size() / shortest;
        if (g.samples.size() % shortest != 0 || (ratio & (ratio - 1)) != 0)
            faults += "\n  " + g.name + " repeats every " + std::to_string(g.samples.size()) +
                      " samples, the shortest loop every " + std::to_string(shortest);
    }
    EXPECT_TRUE(faults.empty()) << "loops that drift against the others:" << faults;
}

// The power of a's samples from `at` (n of them, under a Hann window) at frequency f.
double goertzel(const std::vector<std::int16_t>& a, std::size_t at, std::size_t n, double f)
{
    const double w = 2.0 * std::numbers::pi * f / 22050.0;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
        const double s0 = hann * a[at + i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The share of a loop's tonal power, A3 to A5 over four quarter-second stretches, that lies on
// notes outside A major. Each semitone takes the strongest of three points a quarter-tone
// apart, so a note tuned a little off its tempered pitch still counts as that note.
double outOfKeyShare(const std::vector<std::int16_t>& a)
{
    constexpr std::size_t kSpan = 22050 / 4;
    constexpr std::array<bool, 12> kInKey = {true, false, true, false, true, true, false, true, false, true, false, true};
    double in = 0, out = 0;
    for (std::size_t part = 0; part < 4; ++part) {
        const std::size_t at = (a.size() - kSpan) * part / 4;
        for (int semitone = 0; semitone <= 24; ++semitone) {
            double power = 0;
            for (double shift : {-0.25, 0.0, 0.25})
                power = std::max(power, goertzel(a, at, kSpan, 220.0 * std::exp2((semitone + shift) / 12.0)));
            (kInKey[static_cast<std::size_t>(semitone % 12)] ? in : out) += power;
        }
    }
    return out / std::max(in + out, 1e-9);
}

// Loops that sound together are in one key: little of any loop's power lies outside A major.
TEST(SoundAssets, LoopsShareOneKey)
{
    std::string faults;
    for (const auto& g : generated())
        if (g.voice == "loop" && g.samples.size() > 22050 / 4)
            if (const double share = outOfKeyShare(g.samples); share > 0.1)
                faults += "\n  " + g.name + ": " + std::to_string(share * 100) + " % of its notes out of the key";
    EXPECT_TRUE(faults.empty()) << "loops off the key of the others:" << faults;
}

// Measured on what sounds, 95 % of the calls lie within 2 dB of each other, so none is heard
// as quieter or louder than the one before it.
TEST(SoundAssets, CallsSitWithinTwoDecibelsOfEachOther)
{
    auto levels = gatedLevels("speak");
    ASSERT_GT(levels.size(), 100u);
    std::ranges::sort(levels);
    const std::size_t k = (levels.size() * 95 + 99) / 100;
    double span = 1e9;
    for (std::size_t i = 0; i + k <= levels.size(); ++i)
        span = std::min(span, levels[i + k - 1] - levels[i]);
    EXPECT_LE(span, 2.0) << "95 % of calls span " << span << " dB (" << levels.front() << " to " << levels.back()
                         << " dBFS in all)";
}

// A call opens on its words, not on a thump: over its first 20 ms (two periods of the voice)
// the samples average out near zero (a plosive's voice bar leaves about 0.02 of full scale); a
// step of direct current does not (the filters starting from rest left 0.07 to 0.13).
TEST(SoundAssets, CallsOpenWithoutAThump)
{
    constexpr std::size_t kStart = 441;
    constexpr double kMaxStep = 0.04 * 32768;
    std::string faults;
    for (const auto& g : generated()) {
        if (g.voice != "speak")
            continue;
        double sum = 0;
        for (std::size_t i = 0; i < kStart; ++i)
            sum += g.samples[i];
        if (std::abs(sum / kStart) > kMaxStep)
            faults += "\n  " + g.name + " opens on a step of " + std::to_string(sum / kStart / 32768) + " of full scale";
    }
    EXPECT_TRUE(faults.empty()) << "generated sounds in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// Chimes and effects ring out inside their slot: their last 30 ms are 30 dB under their peak,
// not cut off by the end fade while they still sound.
TEST(SoundAssets, EffectsDecayToSilenceInsideTheirSlot)
{
    constexpr std::size_t kTail = 22050 * 30 / 1000;
    std::string faults;
    for (const auto& g : generated()) {
        if (g.voice != "chime" && g.voice != "tone")
            continue;
        const auto magnitude = [](std::int16_t x) { return std::abs(int{x}); };
        const int peak = std::ranges::max(g.samples | std::views::transform(magnitude));
        const int tail = std::ranges::max(g.samples | std::views::drop(g.samples.size() - kTail) |
                                          std::views::transform(magnitude));
        if (peak > 0 && tail > 0 && dbfs(tail) - dbfs(peak) > -30.0)
            faults += "\n  " + g.name + " still at " + std::to_string(dbfs(tail) - dbfs(peak)) +
                      " dB of its peak in its last 30 ms";
    }
    EXPECT_TRUE(faults.empty()) << "generated sounds in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// A chain starts its next step when a call ends, so a call ends soon after its words: at most
// 300 ms of silence (under -40 dBFS) at its end.
TEST(SoundAssets, CallsEndSoonAfterTheirWords)
{
    constexpr std::ptrdiff_t kMaxRest = 22050 * 300 / 1000;
    std::string faults;
    for (const auto& g : generated()) {
        if (g.voice != "speak")
            continue;
        const auto last = std::find_if(g.samples.rbegin(), g.samples.rend(),
                                       [](std::int16_t x) { return std::abs(int{x}) >= kAudible; });
        if (last - g.samples.rbegin() > kMaxRest)
            faults += "\n  " + g.name + " ends on " + std::to_string((last - g.samples.rbegin()) * 1000 / 22050) +
                      " ms of silence";
    }
    EXPECT_TRUE(faults.empty()) << "dead air after calls in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// Effects and loops are made from their names, so two of them coming out alike means the name
// no longer reaches the synthesis; calls may share words and so are left out.
TEST(SoundAssets, NoTwoEffectsOrLoopsSoundTheSame)
{
    std::map<std::string, std::string> byData;
    std::string faults;
    for (const auto& s : bs::readSoundManifest(kManifest)) {
        if (s.voice == "speak")
            continue;
        const std::string b = readAll(fs::path(BELTSIM_SOUND_DIR) / (s.name + ".wav"));
        const WavInfo w = parseWav(b);
        // Unreadable files are left to the duration test, which reports them.
        if (!w.hasData)
            continue;
        // The key is the sample data alone, so a difference in the headers cannot hide a match.
        // When the data is already there, emplace keeps the old entry and returns it, which gives
        // the name of the earlier sound for the message.
        const auto [at, fresh] = byData.emplace(b.substr(w.dataAt, w.dataBytes), s.name);
        if (!fresh)
            faults += "\n  " + s.name + " sounds the same as " + at->second;
    }
    EXPECT_TRUE(faults.empty()) << "generated sounds in " << BELTSIM_SOUND_DIR << ":" << faults;
}

// Gives each test its own folder under the system's temporary one and removes it afterwards. The
// process id and test name in the folder's name keep tests running in parallel apart.
class ManifestFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("beltsim-manifest-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path write(const std::string& fileName, const std::string& text)
    {
        fs::path p = m_dir / fileName;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller reads the file.
        std::ofstream(p) << text;
        return p;
    }

    fs::path m_dir;
};

TEST_F(ManifestFile, BadManifestsAreRefusedNamingTheFile)
{
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    };
    // 299 sits just below the shortest duration allowed; the good manifest further down uses 300
    // to show that the limit itself passes.
    const std::array<Case, 6> cases{{
        {"short.json", R"({"sounds": [{"name": "aSound", "ms": 299}]})", "aSound lasts under 300 ms"},
        {"twice.json", R"({"sounds": [{"name": "aSound", "ms": 400}, {"name": "aSound", "ms": 500}]})",
         "aSound is listed twice"},
        {"broken.json", R"({"sounds": [{"name": "aSound", "ms": 400},)", "malformed JSON"},
        {"nolist.json", R"({"sound": []})", "\"sounds\" list"},
        {"noms.json", R"({"sounds": [{"name": "aSound"}]})", "\"ms\""},
        {"fraction.json", R"({"sounds": [{"name": "aSound", "ms": 400.5}]})", "\"ms\""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path p = write(c.file, c.text);
        // Only LibraryError is caught, so a JSON exception escaping the reader unwrapped would
        // fail the test.
        try {
            bs::readSoundManifest(p);
            ADD_FAILURE() << "accepted";
        } catch (const bs::LibraryError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST_F(ManifestFile, MissingManifestIsRefusedNamingThePath)
{
    const fs::path p = m_dir / "absent.json";
    try {
        bs::readSoundManifest(p);
        ADD_FAILURE() << "accepted";
    } catch (const bs::LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
    }
}

// A sound file lasts what its entry says, within a few ms either way: a longer file stops the
// start as surely as a shorter one, naming the file and the entry.
TEST_F(ManifestFile, ASoundFileOfAnotherLengthThanItsEntryStopsTheStart)
{
    // Silence as 16-bit mono PCM at 22050 Hz.
    auto wav = [](int ms) {
        const std::uint32_t rate = 22050, data = rate * static_cast<std::uint32_t>(ms) / 1000 * 2;
        std::string b = "RIFF....WAVEfmt ....................data....";
        auto le = [&b](std::size_t at, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
        };
        le(4, 36 + data, 4);
        le(16, 16, 4);
        le(20, 1, 2);  // PCM
        le(22, 1, 2);  // one channel
        le(24, rate, 4);
        le(28, rate * 2, 4);
        le(32, 2, 2);
        le(34, 16, 2);
        le(40, data, 4);
        return b + std::string(data, '\0');
    };
    const fs::path manifest = write("lengths.json", R"({"sounds": [{"name": "aSound", "ms": 500}]})");
    fs::create_directories(m_dir / "sounds");
    struct Case {
        int fileMs;
        const char* says;  // nullptr: accepted
    };
    const Case cases[] = {
        {500, nullptr}, {503, nullptr}, {497, nullptr},
        {600, "lasts 600 ms, the manifest says 500"}, {2000, "lasts 2000 ms"}, {400, "lasts 400 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileMs);
        std::ofstream(m_dir / "sounds" / "aSound.wav", std::ios::binary) << wav(c.fileMs);
        bs::SoundBank bank;
        try {
            bs::registerSounds(bs::readSoundManifest(manifest), m_dir / "sounds", bank);
            EXPECT_EQ(c.says, nullptr) << "accepted";
        } catch (const bs::LibraryError& e) {
            const std::string what = e.what();
            ASSERT_NE(c.says, nullptr) << what;
            EXPECT_NE(what.find("aSound.wav: sound aSound"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST_F(ManifestFile, GoodManifestReadsBackEveryField)
{
    // The second entry leaves out voice and text on purpose: it must be accepted and get the
    // default voice, tone.
    const auto sounds = bs::readSoundManifest(write("good.json", R"({"sounds": [
        {"name": "magnumSetSound", "ms": 900, "voice": "speak", "text": "magnum set"},
        {"name": "dualOnSound", "ms": 300}]})"));
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "magnumSetSound");
    EXPECT_EQ(sounds[0].ms, 900);
    EXPECT_EQ(sounds[0].voice, "speak");
    EXPECT_EQ(sounds[0].text, "magnum set");
    EXPECT_EQ(sounds[1].ms, 300);
    EXPECT_EQ(sounds[1].voice, "tone");
}

}  // namespace

#include "platform/sound_manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/asset_files.h"
#include "platform/clip_library.h"

namespace bs {

namespace {

// Far beyond the longest call or loop, and far from any overflow of the clock.
constexpr Millis kLongestSound = 600'000;
const std::set<std::string, std::less<>> kVoices = {"speak", "tone", "chime", "loop"};

// A sound's name is also its file's name in the sound folder: letters, digits and '_' only,
// so no entry can name a file elsewhere.
bool plainName(const std::string& name)
{
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
    });
}

ManifestSound readEntry(const std::string& file, const nlohmann::json& s)
{
    auto fail = [&file](const std::string& what) { throw LibraryError(file + ": " + what); };
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("ms") ||
        !s["ms"].is_number_integer())
        fail("every sound needs a \"name\" and whole \"ms\"");
    ManifestSound m;
    m.name = s["name"].get<std::string>();
    if (!plainName(m.name))
        fail("sound name " + nlohmann::json(m.name).dump() + " is not a plain name (letters, digits, _)");
    const nlohmann::json& ms = s["ms"];
    // Compared as they are: a huge value must not wrap into range.
    const bool tooLong = ms.is_number_unsigned() ? ms.get<std::uint64_t>() > kLongestSound
                                                 : ms.get<std::int64_t>() > kLongestSound;
    if (tooLong)
        fail("sound " + m.name + " lasts over " + std::to_string(kLongestSound) + " ms");
    m.ms = ms.get<Millis>();
    if (m.ms < 300)
        fail("sound " + m.name + " lasts under 300 ms");
    for (const char* key : {"voice", "text"})
        if (s.contains(key) && !s[key].is_string())
            fail("sound " + m.name + ": \"" + key + "\" must be a text");
    m.voice = s.value("voice", "tone");
    m.text = s.value("text", "");
    if (!kVoices.count(m.voice))
        fail("sound " + m.name + ": unknown voice \"" + m.voice + "\"");
    return m;
}

}  // namespace

std::vector<ManifestSound> readSoundManifest(const std::filesystem::path& manifest)
{
    std::string text, why;
    if (!readAssetFile(manifest, kMostManifestBytes, text, why))
        throw LibraryError(manifest.string() + ": the sound manifest cannot be read: " + why);
    const std::string file = manifest.filename().string();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LibraryError(file + ": malformed JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array())
        throw LibraryError(file + ": expected an object with a \"sounds\" list");
    std::vector<ManifestSound> out;
    std::set<std::string> seen;
    for (const auto& s : doc["sounds"]) {
        ManifestSound m = readEntry(file, s);
        if (!seen.insert(m.name).second)
            throw LibraryError(file + ": sound " + m.name + " is listed twice");
        out.push_back(std::move(m));
    }
    return out;
}

namespace {

std::uint32_t littleEndian(const unsigned char* b, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

// An open file, closed on every way out.
struct FileHandle {
    int fd;
    ~FileHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads only the header and the file's size (a few system calls: start-up opens every file):
// a PCM WAV whose data is all there and lasts as long as the manifest says, within a few ms.
// Anything else stops the start, naming the file.
void checkSoundFile(const std::filesystem::path& path, const ManifestSound& sound)
{
    constexpr Millis kTolerance = 5;
    auto fail = [&](const std::string& what) {
        throw LibraryError(path.string() + ": sound " + sound.name + ": " + what);
    };
    // The type is known before the open, and the open never waits: a pipe or a device in place
    // of a sound must not hold up the start.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        fail("the sound file is missing or cannot be read");
    if (!S_ISREG(st.st_mode))
        fail("the sound file is not a regular file");
    FileHandle file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        fail("the sound file is missing or cannot be read");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    // One read holds the whole header of a plain WAV; chunks beyond it are read as they come.
    unsigned char head[64];
    const ssize_t got = ::pread(file.fd, head, sizeof head, 0);
    const std::uint64_t inHead = got > 0 ? static_cast<std::uint64_t>(got) : 0;
    auto readAt = [&](std::uint64_t at, unsigned char* into, std::size_t bytes) {
        if (at + bytes > size)
            return false;
        if (at + bytes <= inHead) {
            std::memcpy(into, head + at, bytes);
            return true;
        }
        return ::pread(file.fd, into, bytes, static_cast<off_t>(at)) == static_cast<ssize_t>(bytes);
    };
    if (inHead < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        fail("not a WAV file");
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0, byteRate = 0, blockAlign = 0;
    for (std::uint64_t at = 12;;) {
        unsigned char chunk[24];
        if (!readAt(at, chunk, 8))
            fail("the WAV has no sound data");
        const std::uint32_t chunkSize = littleEndian(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || !readAt(at + 8, chunk + 8, 16))
                fail("the WAV format header is cut short");
            format = littleEndian(chunk + 8, 2);
            channels = littleEndian(chunk + 10, 2);
            rate = littleEndian(chunk + 12, 4);
            byteRate = littleEndian(chunk + 16, 4);
            blockAlign = littleEndian(chunk + 20, 2);
            bits = littleEndian(chunk + 22, 2);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 8000 ||
                rate > 96000)
                fail("not 8- or 16-bit PCM at 8000 to 96000 Hz in one or two channels");
            // A player trusts these two, not the fields they follow from.
            if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign)
                fail("the WAV header disagrees with itself: block align " + std::to_string(blockAlign) +
                     " and byte rate " + std::to_string(byteRate) + " for " + std::to_string(channels) +
                     " channels of " + std::to_string(bits) + " bits at " + std::to_string(rate) + " Hz");
            if (at + 8 + chunkSize > size)
                fail("the WAV is cut short: its data ends past the end of the file");
            const std::uint64_t frames = chunkSize / (channels * bits / 8);
            const auto ms = static_cast<Millis>(frames * 1000 / rate);
            if (ms < sound.ms - kTolerance || ms > sound.ms + kTolerance)
                fail("lasts " + std::to_string(ms) + " ms, the manifest says " + std::to_string(sound.ms));
            return;
        }
        at += 8 + std::uint64_t{chunkSize} + (chunkSize & 1);
    }
}

}  // namespace

void registerSounds(const std::vector<ManifestSound>& sounds, const std::filesystem::path& soundDir, SoundBank& bank)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(soundDir, ec))
        throw LibraryError(soundDir.string() + ": the sound folder is missing");
    std::vector<std::filesystem::path> files;
    files.reserve(sounds.size());
    for (const ManifestSound& m : sounds)
        files.push_back(soundDir / (m.name + ".wav"));
    // Checking the files is mostly waiting on the file system: a few threads share them, and
    // the first fault in manifest order is the one reported.
    constexpr std::size_t kCheckers = 4;
    std::vector<std::string> faults(sounds.size());
    {
        std::vector<std::jthread> checkers;
        for (std::size_t k = 0; k < kCheckers; ++k)
            checkers.emplace_back([&, k] {
                for (std::size_t i = k; i < sounds.size(); i += kCheckers) {
                    try {
                        checkSoundFile(files[i], sounds[i]);
                    } catch (const LibraryError& e) {
                        faults[i] = e.what();
                    } catch (const std::exception& e) {
                        faults[i] = files[i].string() + ": " + e.what();
                    }
                }
            });
    }
    for (const std::string& fault : faults)
        if (!fault.empty())
            throw LibraryError(fault);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        bank.add(SoundAsset{sounds[i].name, sounds[i].ms, files[i].string()});
}

}  // namespace bs

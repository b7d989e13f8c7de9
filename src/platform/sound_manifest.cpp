#include "platform/sound_manifest.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/clip_library.h"

namespace bs {

std::vector<ManifestSound> readSoundManifest(const std::filesystem::path& manifest)
{
    std::ifstream in(manifest);
    if (!in)
        throw LibraryError(manifest.string() + ": the sound manifest cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw LibraryError(manifest.filename().string() + ": malformed JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array())
        throw LibraryError(manifest.filename().string() + ": expected an object with a \"sounds\" list");
    std::vector<ManifestSound> out;
    std::set<std::string> seen;
    for (const auto& s : doc["sounds"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("ms") ||
            !s["ms"].is_number_integer())
            throw LibraryError(manifest.filename().string() + ": every sound needs a \"name\" and whole \"ms\"");
        ManifestSound m;
        m.name = s["name"].get<std::string>();
        m.ms = s["ms"].get<Millis>();
        m.voice = s.value("voice", "tone");
        m.text = s.value("text", "");
        if (m.ms < 300)
            throw LibraryError(manifest.filename().string() + ": sound " + m.name + " lasts under 300 ms");
        if (!seen.insert(m.name).second)
            throw LibraryError(manifest.filename().string() + ": sound " + m.name + " is listed twice");
        out.push_back(std::move(m));
    }
    return out;
}

void registerSounds(const std::vector<ManifestSound>& sounds, const std::filesystem::path& soundDir, SoundBank& bank)
{
    for (const ManifestSound& m : sounds)
        bank.add(SoundAsset{m.name, m.ms, (soundDir / (m.name + ".wav")).string()});
}

}  // namespace bs

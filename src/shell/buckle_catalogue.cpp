#include "shell/buckle_catalogue.h"

namespace bs {

const std::vector<std::string>& catalogueSoundNames()
{
    static const std::vector<std::string> names;
    return names;
}

std::vector<BuckleEntry> buildBuckleCatalogue(const SoundLookup&) { return {}; }

const std::vector<std::string>& combinationSoundNames()
{
    static const std::vector<std::string> names;
    return names;
}

std::vector<BuckleMatch> buildBuckleMatch(const SoundLookup&) { return {}; }

const BuckleEntry* findBuckleRow(const std::vector<BuckleEntry>&, std::string_view) { return nullptr; }

}  // namespace bs

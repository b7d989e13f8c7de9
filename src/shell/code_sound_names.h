#pragma once
#include <span>
#include <string_view>

namespace bs {

// Every sound name the code asks commonSound for by a literal, gathered from the sources by
// the build. The catalogue's and the combination table's names come from their own tables.
std::span<const std::string_view> codeSoundNames();

}  // namespace bs

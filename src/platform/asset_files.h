#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bs {

// The most a packaged file may hold: far beyond any the app ships, small enough to read whole.
inline constexpr std::size_t kMostLibraryBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMostManifestBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMostSvgBytes = std::size_t{1} << 20;

// Reads a whole asset file into `text`. Only a regular file is read (a link is followed to one),
// and only up to `most` bytes; it is opened without blocking, so a pipe or a device in the
// assets never holds up the start. False with the reason in `why` otherwise. `linked`, when
// given, says whether the path itself is a symbolic link.
bool readAssetFile(const std::filesystem::path& path, std::size_t most, std::string& text, std::string& why,
                   bool* linked = nullptr);

// Why a picture would not draw, or would take too long to: empty when it is sound. Checks that
// the SVG is well formed, starts with <svg> of a drawable size, and stays within bounds of
// elements, path points and dash patterns.
std::string svgFault(std::string_view svg);

}  // namespace bs

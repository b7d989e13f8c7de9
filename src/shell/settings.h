#pragma once

namespace bs {

// Build settings (see CMakeLists.txt): nothing is configured at run time.
inline constexpr const char* kAdUnitId = BELTSIM_AD_UNIT_ID;
inline constexpr const char* kProbeUrl = BELTSIM_PROBE_URL;

}  // namespace bs

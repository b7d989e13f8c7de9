#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

namespace bs {

// The X server's own time (ms, wrapping at 32 bits) of the X event an SDL_SYSWMEVENT carries,
// for the kinds that have one; nothing for other events or windowing systems. Kept apart from
// the window code, as the X headers' names (Window, None) clash with ours.
struct XEventTime {
    std::uint32_t time;
    bool button;  // a button press or release
};
std::optional<XEventTime> xEventTime(const SDL_Event& ev);

}  // namespace bs

/*
 * Picks the server's timestamp out of the X event inside an SDL_SYSWMEVENT, so the window can date
 * input by it.
 */
#include "platform/sdl/x_event_time.h"

#include <SDL_syswm.h>

namespace bs {

std::optional<XEventTime> xEventTime(const SDL_Event& ev)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = ev.syswm.msg->msg.x11.event;
    switch (x.type) {
    case ButtonPress:
    case ButtonRelease:
        // X's Time is an unsigned long, 64 bits wide on many systems; the cast keeps the 32 bits
        // the server sends.
        return XEventTime{static_cast<std::uint32_t>(x.xbutton.time), true};
    case MotionNotify:
        return XEventTime{static_cast<std::uint32_t>(x.xmotion.time), false};
    case KeyPress:
    case KeyRelease:
        return XEventTime{static_cast<std::uint32_t>(x.xkey.time), false};
    case EnterNotify:
    case LeaveNotify:
        return XEventTime{static_cast<std::uint32_t>(x.xcrossing.time), false};
    // A property change, such as the title set as the loop starts, gives a server time before any
    // input.
    case PropertyNotify:
        return XEventTime{static_cast<std::uint32_t>(x.xproperty.time), false};
    default:
        return std::nullopt;
    }
#else
    (void)ev;
    return std::nullopt;
#endif
}

}  // namespace bs

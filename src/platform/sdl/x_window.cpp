/*
 * Reads and sets a window's place by asking the X server itself, over the connection SDL already
 * holds. Both public functions first need the shared Xlib table and SDL's X11 handles, and return
 * false without either. Builds lacking SDL's X11 driver always get false.
 */
#include "platform/sdl/x_window.h"

#include <SDL_syswm.h>

#include "platform/sdl/shared_library.h"

namespace bs {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The few Xlib calls needed, from the library SDL itself has loaded.
struct Xlib {
    SharedLibrary lib{"libX11.so.6"};
    decltype(&::XGetWindowAttributes) getAttributes = nullptr;
    decltype(&::XTranslateCoordinates) translate = nullptr;
    decltype(&::XMoveResizeWindow) moveResize = nullptr;
    decltype(&::XSync) sync = nullptr;
    Xlib()
    {
        lib.bind(getAttributes, "XGetWindowAttributes");
        lib.bind(translate, "XTranslateCoordinates");
        lib.bind(moveResize, "XMoveResizeWindow");
        lib.bind(sync, "XSync");
    }
    static const Xlib* get()
    {
        static const Xlib x;
        // Loading is tried once, on the first call, so a failure lasts for the whole run.
        return x.lib.error().empty() ? &x : nullptr;
    }
};

bool x11Of(SDL_Window* window, Display*& display, Window& xwindow)
{
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct; left unset, the query can fail.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display && xwindow;
}

}  // namespace

bool xWindowRect(SDL_Window* window, SDL_Rect& rect)
{
    Display* display = nullptr;
    Window xwindow = 0;
    const Xlib* x = Xlib::get();
    if (!x || !x11Of(window, display, xwindow))
        return false;
    XWindowAttributes attributes;
    if (!x->getAttributes(display, xwindow, &attributes))
        return false;
    int rootX = 0, rootY = 0;
    Window child = 0;
    // A window's own x and y count from its parent, perhaps a manager's frame: at 4,20 inside a
    // borderless frame at 100,50, this gives 104,70.
    if (!x->translate(display, xwindow, attributes.root, 0, 0, &rootX, &rootY, &child))
        return false;
    rect = {rootX, rootY, attributes.width, attributes.height};
    return true;
}

bool placeXWindow(SDL_Window* window, const SDL_Rect& rect)
{
    Display* display = nullptr;
    Window xwindow = 0;
    const Xlib* x = Xlib::get();
    if (!x || !x11Of(window, display, xwindow) || rect.w <= 0 || rect.h <= 0)
        return false;
    x->moveResize(display, xwindow, rect.x, rect.y, static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
    // False keeps queued events for SDL to read.
    x->sync(display, False);
    return true;
}

#else

bool xWindowRect(SDL_Window*, SDL_Rect&) { return false; }
bool placeXWindow(SDL_Window*, const SDL_Rect&) { return false; }

#endif

}  // namespace bs

#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/curl_http.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_ads.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/x_event_time.h"
#include "platform/sdl/x_window.h"

namespace bs {

namespace {

constexpr int kFallbackRefreshHz = 60;
// The longest single wait; with nothing due the loop simply waits again.
constexpr Millis kLongestWaitMs = 60000;

void printLine(std::string_view text) { std::cerr << "beltsim: " << text << '\n'; }

// Keeps one SDL subsystem up while it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : m_flags(flags), m_ok(SDL_InitSubSystem(flags) == 0) {}
    ~Subsystem()
    {
        if (m_ok)
            SDL_QuitSubSystem(m_flags);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    bool ok() const { return m_ok; }

private:
    Uint32 m_flags;
    bool m_ok;
};

// The window, its input and the real clock. One pointer at a time: the mouse or the first
// finger down, whichever pressed first, until it lifts.
class Window {
public:
    // `windowed`: where the window goes when it stops filling the screen.
    Window(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, const SDL_Rect& windowed)
        : m_engine(engine), m_window(window), m_renderer(renderer), m_windowed(windowed),
          m_drawer(renderer, [&engine](const std::string& text) { engine.trace.error(text); })
    {
        // SDL's software renderer draws straight into the window's pixels, which stay from one
        // frame to the next: a frame may redraw and send only what changed.
        SDL_RendererInfo info;
        m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        m_drawer.setRetained(m_software);
    }
    ~Window()
    {
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (m_hand)
            SDL_FreeCursor(m_hand);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void run()
    {
        m_start = SDL_GetTicks64();
        placeAsSdlSees();
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        // Setting a property is how an X client learns the server's time: the notice of the
        // change carries it, and comes back at once. The title is set again as it is.
        const std::string title = SDL_GetWindowTitle(m_window);
        SDL_SetWindowTitle(m_window, title.c_str());
        // Work posted from the network thread wakes the event wait through an event of our own.
        m_wakeEvent = SDL_RegisterEvents(1);
        if (m_wakeEvent != static_cast<Uint32>(-1))
            m_engine.loop.setWakeup([type = m_wakeEvent] {
                SDL_Event wake{};
                wake.type = type;
                SDL_PushEvent(&wake);
            });
        Millis drawPeriod = refreshPeriod();
        Millis nextDraw = 0;
        while (!m_closed) {
            m_engine.loop.advanceTo(untilQueuedInput());
            SDL_Event ev;
            while (!m_closed && SDL_PollEvent(&ev))
                handle(ev);
            if (m_closed)
                break;
            noteStageChanges();
            Millis now = elapsed();
            if (m_dirty && now >= nextDraw) {
                drawFrame();
                nextDraw = now + drawPeriod;
            }
            // Sleep until the next input, or whatever comes first of a due event, a display frame
            // with a timeline playing, and the next allowed draw of a pending change.
            std::optional<Millis> wake = m_engine.loop.nextWake();
            auto sooner = [&wake](std::optional<Millis> t) {
                if (t && (!wake || *t < *wake))
                    wake = t;
            };
            sooner(m_engine.stage().nextBusyFrame());
            if (m_dirty)
                sooner(nextDraw);
            if (!wake) {
                if (SDL_WaitEvent(&ev))
                    handle(ev);
                continue;
            }
            Millis wait = std::clamp<Millis>(*wake - elapsed(), 0, kLongestWaitMs);
            if (wait > 0 && SDL_WaitEventTimeout(&ev, static_cast<int>(wait)))
                handle(ev);
        }
        m_engine.loop.setWakeup({});
        if (m_pointer != Pointer::None)
            release(std::nullopt);
    }

private:
    enum class Pointer { None, Mouse, Finger };

    Millis elapsed() const { return static_cast<Millis>(SDL_GetTicks64() - m_start); }

    // When an input happened, on our clock. SDL stamps an event when it reads it, so input the
    // X server held while a long draw kept the loop busy would arrive bunched up, and the second
    // of two taps 150 ms apart would land mid-turn. Under X most events carry the server's own
    // time: the server's clock is mapped onto ours by the smallest delay seen so far between an
    // event's server time and SDL's stamp (an event read at once), and the SDL events made from
    // an X event take its time. Elsewhere SDL's stamp stands.
    Millis inputTime(const SDL_Event& ev) const
    {
        Millis t = sdlStamp(ev);
        if (std::optional<XEventTime> x = xEventTime(ev)) {
            const Millis server = widened(x->time);
            t = server + std::min(m_serverOffset.value_or(t - server), t - server);
        } else if (m_madeAt && fromX(ev)) {
            t = *m_madeAt;
        }
        return std::clamp<Millis>(t, 0, elapsed());
    }

    // The kinds of SDL event that SDL makes from an X input event.
    static bool fromX(const SDL_Event& ev)
    {
        switch (ev.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return true;
        default:
            return false;
        }
    }

    Millis sdlStamp(const SDL_Event& ev) const
    {
        return static_cast<Millis>(ev.common.timestamp) - static_cast<Millis>(m_start & 0xffffffffu);
    }

    // A server time past its 32-bit wrap, next to the last one seen.
    Millis widened(std::uint32_t time) const
    {
        return m_lastServer ? m_lastServer->widened + static_cast<std::int32_t>(time - m_lastServer->time)
                            : static_cast<Millis>(time);
    }

    // Learns the server's clock from every timed X event; the SDL input events that follow one,
    // up to the next X event, were made from it.
    void noteServerTime(const SDL_Event& ev)
    {
        m_madeAt.reset();
        const std::optional<XEventTime> x = xEventTime(ev);
        if (!x)
            return;
        const Millis server = widened(x->time);
        const Millis delay = sdlStamp(ev) - server;
        m_serverOffset = m_serverOffset ? std::min(*m_serverOffset, delay) : delay;
        m_lastServer = ServerClock{x->time, server};
        m_madeAt = std::clamp<Millis>(server + *m_serverOffset, 0, elapsed());
    }

    // Now, or the time of the oldest input still queued, whichever is earlier. X events without
    // a time of their own say nothing of when.
    Millis untilQueuedInput() const
    {
        SDL_PumpEvents();
        SDL_Event queued[64];
        const int n = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (int i = 0; i < n; ++i)
            if (queued[i].type != SDL_SYSWMEVENT || xEventTime(queued[i]))
                return inputTime(queued[i]);
        return elapsed();
    }

    // One display refresh, the shortest time between two draws.
    Millis refreshPeriod() const
    {
        SDL_DisplayMode mode;
        int hz = SDL_GetWindowDisplayMode(m_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                        : kFallbackRefreshHz;
        return std::max<Millis>(1, 1000 / hz);
    }

    // Marks the window for a redraw when anything drawn moved since the last look: the clip
    // tree or the banner. The control under a still pointer may have changed as well.
    void noteStageChanges()
    {
        Stage& stage = m_engine.stage();
        bool banner = stage.ads().bannerShown();
        if (stage.changeCount() == m_seenChanges && banner == m_seenBanner)
            return;
        m_seenChanges = stage.changeCount();
        m_seenBanner = banner;
        m_dirty = true;
        updateCursor();
    }

    StageView view() const
    {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
        Stage& stage = m_engine.stage();
        return StageView::fit(stage.width(), stage.height(), ow, oh);
    }

    // Window coordinates (points) to stage coordinates, through the output pixels the stage
    // was fitted into (they differ on a high-density display).
    Point toStage(double wx, double wy) const
    {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
        double sx = ww > 0 ? static_cast<double>(ow) / ww : 1, sy = wh > 0 ? static_cast<double>(oh) / wh : 1;
        return view().toStage({wx * sx, wy * sy});
    }

    Point fingerPoint(const SDL_TouchFingerEvent& f) const
    {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        return toStage(f.x * ww, f.y * wh);
    }

    void handle(const SDL_Event& ev)
    {
        // An X event only tells the time of the SDL events made from it, which follow it.
        if (ev.type == SDL_SYSWMEVENT) {
            noteServerTime(ev);
            return;
        }
        // Whatever fell due before the input happened runs first.
        m_engine.loop.advanceTo(inputTime(ev));
        switch (ev.type) {
        case SDL_QUIT:
            m_closed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT &&
                m_pointer == Pointer::None) {
                m_pointer = Pointer::Mouse;
                press(toStage(ev.button.x, ev.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT &&
                m_pointer == Pointer::Mouse)
                release(toStage(ev.button.x, ev.button.y));
            break;
        case SDL_FINGERDOWN:
            if (m_pointer == Pointer::None) {
                m_pointer = Pointer::Finger;
                m_finger = ev.tfinger.fingerId;
                press(fingerPoint(ev.tfinger));
            }
            break;
        case SDL_FINGERUP:
            if (m_pointer == Pointer::Finger && ev.tfinger.fingerId == m_finger)
                release(fingerPoint(ev.tfinger));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID && m_pointer == Pointer::Mouse)
                m_engine.stage().pointerMove(toStage(ev.motion.x, ev.motion.y));
            updateCursor();
            break;
        case SDL_FINGERMOTION:
            if (m_pointer == Pointer::Finger && ev.tfinger.fingerId == m_finger)
                m_engine.stage().pointerMove(fingerPoint(ev.tfinger));
            break;
        case SDL_KEYDOWN:
            if (!ev.key.repeat)
                key(ev.key.keysym.sym);
            break;
        case SDL_WINDOWEVENT:
            // A press cut off by losing the window ends away from every control.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_pointer != Pointer::None)
                release(std::nullopt);
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                m_dirty = true;
                m_drawer.invalidate();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            m_dirty = true;
            m_drawer.invalidate();
            break;
        default:
            break;
        }
    }

    void key(SDL_Keycode sym)
    {
        const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (sym == SDLK_F11 || (sym == SDLK_ESCAPE && full)) {
            // A press held across the switch would end at a point of the old size.
            if (m_pointer != Pointer::None)
                release(std::nullopt);
            if (!full) {
                SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
                SDL_GetWindowSize(m_window, &m_windowed.w, &m_windowed.h);
            }
            SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            // Left alone, SDL may keep the size it counted on while filling the screen.
            if (full && m_windowed.w > 0 && m_windowed.h > 0) {
                SDL_SetWindowSize(m_window, m_windowed.w, m_windowed.h);
                SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
            }
            placeAsSdlSees();
            m_dirty = true;
        }
    }

    // SDL fills the screen by asking the window manager, and counts the window as filling it at
    // once. With no manager the X window stays as it was while SDL draws for the whole screen, so
    // the window is moved and sized here to what SDL counts on: the display's bounds when
    // filling it, the window's own place otherwise. With a manager it is there already.
    void placeAsSdlSees()
    {
        const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_Rect want{};
        if (full) {
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &want) != 0)
                return;
        } else {
            SDL_GetWindowPosition(m_window, &want.x, &want.y);
            SDL_GetWindowSize(m_window, &want.w, &want.h);
        }
        SDL_Rect real{};
        if (!xWindowRect(m_window, real))
            return;
        if (real.w != want.w || real.h != want.h || (full && (real.x != want.x || real.y != want.y)))
            placeXWindow(m_window, want);
    }

    void press(Point p) { m_engine.stage().pointerDown(p); }

    void release(std::optional<Point> at)
    {
        m_pointer = Pointer::None;
        m_engine.stage().pointerUp(at);
    }

    void drawFrame()
    {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
        m_drawer.draw(m_engine.stage(), ow, oh);
        if (!m_software || m_drawer.drewWhole()) {
            SDL_RenderPresent(m_renderer);
        } else if (!m_drawer.damage().empty()) {
            SDL_RenderFlush(m_renderer);
            const std::vector<SDL_Rect>& damage = m_drawer.damage();
            SDL_UpdateWindowSurfaceRects(m_window, damage.data(), static_cast<int>(damage.size()));
        }
        m_dirty = false;
        if (m_logDraws)
            printLine("frame drawn at " + std::to_string(elapsed()) + " ms");
        // The popups' art is made once the frame shows, for each size of output, so that
        // opening one costs a frame rather than the making of its pictures.
        if (ow != m_preparedW || oh != m_preparedH) {
            m_preparedW = ow;
            m_preparedH = oh;
            m_drawer.prepare(m_engine.stage(), m_engine.factory.panels(), ow, oh);
        }
        // The hand comes from the cursor theme, which takes longer to read than the first frame
        // takes to draw, so it is made once that frame shows. The arrow is SDL's own.
        if (!m_hand)
            m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }

    void updateCursor()
    {
        bool hand = false;
        if (SDL_GetMouseFocus() == m_window) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            hand = m_engine.stage().hitTest(toStage(x, y)) != nullptr;
        }
        if (hand != m_handShown) {
            m_handShown = hand;
            if (SDL_Cursor* c = hand ? m_hand : SDL_GetDefaultCursor())
                SDL_SetCursor(c);
        }
    }

    Engine& m_engine;
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Rect m_windowed;
    bool m_software = false;
    StageRenderer m_drawer;
    int m_preparedW = 0, m_preparedH = 0;  // the output size the popups' art was made for
    SDL_Cursor* m_hand = nullptr;
    bool m_handShown = false;
    bool m_closed = false;
    bool m_dirty = true;  // the first frame is always drawn
    // With BELTSIM_LOG_DRAWS set, each frame drawn says so on standard error: the tests count
    // them to see that the window sleeps while nothing changes.
    const bool m_logDraws = std::getenv("BELTSIM_LOG_DRAWS") != nullptr;
    std::uint64_t m_seenChanges = 0;
    bool m_seenBanner = false;
    Uint32 m_wakeEvent = 0;
    Pointer m_pointer = Pointer::None;
    SDL_FingerID m_finger = 0;
    Uint64 m_start = 0;
    struct ServerClock {
        std::uint32_t time;  // as the server sent it
        Millis widened;      // the same past any wrap
    };
    std::optional<ServerClock> m_lastServer;
    std::optional<Millis> m_serverOffset;  // our clock minus the server's, the least seen
    std::optional<Millis> m_madeAt;        // the time of the X event the next SDL event comes from
};

// The stage size, shrunk (keeping the aspect) to fit the display with room for decorations.
void initialSize(double stageW, double stageH, int& w, int& h)
{
    double f = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        f = std::min({1.0, (usable.w - 32) / stageW, (usable.h - 64) / stageH});
    f = std::max(f, 0.25);
    w = static_cast<int>(std::lround(stageW * f));
    h = static_cast<int>(std::lround(stageH * f));
}

// SDL falls back to an invisible window when no display answers; only a user who asked for
// such a driver gets one.
bool realDisplay()
{
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    if (forced && *forced)
        return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}


// Sets an environment variable while the display opens, then puts back what the user had.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* was = std::getenv(name))
            m_saved = was;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// Where the message bus library finds the session bus on its own, short of launching one.
bool sessionBusAtHand()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

// The environment the display opens in.
// - SDL opens the X input method though the app takes no typed text, and the method parses the
//   locale's whole compose table: about 15 ms under a UTF-8 locale, a few lines under C.
// - With no session bus, the message bus library forks and execs a launcher for one. The fork
//   happens while the engine loads on other threads, and the child can block for good on a lock
//   one of them held (a hang before the window, about 1 start in 50 under load). A bus started
//   that way has no screen saver or input method on it, so the address given fails at once.
class DisplayEnvironment {
public:
    DisplayEnvironment() : m_plainInput("LC_ALL", "C")
    {
        if (!sessionBusAtHand())
            m_noBusLaunch.emplace("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
    }

private:
    ScopedEnv m_plainInput;
    std::optional<ScopedEnv> m_noBusLaunch;
};

void openVideo(std::optional<Subsystem>& video)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A tap that also gives the window focus is still a tap: on a panel with no window manager
    // the first touch after the pointer comes in would otherwise be dropped.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    QuietStderr quiet;
    video.emplace(SDL_INIT_VIDEO);
}

int runOn(Engine& engine, const std::optional<Subsystem>& video, const WindowOptions& options)
{
    if (!video->ok() || !realDisplay()) {
        printLine("no display is available; run with --headless --script FILE to use the app without one");
        return 1;
    }
    engine.trace.setSink([trace = options.trace, echo = TerminalEcho(printLine)](
                             Millis t, std::string_view kind, std::string_view text) mutable {
        echo(kind, text);
        if (trace) {
            // Flushed line by line, so whoever watches the session sees each event as it happens.
            std::cout << t << ' ' << kind << (text.empty() ? "" : " ") << text << std::endl;
            // Whoever read it has gone (a closed pipe): the window is still the user's.
            if (!std::cout) {
                trace = false;
                printLine("the trace can no longer be written; the window goes on without it");
            }
        }
    });

    SdlAudio audio(engine.trace);
    CurlHttp http(engine.loop);
    SdlAds ads(engine.trace);
    engine.mixer.setBackend(&audio);
    struct Detach {
        Engine& engine;
        ~Detach()
        {
            engine.stop();
            engine.mixer.setBackend(nullptr);
        }
    } detach{engine};

    engine.start(http, ads);

    int w = 0, h = 0;
    initialSize(engine.stage().width(), engine.stage().height(), w, h);
    SDL_Window* window = SDL_CreateWindow("beltsim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                              (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) {
        printLine(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = createWindowRenderer(window);
    if (!renderer) {
        printLine(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    {
        // A window that starts filling the screen leaves it for the size it would have had,
        // centred.
        SDL_Rect windowed{0, 0, w, h};
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) == 0) {
            windowed.x = bounds.x + (bounds.w - w) / 2;
            windowed.y = bounds.y + (bounds.h - h) / 2;
        }
        if (!options.fullscreen)
            SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        Window app(engine, window, renderer, windowed);
        app.run();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int runWindow(Engine& engine, const WindowOptions& options)
{
    std::optional<Subsystem> video;
    {
        DisplayEnvironment environment;
        openVideo(video);
    }
    return runOn(engine, video, options);
}

int runWindow(const AssetPaths& assets, const WindowOptions& options)
{
    std::unique_ptr<Engine> engine;
    std::optional<Subsystem> video;
    {
        DisplayEnvironment environment;
        // Reading and checking the assets takes about as long as connecting to the display: the
        // two run side by side. The engine touches no SDL and reads no environment while it loads.
        std::future<std::unique_ptr<Engine>> loading =
            std::async(std::launch::async, [&assets] { return std::make_unique<Engine>(assets); });
        std::future<void> mixer = std::async(std::launch::async, SdlAudio::preload);
        openVideo(video);
        engine = loading.get();  // a broken asset stops start-up here, before any window opens
    }
    return runOn(*engine, video, options);
}

bool renderScreenshot(Stage& stage, const std::filesystem::path& out, std::string& error)
{
    if (!stage.started()) {
        error = "the app has not started, there is nothing to draw";
        return false;
    }
    SurfacePtr picture = renderStage(stage, static_cast<int>(std::lround(stage.width())),
                                     static_cast<int>(std::lround(stage.height())), error, printLine);
    if (!picture)
        return false;
    return savePng(*picture, out.string(), error);
}

}  // namespace bs

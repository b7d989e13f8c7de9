#pragma once
#include <filesystem>
#include <memory>

#include "platform/clip_library.h"
#include "platform/event_loop.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/trace.h"
#include "shell/app_shell.h"

namespace bs {

struct AssetPaths {
    std::filesystem::path library = BELTSIM_ASSET_DIR "/library";
    std::filesystem::path soundManifest = BELTSIM_ASSET_DIR "/sounds/manifest.json";
    std::filesystem::path soundDir = BELTSIM_SOUND_DIR;
};

// Every clip class with code, from every subsystem.
void registerAllClipClasses(ClipFactory& factory);

// What every display tree runs on: the clock, the trace, the mixer and the assets.
struct EngineCore {
    EventLoop loop;
    Trace trace{loop};
    Mixer mixer{loop, trace};
    SoundBank sounds;
    ClipLibrary library;
    ClipFactory factory;
};

// The app without its platform: the core loaded from the packaged assets, and the display
// tree. Loading throws LibraryError, so a broken asset library stops the app before anything runs.
class Engine : public EngineCore {
public:
    explicit Engine(const AssetPaths& paths = {});

    AppShell& start(HttpClient& http, Ads& ads);
    // Drops the display tree, before the services it was started with go away.
    void stop() { m_stage.reset(); }
    AppShell& shell() { return static_cast<AppShell&>(m_stage->root()); }
    Stage& stage() { return *m_stage; }

private:
    std::unique_ptr<Stage> m_stage;
};

}  // namespace bs

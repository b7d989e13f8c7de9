#pragma once
#include "platform/clip_library.h"
#include "platform/headless/headless_ads.h"
#include "platform/headless/scripted_http.h"
#include "platform/stage.h"

namespace bs::test {

// A stage with headless services over a library the test loads itself before starting it.
struct StageParts {
    EventLoop loop;
    Trace trace{loop};
    Mixer mixer{loop, trace};
    SoundBank sounds;
    ScriptedHttp http{loop};
    HeadlessAds ads{trace};
    ClipLibrary library;
    ClipFactory factory;
    Stage stage{Services{loop, mixer, trace, sounds, http, ads}, library, factory};
};

}  // namespace bs::test

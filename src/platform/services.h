#pragma once
#include "ads.h"
#include "event_loop.h"
#include "http.h"
#include "sound.h"
#include "trace.h"

namespace bs {

// The platform as the app sees it; the window and the headless runner each provide one.
struct Services {
    EventLoop& loop;
    Mixer& mixer;
    const Trace& trace;
    const SoundBank& sounds;
    HttpClient& http;
    Ads& ads;
};

}  // namespace bs

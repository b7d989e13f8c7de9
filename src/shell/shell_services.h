#pragma once
#include <string>

#include "platform/event_loop.h"

namespace bs {

// The connectivity probe: a request on every tick, the badge following its answer.
struct ConnectivityProbe {
    bool isConnectNetwork = false;  // a request is out and not yet answered
    std::string url;
    // A reply counts only for the request of the current tick; the next tick detaches it.
    unsigned serial = 0;
    bool answered = false;  // the current request's reply (or its failure) has come
    TimerHandle interval;
};

}  // namespace bs

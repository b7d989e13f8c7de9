#pragma once
#include <memory>

#include "platform/event_loop.h"

namespace bs {

// The half-turn of the Desire belt in three timed steps, reset on every Desire entry.
struct RevolveOnState {
    double revolveonRotate = 0;  // the belt's angle after the last step; 360 is stored as 0
    int totalLoops = 3;
    int loopIndex = 0;
    int delayBetweenLoops = 1;
    std::unique_ptr<Timer> loopTimer;
    bool stepAttached = false;  // the step timer runs the step only while a turn is on
};

}  // namespace bs

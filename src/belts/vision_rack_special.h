#pragma once

namespace bs {

// What the Vision and Zillion rack's special pages keep between taps: the beat step, the fever
// reel's counter and the Powered Builder lever. Each is set again on entry to its page.
struct VisionSpecialPages {
    int numberSpecial = 1;     // beat page: the next step, 1 Do, 2 Mi, 3 Re
    int numberFever = 1;       // fever page: the reel counter, 1 to 15 between ticks
    bool isCloseLever = true;  // Powered Builder page: the lever is closed
};

}  // namespace bs

#pragma once
#include <memory>
#include <string_view>

#include "platform/clip.h"

namespace bs {

// The buckle clip a rack page last wired. A page reached again from its own in-driver frame
// still holds that clip, yet every visit must show the buckle afresh and wired once: `revisit`
// then sends the rack through "none" back to the page (whose set-up runs anew) and answers true.
class PageClipWiring {
public:
    bool revisit(Clip& rack, const Clip& rb, std::string_view label)
    {
        if (&rb == m_clip && !m_life.expired()) {
            rack.gotoAndStop("none");
            rack.gotoAndStop(label);
            return true;
        }
        m_clip = &rb;
        m_life = rb.lifetime();
        return false;
    }

private:
    const Clip* m_clip = nullptr;
    std::weak_ptr<void> m_life;
};

}  // namespace bs

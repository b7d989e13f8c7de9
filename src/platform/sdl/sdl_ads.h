#pragma once
#include <string>

#include "platform/ads.h"
#include "platform/trace.h"

namespace bs {

// The desktop has no advertising network: the banner is a placeholder strip, drawn by the
// stage renderer at the top right while bannerShown() holds.
class SdlAds : public Ads {
public:
    explicit SdlAds(const Trace& trace) : m_trace(trace) {}
    void start() override { m_started = true; }
    void showBanner(const std::string& unitId) override
    {
        m_unitId = unitId;
        m_shown = true;
        m_trace.emit("banner", "");
    }
    bool bannerShown() const override { return m_shown; }
    bool started() const { return m_started; }
    const std::string& unitId() const { return m_unitId; }

private:
    const Trace& m_trace;
    bool m_started = false;
    bool m_shown = false;
    std::string m_unitId;
};

}  // namespace bs

#pragma once
#include "../ads.h"
#include "../trace.h"

namespace bs {

// No advertising network headless: showing the banner is a trace line.
class HeadlessAds : public Ads {
public:
    explicit HeadlessAds(const Trace& trace) : m_trace(trace) {}
    void start() override { m_started = true; }
    void showBanner(const std::string&) override
    {
        m_shown = true;
        m_trace.emit("banner", "");
    }
    bool bannerShown() const override { return m_shown; }
    bool started() const { return m_started; }

private:
    const Trace& m_trace;
    bool m_started = false;
    bool m_shown = false;
};

}  // namespace bs

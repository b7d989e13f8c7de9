#include <memory>

#include "shell/app_shell.h"
#include "shell/settings.h"

namespace bs {

namespace {
constexpr Millis kMarkerMs = 400;
constexpr Millis kProbeTickMs = 5000;
// Well inside one tick, so a request that gets no answer fails before the next tick detaches it.
constexpr long kProbeTimeoutMs = 4000;
static_assert(kProbeTimeoutMs + 500 <= kProbeTickMs);
constexpr double kMarkerSize = 44;
}  // namespace

void AppShell::startServices()
{
    // A failed tap subscription is logged and swallowed here, so the probe below still starts.
    try {
        stage().onScreenTap([this](Point p) { onClickStage(p); });
    } catch (const std::exception& e) {
        stage().trace().log(std::string("Error Click Screen") + e.what());
    }
    m_probe.url = kProbeUrl;
    m_probe.interval = stage().loop().every(kProbeTickMs, *this, [this] { checkConnection(); });
}

void AppShell::onClickStage(Point at)
{
    try {
        std::unique_ptr<Clip> marker = stage().create("SymClick", "symClick");
        // Centres the marker on the tap: a tap at (100, 60) puts its corner at (78, 38).
        marker->setPosition(at.x - kMarkerSize / 2, at.y - kMarkerSize / 2);
        Clip& shown = addOnTop(std::move(marker));
        // The lifetime is kept with the pointer, so the removal can tell whether the clip has
        // already gone.
        m_markers.push_back(ShownMarker{stage().loop().now() + kMarkerMs, &shown, shown.lifetime()});
        // Only the first marker in an empty queue starts the timer; later ones are reached by
        // re-arming. With taps at 0 and 150 ms, the timer fires at 400, removes the first, waits
        // 150 ms more and removes the second at 550.
        if (m_markers.size() == 1)
            m_markerTimer = stage().loop().after(kMarkerMs, *this, [this] { removeClickScreenSymbol(); });
    } catch (const std::exception& e) {
        stage().trace().log(std::string("Error onClickStage") + e.what());
    }
}

void AppShell::removeClickScreenSymbol()
{
    Millis now = stage().loop().now();
    while (!m_markers.empty() && m_markers.front().until <= now) {
        ShownMarker gone = m_markers.front();
        // Popped before the removal: if removeChild throws, the entry is already off the queue and
        // the loop cannot meet it again.
        m_markers.pop_front();
        try {
            if (!gone.life.expired())
                removeChild(*gone.clip);
        } catch (const std::exception& e) {
            stage().trace().log(std::string("Error onClickStage") + e.what());
        }
    }
    if (!m_markers.empty())
        m_markerTimer = stage().loop().after(m_markers.front().until - now, *this, [this] { removeClickScreenSymbol(); });
}

void AppShell::checkConnection()
{
    if (m_probe.isConnectNetwork) {
        // The request of the last tick had its interval; a later answer is ignored. One that never
        // came (its timeout not yet reported) is a failure all the same, so a silent network shows
        // the indicator at every probe, not only when the timeout happens to win the race.
        m_probe.isConnectNetwork = false;
        ++m_probe.serial;
        if (!m_probe.answered)
            onError();
        return;
    }
    unsigned serial = ++m_probe.serial;
    m_probe.isConnectNetwork = true;
    m_probe.answered = false;
    std::weak_ptr<void> life = lifetime();
    stage().trace().emit("probe", "");
    stage().http().get(m_probe.url, kProbeTimeoutMs, [this, life, serial](const HttpResult& result) {
        if (life.expired() || !m_probe.isConnectNetwork || serial != m_probe.serial)
            return;
        m_probe.answered = true;
        if (result.ok)
            onComplete();
        else
            onError();
    });
}

void AppShell::onComplete()
{
    stage().trace().log("Network connected");
    at("areaNetwork").gotoAndStop("none");
}

void AppShell::onError()
{
    stage().trace().log("Network disabled");
    at("areaNetwork").gotoAndStop("active");
}

}  // namespace bs

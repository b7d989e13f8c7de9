/*
 * Answers each request according to the mode set when it is made, without using the URL, and
 * through a loop event, so the callback runs after get has returned.
 */
#include "scripted_http.h"

namespace bs {

void ScriptedHttp::get(const std::string& /*url*/, long timeoutMs, std::function<void(const HttpResult&)> done)
{
    switch (m_mode) {
    case Mode::Up:
        m_loop.post([done] { done(HttpResult{true, 200, {}}); });
        break;
    case Mode::Down:
        m_loop.post([done] { done(HttpResult{false, 0, "could not connect"}); });
        break;
    case Mode::Slow:
        m_loop.at(m_loop.now() + timeoutMs, EventKind::Once,
                  [done] { done(HttpResult{false, 0, "timed out"}); });
        break;
    }
}

}  // namespace bs

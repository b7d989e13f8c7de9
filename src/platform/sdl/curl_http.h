#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "platform/http.h"

namespace bs {

// GETs over libcurl on one worker thread, which loads the library and then drives every request
// in flight through one multi handle; without the library each request fails with the reason. The body is thrown away as it arrives; the result goes back to the event
// thread through the loop. Destroying the client wakes the worker, abandons what is still in
// flight (those callbacks never run) and joins it.
class CurlHttp : public HttpClient {
public:
    explicit CurlHttp(EventLoop& loop);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void get(const std::string& url, long timeoutMs, std::function<void(const HttpResult&)> done) override;

private:
    struct Request {
        std::string url;
        long timeoutMs = 0;
        std::function<void(const HttpResult&)> done;
    };
    void work();

    EventLoop& m_loop;
    std::mutex m_mutex;        // guards the three below
    void* m_multi = nullptr;   // CURLM*, set by the worker once the library is up
    std::string m_failed;      // why there is no network, once the worker knows
    std::deque<Request> m_queued;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

}  // namespace bs

/*
 * Carries out GET requests on a worker thread and posts each outcome to the event loop. A request
 * is queued under the mutex and the worker woken; the worker gives it an easy handle of its own,
 * drives all handles through one multi handle, and sleeps in poll between rounds. libcurl's
 * functions are bound at run time, and if that fails the stored reason answers both waiting and
 * later requests. On destruction the worker must be joined before the multi handle is freed, since
 * it uses that handle to its end.
 */
#include "platform/sdl/curl_http.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/sdl/shared_library.h"

namespace bs {

namespace {

// libcurl and its TLS, name and login libraries (some forty) load on the network thread when the
// first client starts, not at process start.
struct CurlApi {
    // decltype takes only the type from the curl header, so these members create no link-time need
    // for the library.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    std::string error;  // empty when the library is ready
};

const CurlApi& curlApi()
{
    // Built once, on first use, and kept: a failed load is not tried again. The library object is
    // static too, so the copied function pointers do not outlive it through this function's
    // return.
    static const CurlApi api = [] {
        static SharedLibrary lib("libcurl.so.4");
        CurlApi a;
        lib.bind(a.globalInit, "curl_global_init");
        lib.bind(a.multiInit, "curl_multi_init");
        lib.bind(a.multiCleanup, "curl_multi_cleanup");
        lib.bind(a.multiWakeup, "curl_multi_wakeup");
        lib.bind(a.multiAdd, "curl_multi_add_handle");
        lib.bind(a.multiRemove, "curl_multi_remove_handle");
        lib.bind(a.multiPerform, "curl_multi_perform");
        lib.bind(a.multiInfoRead, "curl_multi_info_read");
        lib.bind(a.multiPoll, "curl_multi_poll");
        lib.bind(a.easyInit, "curl_easy_init");
        lib.bind(a.easySetopt, "curl_easy_setopt");
        lib.bind(a.easyGetinfo, "curl_easy_getinfo");
        lib.bind(a.easyCleanup, "curl_easy_cleanup");
        lib.bind(a.easyStrerror, "curl_easy_strerror");
        a.error = lib.error();
        // The error is tested first because globalInit may not have been bound.
        if (a.error.empty() && a.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            a.error = "libcurl did not start";
        return a;
    }();
    return api;
}

// Reporting every byte as taken keeps the transfer going; libcurl treats a different count as a
// write error.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

// Lives on the heap because libcurl keeps the address of errorText for the whole transfer, also
// while the owning pointer moves into the map.
struct Transfer {
    std::function<void(const HttpResult&)> done;
    char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

CurlHttp::CurlHttp(EventLoop& loop) : m_loop(loop)
{
    m_worker = std::thread([this] { work(); });
}

CurlHttp::~CurlHttp()
{
    {
        std::lock_guard lock(m_mutex);
        // If the worker has no multi handle yet there is nothing to wake, and it finds this flag
        // before its first round.
        m_stopping = true;
        if (m_multi)
            curlApi().multiWakeup(static_cast<CURLM*>(m_multi));
    }
    // The lock must be released by now, since the worker takes it on its way out of a round or
    // while starting.
    m_worker.join();
    if (m_multi)
        curlApi().multiCleanup(static_cast<CURLM*>(m_multi));
}

void CurlHttp::get(const std::string& url, long timeoutMs, std::function<void(const HttpResult&)> done)
{
    std::lock_guard lock(m_mutex);
    if (!m_failed.empty()) {
        // Even a known failure goes through the loop, so done does not run inside get.
        m_loop.postFromAnyThread([done = std::move(done), why = m_failed] { done(HttpResult{false, 0, why}); });
        return;
    }
    m_queued.push_back(Request{url, timeoutMs, std::move(done)});
    // Before the worker has its handle, it takes the queue as soon as it has.
    if (m_multi)
        curlApi().multiWakeup(static_cast<CURLM*>(m_multi));
}

void CurlHttp::work()
{
    const CurlApi& curl = curlApi();
    CURLM* multi = curl.error.empty() ? curl.multiInit() : nullptr;
    if (!multi) {
        // Without the library every request fails at once, each with the reason.
        std::lock_guard lock(m_mutex);
        // The reason is set and the queue emptied under one lock, so a request is either answered
        // here or sees m_failed in get.
        m_failed = "no network: " + (curl.error.empty() ? std::string("libcurl did not start") : curl.error);
        for (Request& r : m_queued)
            m_loop.postFromAnyThread([done = std::move(r.done), why = m_failed] { done(HttpResult{false, 0, why}); });
        m_queued.clear();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_multi = multi;
    }
    std::map<CURL*, std::unique_ptr<Transfer>> inFlight;
    while (!m_stopping) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(m_mutex);
            // Swapping keeps the lock short; get is not held up while handles are set up.
            fresh.swap(m_queued);
        }
        for (Request& r : fresh) {
            CURL* easy = curl.easyInit();
            auto t = std::make_unique<Transfer>();
            t->done = std::move(r.done);
            if (!easy) {
                m_loop.postFromAnyThread([done = std::move(t->done)] {
                    done(HttpResult{false, 0, "the request could not be created"});
                });
                continue;
            }
            curl.easySetopt(easy, CURLOPT_URL, r.url.c_str());
            curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
            // Keeps libcurl from using signals for timeouts, which does not suit a program with
            // several threads.
            curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // For libcurl 0 means no time limit, so a zero or negative timeout waits without end.
            curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, r.timeoutMs > 0 ? r.timeoutMs : 0L);
            curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
            curl.easySetopt(easy, CURLOPT_USERAGENT, "beltsim/1.0");
            curl.easySetopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
            curl.multiAdd(multi, easy);
            inFlight.emplace(easy, std::move(t));
        }

        int running = 0;
        curl.multiPerform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl.multiInfoRead(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            // The message is no longer valid once its handle is removed from the multi handle, so
            // what is needed is copied out first.
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = inFlight.find(easy);
            long status = 0;
            curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            HttpResult result;
            result.status = static_cast<int>(status);
            // A 204 ends with ok set. A 302, which libcurl does not follow by default, ends with
            // ok false, status 302 and "HTTP status 302". A failed transfer gets libcurl's general
            // text, plus the detail from errorText if there is some.
            if (code != CURLE_OK) {
                result.error = curl.easyStrerror(code);
                if (it != inFlight.end() && it->second->errorText[0])
                    result.error += std::string(": ") + it->second->errorText;
            } else if (status < 200 || status > 299) {
                // Only a success reaches the address asked for: a redirect is what a captive
                // portal answers in its place.
                result.error = "HTTP status " + std::to_string(status);
            } else {
                result.ok = true;
            }
            curl.multiRemove(multi, easy);
            curl.easyCleanup(easy);
            if (it != inFlight.end()) {
                m_loop.postFromAnyThread([done = std::move(it->second->done), result] { done(result); });
                inFlight.erase(it);
            }
        }
        // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent
        // before the poll starts still ends it at once, so a request queued since the swap is not
        // left waiting.
        curl.multiPoll(multi, nullptr, 0, 1000, nullptr);
    }
    // Unfinished transfers are taken off here, before the destructor frees the multi handle, and
    // their callbacks are dropped uncalled.
    for (auto& [easy, t] : inFlight) {
        curl.multiRemove(multi, easy);
        curl.easyCleanup(easy);
    }
}

}  // namespace bs

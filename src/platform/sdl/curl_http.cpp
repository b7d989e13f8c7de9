#include "platform/sdl/curl_http.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>

namespace bs {

namespace {

std::once_flag g_curlInit;

size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

struct Transfer {
    std::function<void(const HttpResult&)> done;
    char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

CurlHttp::CurlHttp(EventLoop& loop) : m_loop(loop)
{
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    m_worker = std::thread([this] { work(); });
}

CurlHttp::~CurlHttp()
{
    m_stopping = true;
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CurlHttp::get(const std::string& url, long timeoutMs, std::function<void(const HttpResult&)> done)
{
    {
        std::lock_guard lock(m_mutex);
        m_queued.push_back(Request{url, timeoutMs, std::move(done)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void CurlHttp::work()
{
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> inFlight;
    while (!m_stopping) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(m_mutex);
            fresh.swap(m_queued);
        }
        for (Request& r : fresh) {
            CURL* easy = curl_easy_init();
            auto t = std::make_unique<Transfer>();
            t->done = std::move(r.done);
            if (!easy) {
                m_loop.postFromAnyThread([done = std::move(t->done)] {
                    done(HttpResult{false, 0, "the request could not be created"});
                });
                continue;
            }
            curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.timeoutMs > 0 ? r.timeoutMs : 0L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "beltsim/1.0");
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
            curl_multi_add_handle(multi, easy);
            inFlight.emplace(easy, std::move(t));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = inFlight.find(easy);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            HttpResult result;
            result.status = static_cast<int>(status);
            if (code != CURLE_OK) {
                result.error = curl_easy_strerror(code);
                if (it != inFlight.end() && it->second->errorText[0])
                    result.error += std::string(": ") + it->second->errorText;
            } else if (status < 200 || status > 299) {
                // Only a success reaches the address asked for: a redirect is what a captive
                // portal answers in its place.
                result.error = "HTTP status " + std::to_string(status);
            } else {
                result.ok = true;
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            if (it != inFlight.end()) {
                m_loop.postFromAnyThread([done = std::move(it->second->done), result] { done(result); });
                inFlight.erase(it);
            }
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : inFlight) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace bs

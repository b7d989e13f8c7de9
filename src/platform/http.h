#pragma once
#include <functional>
#include <string>

namespace bs {

struct HttpResult {
    bool ok = false;       // a reply with a 2xx status arrived in time
    int status = 0;        // HTTP status, 0 when no reply came
    std::string error;     // what went wrong, for a failure
};

// One GET at a time per call; the reply (or the I/O error) is delivered on the event thread.
// The body is never kept. A request that gets no answer within the timeout fails.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, long timeoutMs, std::function<void(const HttpResult&)> done) = 0;
};

}  // namespace bs

#pragma once
// One HTTP(S) connection that posts gzip bodies and keeps the connection
// alive between posts. TLS checks the server against the system's CA store.
// Only http and https are ever spoken, and redirects are not followed.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace engine {

struct HttpResponse {
    long status = 0;              // 0: no answer (refused, timed out, dropped, aborted)
    std::string body;             // the first few KB, for the error text
    std::optional<std::chrono::seconds> retryAfter;
    std::string error;            // why there was no answer
};

class HttpPoster {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{5000};
        std::chrono::milliseconds total{20000};
    };

    explicit HttpPoster(Timeouts timeouts);
    ~HttpPoster();
    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;

    // Blocks the calling thread (never the main one). `abort` turning true
    // ends the request at once, with no answer.
    HttpResponse Post(const std::string& url, const std::string& contentType, const std::string& gzipBody,
                      const std::atomic<bool>& abort);

    // Seconds to wait from a Retry-After value: delta seconds or an HTTP date.
    static std::optional<std::chrono::seconds> ParseRetryAfter(const std::string& value);

private:
    // Kept from post to post: the connection stays open between batches.
    void* _curl = nullptr;   // CURL*
    void* _multi = nullptr;  // CURLM*
    const Timeouts _timeouts;
};

}  // namespace engine

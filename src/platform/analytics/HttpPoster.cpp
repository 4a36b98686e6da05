/*
 * Sends one gzip body at a time through a reused libcurl easy handle, driven by a multi handle so
 * that a blocking call can still watch an abort flag. Post sets its options afresh, loops until
 * the transfer ends or is aborted, and returns either the status with the kept reply parts or only
 * an error text. During the loop libcurl calls the two callbacks, which fill the Exchange on
 * Post's stack. Successive posts share the handles, so one poster must not run two posts at once.
 */
#include "platform/analytics/HttpPoster.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr size_t MAX_KEPT_BODY = 4096;
// How often a running request looks at its abort flag.
constexpr int ABORT_CHECK_MS = 20;

struct Exchange {
    HttpResponse response;
};

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    std::string& body = exchange->response.body;
    // The inner min keeps the unsigned subtraction from wrapping. With 4000 bytes kept, a 200-byte
    // chunk adds 96; once 4096 are kept, later chunks add nothing.
    body.append(data, std::min(bytes, MAX_KEPT_BODY - std::min(MAX_KEPT_BODY, body.size())));
    // Claims the whole chunk even when part of it was dropped, because libcurl fails the transfer
    // on a smaller count.
    return bytes;
}

// libcurl calls this once per header line. Header names ignore case, so the start of the line is
// lowered before the comparison; if the header comes twice, the later line wins.
size_t KeepRetryAfter(char* data, size_t size, size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    const std::string line(data, size * count);
    constexpr std::string_view NAME = "retry-after:";
    if (line.size() > NAME.size()) {
        std::string head = line.substr(0, NAME.size());
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
        if (head == NAME) exchange->response.retryAfter = HttpPoster::ParseRetryAfter(line.substr(NAME.size()));
    }
    return size * count;
}

}  // namespace

HttpPoster::HttpPoster(Timeouts timeouts) : _timeouts(timeouts) {
    static std::once_flag global;
    // The global set-up has to come before the first handle and run once per process, however many
    // posters are made and on whichever threads.
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _curl = curl_easy_init();
    _multi = curl_multi_init();
}

HttpPoster::~HttpPoster() {
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
    curl_easy_cleanup(static_cast<CURL*>(_curl));
}

std::optional<std::chrono::seconds> HttpPoster::ParseRetryAfter(const std::string& value) {
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const std::string text = value.substr(first, last - first + 1);
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        // Nine digits fit even a 32-bit long, so std::stol can't throw out of range here.
        if (text.size() > 9) return std::nullopt;
        return std::chrono::seconds(std::stol(text));
    }
    const time_t at = curl_getdate(text.c_str(), nullptr);
    if (at < 0) return std::nullopt;
    // A date that has already passed gives a wait of 0, not a negative one.
    return std::chrono::seconds(std::max<time_t>(0, at - std::time(nullptr)));
}

HttpResponse HttpPoster::Post(const std::string& url, const std::string& contentType, const std::string& gzipBody,
                              const std::atomic<bool>& abort) {
    Exchange exchange;
    CURL* curl = static_cast<CURL*>(_curl);
    CURLM* multi = static_cast<CURLM*>(_multi);
    if (!curl || !multi) {
        exchange.response.error = "libcurl could not start";
        return exchange.response;
    }
    curl_easy_reset(curl);  // keeps the live connection, forgets the last request's options
    const std::string contentTypeHeader = "Content-Type: " + contentType;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, contentTypeHeader.c_str());
    headers = curl_slist_append(headers, "Content-Encoding: gzip");
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip per batch
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread: no SIGALRM for DNS timeouts
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeouts.total.count()));
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so gzipBody has to outlive the transfer. The size is given
    // explicitly because gzip data may contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, gzipBody.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(gzipBody.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "splashrun-analytics");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepRetryAfter);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    // Driven through the multi interface so an abort is seen within
    // milliseconds, not at libcurl's once-a-second progress call.
    CURLcode code = CURLE_OK;
    curl_multi_add_handle(multi, curl);
    int running = 1;
    while (running) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Checked after the perform call and only while still running, so a request that has just
        // finished keeps its answer even if the flag is set.
        if (running && abort.load()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (running) curl_multi_poll(multi, nullptr, 0, ABORT_CHECK_MS, nullptr);
    }
    int queued = 0;
    // The transfer's own result arrives as a message, not from curl_multi_perform. An abort or
    // multi error already held in `code` is not overwritten.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl && code == CURLE_OK) code = message->data.result;
    }
    // Taking the handle out also ends an unfinished transfer and lets the next Post add it again.
    // The header list is freed after that, since libcurl reads it during the transfer.
    curl_multi_remove_handle(multi, curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        // Discards a partly received body or Retry-After, so a failed request carries status 0 and
        // the error text alone.
        exchange.response = HttpResponse{};
        exchange.response.error = curl_easy_strerror(code);
        return exchange.response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &exchange.response.status);
    return exchange.response;
}

}  // namespace engine

#pragma once
// How a batch of events travels to one kind of server: the URL, the body and
// what the server's answer means for the batch.
#include "platform/analytics/AnalyticsSettings.h"
#include "platform/analytics/EventOutbox.h"
#include "platform/analytics/HttpPoster.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class DeliveryFormat {
public:
    enum class Verdict {
        Delivered,   // the server has the batch: remove it
        RetryLater,  // nothing is known to have arrived: keep it and try again after a pause
        SetAside,    // the server will never take this batch: keep it aside, send the rest
    };
    struct Judgement {
        Verdict verdict = Verdict::RetryLater;
        std::optional<std::chrono::seconds> retryAfter;  // the server asked for this pause
        std::string reason;
    };

    virtual ~DeliveryFormat() = default;
    virtual std::string Url() const = 0;
    virtual std::string ContentType() const = 0;
    // The uncompressed body.
    virtual std::string Encode(const EventOutbox::Batch& batch) const = 0;
    // Any 2xx delivers; 429 and 503 wait as asked; other 4xx set the batch
    // aside; the rest (5xx, no answer) retry.
    virtual Judgement Judge(const HttpResponse& response) const;

    static std::unique_ptr<DeliveryFormat> For(const AnalyticsSettings& settings);
};

}  // namespace engine

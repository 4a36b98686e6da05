#pragma once
// A generic collector: {"events": [...], "dropped": N}, each event the same
// object as its analytics.jsonl line; any 2xx acknowledges the batch.
#include "platform/analytics/DeliveryFormat.h"

namespace engine {

class JsonDeliveryFormat final : public DeliveryFormat {
public:
    explicit JsonDeliveryFormat(std::string endpoint) : _endpoint(std::move(endpoint)) {}

    std::string Url() const override { return _endpoint; }
    std::string ContentType() const override { return "application/json"; }
    std::string Encode(const EventOutbox::Batch& batch) const override;

private:
    const std::string _endpoint;
};

}  // namespace engine

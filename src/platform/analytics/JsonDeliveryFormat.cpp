#include "platform/analytics/JsonDeliveryFormat.h"

namespace engine {

std::string JsonDeliveryFormat::Encode(const EventOutbox::Batch& batch) const {
    // The bodies are already JSON objects: joined, not parsed again.
    std::string body;
    body.reserve(batch.bytes + batch.bodies.size() + 32);
    body += "{\"events\":[";
    for (size_t i = 0; i < batch.bodies.size(); ++i) {
        if (i > 0) body += ',';
        body += batch.bodies[i];
    }
    body += "],\"dropped\":" + std::to_string(batch.dropped) + "}";
    return body;
}

}  // namespace engine

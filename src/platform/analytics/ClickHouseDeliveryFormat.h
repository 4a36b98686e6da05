#pragma once
// ClickHouse's HTTP interface: INSERT INTO <table> FORMAT JSONEachRow, one
// row per event (tools/analytics/clickhouse-schema.sql makes the table). The
// table is a ReplacingMergeTree keyed by event id, so a batch sent twice is
// stored once. The batch's drop count rides on its first row.
#include "platform/analytics/DeliveryFormat.h"

namespace engine {

class ClickHouseDeliveryFormat final : public DeliveryFormat {
public:
    ClickHouseDeliveryFormat(std::string endpoint, std::string table);

    std::string Url() const override { return _url; }
    std::string ContentType() const override { return "application/x-ndjson"; }
    std::string Encode(const EventOutbox::Batch& batch) const override;
    // ClickHouse answers a missing table with 404 (the server is not set up
    // yet: wait) and rows it cannot parse with 500 (they never will parse: aside).
    Judgement Judge(const HttpResponse& response) const override;

    // One analytics.jsonl object as a row of the table.
    static std::string Row(const std::string& line, int64_t sequence, int64_t dropped);

private:
    const std::string _url;
};

}  // namespace engine

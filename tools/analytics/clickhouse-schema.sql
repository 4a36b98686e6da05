-- The table the game's "clickhouse" analytics format inserts into (one row per event).
-- Run once per server:  clickhouse-client --multiquery < tools/analytics/clickhouse-schema.sql
-- A batch sent twice (its acknowledgement lost) lands twice, and ReplacingMergeTree
-- keeps one row per event_id once parts merge; count with count(DISTINCT event_id)
-- or SELECT ... FINAL for exact figures before that.

CREATE DATABASE IF NOT EXISTS splashrun;

CREATE TABLE IF NOT EXISTS splashrun.events
(
    event_id     String,            -- install id, "-", the install's sequence number
    install      String,            -- random per data directory, kept across runs
    session      String,            -- random per run of the game
    seq          UInt64,
    service      String,            -- "progression" or "event"
    kind         String,            -- progression, resource, activation, event
    name         String,            -- Start/Complete/Fail, Source/Sink, ActivateApp, LevelStart, ...
    time         DateTime,          -- UTC, seconds (this server version has no DateTime64)
    time_ms      UInt16,            -- the milliseconds of `time`
    param_keys   Array(String),     -- the event's parameters in their order ...
    param_types  Array(String),     -- ... "integer", "float" or "text" ...
    param_values Array(String),     -- ... and their values as text
    dropped      UInt64             -- events the device dropped (outbox full) before this batch; first row only
)
ENGINE = ReplacingMergeTree()
PARTITION BY toYYYYMM(time)
ORDER BY event_id;

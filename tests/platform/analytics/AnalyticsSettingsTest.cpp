/*
 * Loads the analytics settings from JSON files and checks when they switch delivery on. Load reads
 * the keys and Validate judges the resulting endpoint and table; both append to one list of
 * problems, which the tests compare with what was wrong. Bad input leads to a default or to no
 * delivery, not to an exception.
 */
#include "platform/analytics/AnalyticsSettings.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

TEST(AnalyticsSettingsTest, TheSettingsFileSetsDeliveryAndNamesEachBadKey) {
    TempDirectory temp;
    const auto file = temp / AnalyticsSettings::FILE_NAME;
    std::ofstream(file) << R"({"analytics-endpoint": "https://collect.example/batch", "analytics-format": "clickhouse",
                             "analytics-table": "game.events", "analytics-outbox-max-events": 500,
                             "analytics-outbox-max-bytes": -3})";
    std::vector<std::string> problems;
    AnalyticsSettings settings = AnalyticsSettings::Load(file, problems);
    settings.Validate(problems);
    EXPECT_TRUE(settings.Delivers());
    EXPECT_EQ(settings.endpoint, "https://collect.example/batch");
    EXPECT_EQ(settings.format, AnalyticsSettings::Format::ClickHouse);
    EXPECT_EQ(settings.table, "game.events");
    EXPECT_EQ(settings.maxEvents, 500);
    // The negative limit is replaced by the default, while the good keys around it still count.
    EXPECT_EQ(settings.maxBytes, AnalyticsSettings::DEFAULT_MAX_BYTES);
    // One problem from Load and Validate together, so the same fault is not reported twice.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], file.string() + ": \"analytics-outbox-max-bytes\": expected a positive whole number");
}

TEST(AnalyticsSettingsTest, OnlyHttpEndpointsAndPlainTableNamesTurnDeliveryOn) {
    struct Case {
        std::string endpoint;
        std::string table;
        bool delivers;
    };
    // The scheme is matched without regard to case and needs a host after it. A table name may
    // have one dot, for the database, but "a.b.c" is refused.
    const Case cases[] = {
        {"http://127.0.0.1:8123/", "splashrun.events", true},
        {"HTTPS://collect.example/x?token=abc", "events", true},
        {"file:///etc/passwd", "splashrun.events", false},
        {"ftp://collect.example/", "splashrun.events", false},
        {"http://", "splashrun.events", false},
        {"http://127.0.0.1:8123/", "events FORMAT CSV; DROP TABLE x", false},
        {"http://127.0.0.1:8123/", "a.b.c", false},
        {"", "splashrun.events", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint + " " + c.table);
        AnalyticsSettings settings;
        settings.endpoint = c.endpoint;
        settings.table = c.table;
        std::vector<std::string> problems;
        settings.Validate(problems);
        EXPECT_EQ(settings.Delivers(), c.delivers);
        // An empty endpoint means delivery is simply off, so it raises no problem. A refused one,
        // such as ftp, must leave a message.
        EXPECT_EQ(problems.empty(), c.delivers || c.endpoint.empty());
    }
}

TEST(AnalyticsSettingsTest, ADamagedOrMissingFileKeepsTheDefaults) {
    TempDirectory temp;
    std::vector<std::string> problems;
    EXPECT_FALSE(AnalyticsSettings::Load(temp / "absent.json", problems).Delivers());
    // A missing file is normal and stays silent; the broken one below adds the single problem.
    EXPECT_TRUE(problems.empty());
    std::ofstream(temp / "broken.json") << "{\"analytics-endpoint\": ";
    EXPECT_FALSE(AnalyticsSettings::Load(temp / "broken.json", problems).Delivers());
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace

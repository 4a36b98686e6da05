/*
 * Turns the command line into Options, or into an exit code when the program should not go on.
 * Most flags are bound straight to fields of Options, which CLI11 fills while parsing; the window
 * size and clock arrive as text and are converted afterwards. Validators reject bad text during
 * the parse, so the conversions after it can rely on its form. A rule that spans two flags is
 * checked by hand once the parse is done.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace splashrun {

namespace {
// Each check says in words what the flag takes; CLI11's own range checks
// print their bounds as raw doubles, hundreds of digits long.
CLI::Validator Accepting(const char* name, const char* expected, bool (*fits)(const std::string&)) {
    // CLI11 takes an empty string as accepted and anything else as the error message. Only the
    // pointer to the message is captured, so it must be a literal or live as long as the
    // validator; fits is a plain function pointer, so only lambdas without captures can be passed.
    return CLI::Validator([expected, fits](const std::string& text) { return fits(text) ? std::string() : std::string(expected); },
                          name);
}

// The whole text is one number: "12abc" and "" are not.
template <typename T>
bool ParsesAs(const std::string& text, T& value) {
    // The cast matters, as std::isspace is undefined for negative char values, which bytes outside
    // ASCII can have.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It takes no
    // leading plus sign, so "+5" fails, and a number too large for T comes back as an error, not
    // as a wrapped value.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// The upper bound comes from parsing into an int: 2147483647 passes, while 2147483648 is out of
// range and fails before the comparison.
bool WholeFrom(const std::string& text, long long least) {
    int value = 0;
    return ParsesAs(text, value) && value >= least;
}

// A number of seconds: NaN and infinity parse as doubles but bound nothing.
const CLI::Validator SECONDS = Accepting("SECONDS", "expected a number of seconds, 0 or more, such as 12.5",
                                         [](const std::string& text) {
                                             double value = 0.0;
                                             return ParsesAs(text, value) && std::isfinite(value) && value >= 0.0;
                                         });
const CLI::Validator FRAMES = Accepting("FRAMES", "expected a whole number of frames, 0 to 2147483647, such as 600",
                                        [](const std::string& text) { return WholeFrom(text, 0); });
const CLI::Validator LEVELS = Accepting("LEVELS", "expected a whole number of levels, 1 to 2147483647, such as 30",
                                        [](const std::string& text) { return WholeFrom(text, 1); });
const CLI::Validator SEED = Accepting("SEED", "expected a whole number, 0 to 4294967295, such as 1",
                                      [](const std::string& text) {
                                          // The unsigned type does the range check: "-1" is not
                                          // accepted as a number, and 4294967296 does not fit in
                                          // 32 bits.
                                          unsigned value = 0;
                                          return ParsesAs(text, value);
                                      });
const CLI::Validator SKILL = Accepting("SKILL", "expected a skill from 0 (slow, wide of the mark) to 1 (quick, true), such as 0.5",
                                       [](const std::string& text) {
                                           float value = 0.0f;
                                           // NaN parses as a float but fails both comparisons, so
                                           // it needs no test of its own.
                                           return ParsesAs(text, value) && value >= 0.0f && value <= 1.0f;
                                       });
const CLI::Validator WINDOW = Accepting("WxH", "expected WIDTHxHEIGHT in pixels, such as 540x960",
                                        [](const std::string& text) {
                                            // Splits at the first x: "540x960" gives 540 and 960.
                                            // "540x960x2" fails, because "960x2" is not one whole
                                            // number, and so does "540X960", as the letter must be
                                            // lower case.
                                            const size_t x = text.find('x');
                                            int width = 0, height = 0;
                                            return x != std::string::npos && ParsesAs(text.substr(0, x), width) &&
                                                   ParsesAs(text.substr(x + 1), height) && width > 0 && height > 0;
                                        });
}  // namespace

// On success exitCode is left as the caller set it; it is written only when nothing is returned.
std::optional<Options> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    // A flag that is not given leaves its field alone, so the defaults are those of Options
    // itself.
    Options options;
    CLI::App app{"SplashRun: run along the path, aim the water stream, down the enemies, reach the finish."};
    app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time (1/60 s)");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(FRAMES);
    app.add_option("--seconds", options.seconds, "Stop after this many game seconds")->check(SECONDS);
    app.add_option("--data-dir", options.dataDir, "Where saved progress and logs live (default $XDG_DATA_HOME/splashrun)");
    app.add_option("--assets", options.assets, "The assets folder (default: the one shipped with the game)");
    app.add_option("--seed", options.seed, "Seed of the game's random source, for repeatable runs")->check(SEED);
    app.add_option("--log-level", options.logLevel, "info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    app.add_flag("--check-assets", options.checkAssets, "Validate every asset, print each problem, exit non-zero on any");
    app.add_option("--scene", options.scene, "Open assets/scenes/NAME.json instead of the game scene");
    app.add_option("--input-script", options.inputScript,
                   "Replay pointer and key events from a JSON timeline: {\"events\": [{\"t\": 0.5, \"type\": "
                   "\"down\", \"x\": 270, \"y\": 300}, ...]} (game seconds; window pixels, origin bottom left)");
    // CLI11 keeps a reference to this string and fills it during the parse, so it must be declared
    // out here and live until then.
    std::string window;
    app.add_option("--window", window, "Window size WxH in pixels (default 540x960)")->check(WINDOW);
    // The --input-script option has to be registered before this, because excludes looks it up by
    // name and throws if it is missing. PrepareInput relies on the two never coming together, as
    // it would choose the bot.
    app.add_flag("--autoplay", options.autoplay,
                 "Let the bot play: it taps the offered buttons, aims at what stands ahead and sprays")
        ->excludes("--input-script");
    app.add_option("--levels", options.levels, "Stop after this many level outcomes (wins or losses)")
        ->check(LEVELS);
    app.add_option("--bot-skill", options.botSkill,
                   "With --autoplay: 1 (default) reacts at once and aims true; lower reacts later and aims wider")
        ->check(SKILL);
    app.add_option("--analytics-endpoint", options.analyticsEndpoint,
                   "Also deliver analytics events to this http(s) URL (kept in an outbox until acknowledged)");
    app.add_option("--analytics-format", options.analyticsFormat,
                   "json: {\"events\": [...]} batches; clickhouse: INSERT ... FORMAT JSONEachRow")
        ->check(CLI::IsMember({"json", "clickhouse"}));
    app.add_option("--screenshot", options.screenshots, "Save a PNG of the rendered frame (repeatable)");
    app.add_option("--screenshot-at", options.screenshotAt,
                   "Game seconds at which each --screenshot is taken (one for all, or one each; default 1)")
        ->check(SECONDS);
    // Kept as text like the window size: the check below only tests that it parses, and the value
    // is built after the parse.
    std::string clock;
    app.add_option("--clock", clock,
                   "Run with the device clock set to this local time, YYYY-MM-DDTHH:MM:SS; it then moves on "
                   "with the game's unscaled time, so a headless run repeats")
        ->check([](const std::string& text) {
            return engine::LocalDateTime::Parse(text) ? std::string()
                                                      : std::string("expected a local date and time such as "
                                                                    "2026-12-24T10:00:00");
        });
    app.add_flag("--dev-keys", options.devKeys,
                 "Developer keys and buttons: the right mouse button takes every item away, 5 fills the piggy "
                 "bank, C makes the daily reward due");
    try {
        app.parse(argc, argv);
        // Runs inside the try so that a mismatch is reported like any other bad flag. Three
        // screenshots with one time pass, while three with two times are rejected; OutputOptionsOf
        // needs this to index the times.
        if (options.screenshotAt.size() > 1 && options.screenshotAt.size() != options.screenshots.size())
            throw CLI::ValidationError("--screenshot-at", "give one time for all screenshots, or one per --screenshot");
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError too, and exits 0; every real mistake exits with one code.
        exitCode = app.exit(e) == 0 ? 0 : EXIT_BAD_COMMAND_LINE;
        return std::nullopt;
    }
    // The result needs no check because the WINDOW validator has already accepted the text. When
    // the flag is absent the default size stays.
    if (!window.empty()) std::sscanf(window.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    // Parses the text a second time; the check on the flag has already shown that it succeeds.
    if (!clock.empty()) options.clock = engine::LocalDateTime::Parse(clock);
    return options;
}

}  // namespace splashrun

/*
 * Reads a JSON script of timed pointer and key events, checks it, and replays it against the run's
 * clock. Parse walks the events once, keeping the last accepted time and which buttons are down,
 * and turns each good event into steps. Problems go to the load context and the walk carries on,
 * so one load can report many of them, but a script with any problem gives null. Poll then pushes
 * the steps that have come due into the input state's queue.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/assets/JsonFile.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyNames.h"

#include <array>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// Script times are decimal seconds; frame clocks add up binary fractions.
constexpr double TIME_SLACK = 1e-6;

// Reads the fields of one event and reports problems under that event's path. It holds references,
// so it must not outlive the JSON, the path or the context it was made with.
struct EventReader {
    const nlohmann::json& j;
    const std::string& path;
    LoadContext& ctx;
    int width, height;

    bool Number(const char* key, double& out, bool required) const {
        if (!j.contains(key)) {
            if (required) ctx.Error(JsonKey(path, key), "missing; expected a number");
            return false;
        }
        if (!j[key].is_number()) {
            ctx.Error(JsonKey(path, key), "expected a number");
            return false;
        }
        out = j[key].get<double>();
        return true;
    }

    // Reads x and y when present (or required) and checks they lie in the window.
    bool Position(glm::vec2& out, bool required, bool& present) const {
        present = j.contains("x") || j.contains("y");
        // An optional position that is absent is fine; out keeps its value and present tells the
        // caller not to use it.
        if (!present && !required) return true;
        double x = 0, y = 0;
        // Both are required from here on, so an event with only x is reported as missing y. Both
        // are read before returning, so two bad values give two messages.
        const bool readX = Number("x", x, true);
        const bool readY = Number("y", y, true);
        if (!readX || !readY) return false;
        bool ok = true;
        // Both edges are allowed: in a window 1080 wide, 0 and 1080 pass and 1081 does not.
        if (x < 0 || x > width) {
            ctx.Error(JsonKey(path, "x"), "x " + Text(x) + " is outside the window (0 to " + std::to_string(width) + ")");
            ok = false;
        }
        if (y < 0 || y > height) {
            ctx.Error(JsonKey(path, "y"), "y " + Text(y) + " is outside the window (0 to " + std::to_string(height) + ")");
            ok = false;
        }
        out = glm::vec2(static_cast<float>(x), static_cast<float>(y));
        return ok;
    }

    bool ButtonNumber(int& out) const {
        if (!j.contains("button")) return true;
        // The integer test also refuses 1.0 and true.
        if (!j["button"].is_number_integer() || (j["button"] != 0 && j["button"] != 1)) {
            ctx.Error(JsonKey(path, "button"), "expected 0 (primary) or 1 (secondary)");
            return false;
        }
        out = j["button"].get<int>();
        return true;
    }

    // Stream output keeps messages short: 1.5 reads as 1.5, where std::to_string would give
    // 1.500000.
    static std::string Text(double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};

// Reports each key outside the allowed list. Parse ignores the result, since the reported problem
// alone makes the script fail.
bool CheckKeys(const nlohmann::json& j, const std::string& path, LoadContext& ctx,
               std::initializer_list<const char*> allowed) {
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) {
            std::string list;
            for (const char* key : allowed) list += (list.empty() ? "" : ", ") + std::string(key);
            ctx.Error(JsonKey(path, it.key()), "unknown key; this event takes " + list);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& file, int width, int height,
                                                       LoadContext& ctx) {
    std::string error;
    const std::optional<nlohmann::json> document = JsonFile::Read(file, error);
    if (!document) {
        // Bad JSON and nesting errors are about the contents; other errors get a hint to check the
        // path.
        const bool unreadable = !error.starts_with("not valid JSON") && !error.starts_with("nested");
        ctx.Error("$", unreadable ? error + "; check the path given to --input-script" : error);
        return nullptr;
    }
    return Parse(*document, width, height, ctx);
}

std::unique_ptr<ScriptedInput> ScriptedInput::Parse(const nlohmann::json& document, int width, int height,
                                                    LoadContext& ctx) {
    // Counted first, so problems already in the context do not fail this script.
    const size_t problemsBefore = ctx.problems().size();
    if (!document.is_object() || !document.contains("events")) {
        ctx.Error("$", "expected an object {\"events\": [...]}");
        return nullptr;
    }
    // A misspelt key ("event", "Events") would otherwise be a script that silently does nothing.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "events") ctx.Error(JsonKey("$", it.key()), "unknown key; a script holds only \"events\"");
    }
    const nlohmann::json& events = document["events"];
    if (!events.is_array()) {
        ctx.Error("$.events", "expected an array of events");
        return nullptr;
    }
    std::vector<Step> steps;
    // One entry for each button number that ButtonNumber accepts, 0 and 1.
    std::array<bool, 2> held{};
    double previousT = 0.0;
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string path = JsonIndex("$.events", i);
        const nlohmann::json& j = events[i];
        if (!j.is_object()) {
            ctx.Error(path, "expected an event object {\"t\", \"type\", ...}");
            continue;
        }
        EventReader read{j, path, ctx, width, height};
        double t = 0.0;
        if (!read.Number("t", t, true)) continue;
        if (t < 0) {
            ctx.Error(JsonKey(path, "t"), "expected a time of 0 or more seconds");
            continue;
        }
        // Equal times pass. After an event at 5, one at 2 is refused and previousT stays 5, so a
        // following 3 is refused too.
        if (t < previousT) {
            ctx.Error(JsonKey(path, "t"), "t " + EventReader::Text(t) + " comes before the previous event's " +
                                             EventReader::Text(previousT) + "; list events in time order");
            continue;
        }
        previousT = t;
        if (!j.contains("type") || !j["type"].is_string()) {
            ctx.Error(JsonKey(path, "type"), "expected \"down\", \"move\", \"up\" or \"key\"");
            continue;
        }
        const std::string type = j["type"].get<std::string>();
        glm::vec2 at{0.0f};
        bool hasPosition = false;
        int button = 0;
        if (type == "down" || type == "up") {
            CheckKeys(j, path, ctx, {"t", "type", "x", "y", "button"});
            const bool positionOk = read.Position(at, type == "down", hasPosition);
            // A refused number leaves button at 0, which keeps the index into held in range.
            const bool buttonOk = read.ButtonNumber(button);
            const bool pressing = type == "down";
            if (held[button] == pressing) {
                ctx.Error(path, pressing ? "a down while the button is already down; add an \"up\" before it"
                                         : "an up while the button is not down; add a \"down\" before it");
                continue;
            }
            // Tracked even for a broken event, so one mistake is reported once.
            held[button] = pressing;
            // Position and button were both read above, so a single event can report problems with
            // each.
            if (!buttonOk || !positionOk) continue;
            InputEvent event = pressing ? InputEvent::Down(button, at)
                                        : (hasPosition ? InputEvent::Up(button, at) : InputEvent::Up(button));
            steps.push_back({t, event});
        } else if (type == "move") {
            CheckKeys(j, path, ctx, {"t", "type", "x", "y"});
            if (!read.Position(at, true, hasPosition)) continue;
            steps.push_back({t, InputEvent::Move(at)});
        } else if (type == "key") {
            CheckKeys(j, path, ctx, {"t", "type", "key"});
            if (!j.contains("key") || !j["key"].is_string() || !KeyNames::IsKnown(j["key"].get<std::string>())) {
                ctx.Error(JsonKey(path, "key"),
                          "expected a key name: one character (\"c\") or a named key (\"space\", \"escape\", \"return\")");
                continue;
            }
            const std::string key = KeyNames::Normalise(j["key"].get<std::string>());
            // Press and release share one time, but InputState holds the release back a frame, so
            // the key is seen pressed in one frame and released in the next.
            steps.push_back({t, InputEvent::KeyPress(key)});
            steps.push_back({t, InputEvent::KeyRelease(key)});
        } else {
            ctx.Error(JsonKey(path, "type"), "unknown type \"" + type + "\"; expected \"down\", \"move\", \"up\" or \"key\"");
        }
    }
    // Any new problem, even an unknown key in an otherwise good event, rejects the whole script.
    if (ctx.problems().size() != problemsBefore) return nullptr;
    return std::unique_ptr<ScriptedInput>(new ScriptedInput(std::move(steps)));
}

// Steps are in time order, so the loop stops at the first one not yet due, and _next only moves
// forward, so each step is pushed once. The slack covers rounding: ten frames of 0.1 add up to
// just under 1.0, and a step at t 1 must still fire on that frame.
void ScriptedInput::Poll(double now, InputState& state) {
    while (_next < _steps.size() && _steps[_next].t <= now + TIME_SLACK) state.Push(_steps[_next++].event);
}

}  // namespace engine

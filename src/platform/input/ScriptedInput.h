#pragma once
// Replays a timeline of pointer and key events, for tests, tools and the bot:
//   {"events": [{"t": 0.5, "type": "down", "x": 270, "y": 300},
//               {"t": 0.8, "type": "move", "x": 300, "y": 520},
//               {"t": 2.0, "type": "up"},
//               {"t": 3.0, "type": "key", "key": "c"}]}
// t: seconds since the run began, in time order; x, y: window pixels, origin
// bottom left, inside the run's window. "down" and "up" take an optional
// "button" (0 primary, 1 secondary); "up" an optional x, y. "key" presses
// and releases the key on consecutive frames.
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/reflect/LoadContext.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class ScriptedInput final : public InputSource {
public:
    struct Step {
        double t;
        InputEvent event;
    };

    // Reads and checks a script for a window of width x height pixels. Every
    // problem goes to ctx (file, JSON path, what was expected); the result is
    // null when there is any, so a run never starts on a broken script.
    static std::unique_ptr<ScriptedInput> LoadFile(const std::filesystem::path& file, int width, int height,
                                                   LoadContext& ctx);
    static std::unique_ptr<ScriptedInput> Parse(const nlohmann::json& document, int width, int height,
                                                LoadContext& ctx);

    void Poll(double now, InputState& state) override;
    bool finished() const override { return _next == _steps.size(); }
    const std::vector<Step>& steps() const { return _steps; }

private:
    explicit ScriptedInput(std::vector<Step> steps) : _steps(std::move(steps)) {}
    std::vector<Step> _steps;
    size_t _next = 0;
};

}  // namespace engine

#pragma once
// Plays an input script from the current frame on, as if the run began now:
// for tests that replay several scripts one after another in one run.
#include "platform/input/InputSource.h"
#include "platform/loop/Time.h"

#include <memory>

class ScriptFromNow final : public engine::InputSource {
public:
    explicit ScriptFromNow(std::unique_ptr<engine::InputSource> script)
        : _script(std::move(script)), _start(engine::Time::RealSecondsExact()) {}
    void Poll(double now, engine::InputState& state) override { _script->Poll(now - _start, state); }
    bool finished() const override { return _script->finished(); }

private:
    std::unique_ptr<engine::InputSource> _script;
    double _start;
};

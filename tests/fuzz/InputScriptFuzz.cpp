// Any bytes as an --input-script, then replayed into the input state.
#include "FuzzInput.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = FuzzDocument(data, size);
    if (!document) return 0;
    LoadContext ctx("fuzz.json");
    auto script = ScriptedInput::Parse(*document, 540, 960, ctx);
    if (!script) return 0;
    InputState state;
    // The clock is simulated: 30 polls at 0 to 29 seconds, each followed by BeginFrame() so that
    // the state moves on a frame before the next events arrive.
    for (double t = 0.0; t < 30.0; t += 1.0) {
        script->Poll(t, state);
        state.BeginFrame();
    }
    return 0;
}

// Any bytes as the game's configuration or one of its variants.
#include "FuzzInput.h"
#include "core/GameConfig.h"
#include "core/GameConfigVar.h"
#include "platform/log/Log.h"

using namespace engine;
using namespace splashrun;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Set through a static so that logging is turned off once, on the first input.
    static const bool quiet = Log::SetLevel("off");
    (void)quiet;
    const auto document = FuzzDocument(data, size);
    if (!document || !document->is_object()) return 0;
    LoadContext ctx("fuzz.json");
    GameConfig config;
    RecordInfo<GameConfig>().LoadFields(&config, *document, ctx, "$", {"type"});
    GameConfigVar variant;
    // The same document is loaded as a variant as well, so one input goes through both sets of
    // fields.
    RecordInfo<GameConfigVar>().LoadFields(&variant, *document, ctx, "$", {"type"});
    return 0;
}

// Any bytes as a scene file: the loader reports problems and never crashes.
#include "FuzzInput.h"
#include "platform/assets/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Log::SetLevel("off");
    (void)quiet;
    const auto document = FuzzDocument(data, size);
    if (!document) return 0;
    Scene scene(Scene::Kind::Template);
    LoadContext ctx("fuzz.json");
    SceneLoader::Load(scene, *document, ctx);
    for (const LoadProblem& problem : ctx.problems()) (void)problem.ToString();
    return 0;
}

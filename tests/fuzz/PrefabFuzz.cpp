// Any bytes as a prefab file: loaded as a template, then copied into a live
// scene the way a level or a coin is made, which wakes every component.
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
    Scene templates(Scene::Kind::Template);
    LoadContext ctx("fuzz.json");
    const auto roots = SceneLoader::Load(templates, *document, ctx);
    if (!ctx.ok() || roots.size() != 1) return 0;
    Scene scene;
    Scene::Activate(&scene);
    scene.Spawn(*roots.front());
    scene.Quit();
    Scene::Activate(nullptr);
    return 0;
}

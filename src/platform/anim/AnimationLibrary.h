#pragma once
// Clips and controllers by asset name, read from assets/anim/ on first use
// and kept. A failed read logs one "file: json path: what was expected" line
// per problem, once, and reads as none from then on. Both types take part in
// `--check-assets` through AssetChecker.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/reflect/LoadContext.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationLibrary {
public:
    static constexpr const char* CLIP_TYPE = "AnimationClip";
    static constexpr const char* CONTROLLER_TYPE = "AnimatorController";

    static std::shared_ptr<const AnimationClip> Clip(const std::string& name);
    static std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    // Makes a controller built in code (or by a test) known under a name.
    static void AddController(const std::string& name, std::shared_ptr<const AnimatorController> controller);
    // Forgets everything read, e.g. after the assets folder changed.
    static void Clear();
};

}  // namespace engine

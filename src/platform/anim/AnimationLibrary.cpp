/*
 * Loads clips and controllers by name on first request and hands out the same shared object
 * afterwards, from one process-wide map for each kind. A controller gets its clips through Clip,
 * so loading one can fill the clip map as well. The registered asset checks use the same readers
 * but bypass both maps and leave their problems in the checker's context instead of logging them.
 */
#include "platform/anim/AnimationLibrary.h"

#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/log/Log.h"

#include <map>

namespace engine {

namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

std::map<std::string, std::shared_ptr<const AnimatorController>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    return controllers;
}

void LogProblems(const LoadContext& ctx) {
    for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
}

std::shared_ptr<const AnimationClip> ReadClip(const AssetFile& file, LoadContext& ctx) {
    return AnimationClip::FromJson(file.data, ctx, "$", file.name);
}

std::shared_ptr<const AnimatorController> ReadController(const AssetFile& file, LoadContext& ctx,
                                                         const AnimatorController::ClipSource& clips) {
    return AnimatorController::FromJson(file.data, ctx, file.name, clips);
}

// For asset checking: a controller's clip names resolve when a clip asset of
// that name exists; the clip's own faults are reported with its own file.
std::shared_ptr<const AnimationClip> ScratchClip(const std::string& name) {
    const AssetFile* file = Assets::Find(AnimationLibrary::CLIP_TYPE, name);
    // Null means that no such asset exists. Problems found in an existing clip stay in `scratch`
    // and vanish with it.
    if (!file) return nullptr;
    LoadContext scratch(file->relative);
    return ReadClip(*file, scratch);
}

// The variable exists only so that its initialiser registers both checks before they are needed.
// The second registration runs only if the first returns true.
[[maybe_unused]] const bool registeredChecks =
    AssetChecker::RegisterType(AnimationLibrary::CLIP_TYPE,
                               [](const AssetFile& file, LoadContext& ctx) { ReadClip(file, ctx); }) &&
    AssetChecker::RegisterType(AnimationLibrary::CONTROLLER_TYPE,
                               [](const AssetFile& file, LoadContext& ctx) { ReadController(file, ctx, ScratchClip); });

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& name) {
    auto& clips = Clips();
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (const AssetFile* file = Assets::Find(CLIP_TYPE, name)) {
        LoadContext ctx(file->relative);
        clip = ReadClip(*file, ctx);
        LogProblems(ctx);
    }
    // A missing clip is stored as null too, so later requests don't search again. Unlike a missing
    // controller, it isn't logged here.
    clips[name] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& name) {
    auto& controllers = Controllers();
    if (auto it = controllers.find(name); it != controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (const AssetFile* file = Assets::Find(CONTROLLER_TYPE, name)) {
        LoadContext ctx(file->relative);
        controller = ReadController(*file, ctx, &AnimationLibrary::Clip);
        LogProblems(ctx);
    } else {
        Log::Error("No {} asset named \"{}\" under {}", CONTROLLER_TYPE, name, Assets::Root().string());
    }
    // Failures are remembered as well, so the error for a missing name is logged once until Clear.
    controllers[name] = controller;
    return controller;
}

void AnimationLibrary::AddController(const std::string& name, std::shared_ptr<const AnimatorController> controller) {
    // Replaces an entry of the same name and takes precedence over an asset, since Controller
    // looks in the map first. Holders of the earlier object keep it.
    Controllers()[name] = std::move(controller);
}

// Later requests read the assets again, while objects already handed out live on with their
// holders. Controllers put in by AddController are dropped too and have to be added again.
void AnimationLibrary::Clear() {
    Clips().clear();
    Controllers().clear();
}

}  // namespace engine

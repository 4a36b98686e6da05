/*
 * Runs the registered checks over the assets and returns their problems as lines of text. A check
 * is registered for an asset type, for the whole tree or for loaded scenes; CheckAll then lists
 * unreadable files first, the problems of each file next and those of the tree last.
 */
#include "platform/assets/AssetChecker.h"

#include "platform/assets/Assets.h"
#include "platform/assets/JsonFile.h"
#include "platform/assets/SceneLoader.h"
#include "platform/scene/Scene.h"

#include <map>

namespace engine {

namespace {
// A function-local static is built on first use, so registering from another file's static
// initialiser works in whatever order they run.
std::map<std::string, AssetChecker::FileCheck>& FileChecks() {
    static std::map<std::string, AssetChecker::FileCheck> checks;
    return checks;
}
std::vector<AssetChecker::TreeCheck>& TreeChecks() {
    static std::vector<AssetChecker::TreeCheck> checks;
    return checks;
}
std::vector<AssetChecker::SceneCheck>& SceneChecks() {
    static std::vector<AssetChecker::SceneCheck> checks;
    return checks;
}

void CheckObjects(const AssetFile& file, LoadContext& ctx) {
    Scene scratch(Scene::Kind::Template);
    const auto roots = SceneLoader::Load(scratch, file.data, ctx);
    if (file.type == "Prefab" && roots.size() != 1) ctx.Error("$.objects", "a prefab has exactly one root object");
    // Scene checks see only a scene that loaded without problems, so they need not cope with a
    // partly read one.
    if (file.type == "Scene" && ctx.ok()) {
        for (const AssetChecker::SceneCheck& check : SceneChecks()) check(scratch, ctx);
    }
}

// Runs during static initialisation; both calls happen because RegisterType returns true.
const bool builtIn = AssetChecker::RegisterType("Scene", CheckObjects) &&
                     AssetChecker::RegisterType("Prefab", CheckObjects);
}  // namespace

// A type registered again replaces its earlier check.
bool AssetChecker::RegisterType(const std::string& type, FileCheck check) {
    FileChecks()[type] = std::move(check);
    return true;
}

bool AssetChecker::RegisterTreeCheck(TreeCheck check) {
    TreeChecks().push_back(std::move(check));
    return true;
}

bool AssetChecker::RegisterSceneCheck(SceneCheck check) {
    SceneChecks().push_back(std::move(check));
    return true;
}

std::vector<std::string> AssetChecker::CheckAll() {
    (void)builtIn;
    std::vector<std::string> lines(Assets::UnreadableFiles().begin(), Assets::UnreadableFiles().end());
    for (const AssetFile& file : Assets::All()) {
        LoadContext ctx(file.relative);
        auto check = FileChecks().find(file.type);
        if (check == FileChecks().end()) {
            ctx.Error("$.type", "unknown asset type \"" + file.type + "\"");
        } else {
            // The checks read the data as they go; a value they did not expect is a problem, not a crash.
            try {
                check->second(file, ctx);
            } catch (const nlohmann::json::exception& e) {
                ctx.Error("$", "unexpected value: " + JsonFile::Reason(e));
            }
        }
        // Outside the try, so problems found before an exception are still listed.
        for (const LoadProblem& p : ctx.problems()) lines.push_back(p.ToString());
    }
    std::vector<LoadProblem> treeProblems;
    for (const TreeCheck& check : TreeChecks()) {
        try {
            check(treeProblems);
        } catch (const nlohmann::json::exception& e) {
            // The file at fault is not known here, so the problem is laid on the asset root; the
            // remaining checks still run.
            treeProblems.push_back({Assets::Root().string(), "$", "unexpected value: " + JsonFile::Reason(e)});
        }
    }
    for (const LoadProblem& p : treeProblems) lines.push_back(p.ToString());
    return lines;
}

}  // namespace engine

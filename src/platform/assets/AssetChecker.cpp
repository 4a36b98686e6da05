#include "platform/assets/AssetChecker.h"

#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/scene/Scene.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, AssetChecker::FileCheck>& FileChecks() {
    static std::map<std::string, AssetChecker::FileCheck> checks;
    return checks;
}
std::vector<AssetChecker::TreeCheck>& TreeChecks() {
    static std::vector<AssetChecker::TreeCheck> checks;
    return checks;
}

void CheckObjects(const AssetFile& file, LoadContext& ctx) {
    Scene scratch(Scene::Kind::Template);
    const auto roots = SceneLoader::Load(scratch, file.data, ctx);
    if (file.type == "Prefab" && roots.size() != 1) ctx.Error("$.objects", "a prefab has exactly one root object");
}

const bool builtIn = AssetChecker::RegisterType("Scene", CheckObjects) &&
                     AssetChecker::RegisterType("Prefab", CheckObjects);
}  // namespace

bool AssetChecker::RegisterType(const std::string& type, FileCheck check) {
    FileChecks()[type] = std::move(check);
    return true;
}

bool AssetChecker::RegisterTreeCheck(TreeCheck check) {
    TreeChecks().push_back(std::move(check));
    return true;
}

std::vector<std::string> AssetChecker::CheckAll() {
    (void)builtIn;
    std::vector<std::string> lines(Assets::UnreadableFiles().begin(), Assets::UnreadableFiles().end());
    for (const AssetFile& file : Assets::All()) {
        LoadContext ctx(file.relative);
        auto check = FileChecks().find(file.type);
        if (check == FileChecks().end()) ctx.Error("$.type", "unknown asset type \"" + file.type + "\"");
        else check->second(file, ctx);
        for (const LoadProblem& p : ctx.problems()) lines.push_back(p.ToString());
    }
    std::vector<LoadProblem> treeProblems;
    for (const TreeCheck& check : TreeChecks()) check(treeProblems);
    for (const LoadProblem& p : treeProblems) lines.push_back(p.ToString());
    return lines;
}

}  // namespace engine

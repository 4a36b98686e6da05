/*
 * Picks the level template to build and checks across the assets that there are usable levels to
 * pick. GetCurrentLevelPrefab prefers the replay order, read at StorageManager's sort index, and
 * otherwise uses the authored list; an index out of range is clamped with a warning. Separately, a
 * registered tree check gathers level names from configurations and variants, inspects each
 * template's raw JSON and then the path of the built prefab. These checks append to one shared
 * problem list instead of stopping at the first problem.
 */
#include "core/config/LevelSystem.h"

#include "core/LevelPrefab.h"
#include "core/StorageManager.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"

#include <set>

namespace splashrun {
using namespace engine;

void LevelSystem::Reflect(Reflector<LevelSystem>& r) {
    r.Field("LevelPrefabs", &LevelSystem::LevelPrefabs);
    r.Field("NewSortLevelPrefabs", &LevelSystem::NewSortLevelPrefabs);
    r.Field("CurrentLevelPrefabIndex", &LevelSystem::CurrentLevelPrefabIndex);
}

namespace {
// A stored or copied index outside its list (an edited store, a shorter list
// after an update) is pulled into range rather than read out of bounds.
size_t Clamped(int index, size_t count, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < count) return static_cast<size_t>(index);
    // With 5 levels, -2 becomes 0 and 9 becomes 4. The count must not be 0, or count - 1 would
    // wrap round; both callers rule out an empty list first.
    const size_t clamped = index < 0 ? 0 : count - 1;
    Log::Warning("{} {} is outside 0..{}; using {}", what, index, count - 1, clamped);
    return clamped;
}
}  // namespace

const SceneObject* LevelSystem::GetCurrentLevelPrefab() const {
    if (!NewSortLevelPrefabs.empty()) {
        const StorageManager* storage = Singleton<StorageManager>::Instance();
        // Without the service, as while the application quits, the first replay entry is used.
        const int sortIndex = storage ? storage->CurrentLevelSortIndex() : 0;
        return NewSortLevelPrefabs[Clamped(sortIndex, NewSortLevelPrefabs.size(), "Level sort index")].Get();
    }
    if (LevelPrefabs.empty()) {
        Log::Error("No level templates in GameConfig Levels.LevelPrefabs: no level is built; add a level template");
        return nullptr;
    }
    return LevelPrefabs[Clamped(CurrentLevelPrefabIndex, LevelPrefabs.size(), "Level template index")].Get();
}

namespace {
// A level template's root must carry a LevelPrefab naming its path.
void CheckLevelTemplate(const AssetFile& level, std::vector<LoadProblem>& problems) {
    // The conditional yields a temporary copy in both cases, and binding it to the reference keeps
    // it alive to the end of the function.
    const nlohmann::json& objects = level.data.contains("objects") ? level.data["objects"] : nlohmann::json::array();
    nlohmann::json levelPrefab;
    // Every shape is tested before it is indexed, because operator[] on a const json must not be
    // given an absent key.
    if (objects.is_array() && !objects.empty() && objects[0].is_object() && objects[0].contains("components") &&
        objects[0]["components"].is_array())
        for (const auto& component : objects[0]["components"])
            if (component.is_object() && component.contains("type") && component["type"] == "LevelPrefab")
                levelPrefab = component;
    // Still null when no component matched; if several did, the last one is the one checked.
    if (levelPrefab.is_null())
        problems.push_back({level.relative, "$.objects[0].components",
                            "a level template's root needs a LevelPrefab component"});
    else if (!levelPrefab.contains("spline") || levelPrefab["spline"].is_null())
        problems.push_back({level.relative, "$.objects[0].components",
                            "LevelPrefab.spline is not set: name the object carrying the level's path"});
}

// The built template's path: the runner must be able to reach its end.
void CheckLevelPath(const std::string& name, std::vector<LoadProblem>& problems) {
    // A null at any step makes the later ones null, so once path is set, file is set too and can
    // be used in the report.
    const AssetFile* file = Assets::Find("Prefab", name);
    const SceneObject* level = file ? PrefabLibrary::Get(name) : nullptr;
    const LevelPrefab* root = level ? level->FindComponent<LevelPrefab>() : nullptr;
    const LevelPath* path = root ? root->spline.Get() : nullptr;
    if (!path) return;   // each of these is already a problem of its own
    if (std::string problem = LevelPrefab::PathProblem(*path); !problem.empty())
        problems.push_back({file->relative, "$.objects[0] LevelPrefab.spline (" + path->sceneObject().name + ").points",
                            problem});
}

// Adds the listed names to a set shared by all configurations, so a level listed twice is checked
// once.
void CheckLevelList(const AssetFile& file, const char* section, std::set<std::string>& levels,
                    std::vector<LoadProblem>& problems) {
    const nlohmann::json* list = nullptr;
    if (file.data.contains(section) && file.data[section].is_object() && file.data[section].contains("LevelPrefabs"))
        list = &file.data[section]["LevelPrefabs"];
    // A missing section, a value of the wrong type and an empty list all give the same problem.
    if (!list || !list->is_array() || list->empty()) {
        problems.push_back({file.relative, std::string("$.") + section + ".LevelPrefabs",
                            "no level templates: list at least one level (a Prefab asset whose root has a "
                            "LevelPrefab)"});
        return;
    }
    for (const nlohmann::json& name : *list)
        if (name.is_string()) levels.insert(name.get<std::string>());
}

// The registration is a side effect of initialising this constant, whose value is not read;
// removing it would drop the checks. Assets are looked up when the lambda runs, not when it is
// registered.
const bool levelListsChecked = AssetChecker::RegisterTreeCheck([](std::vector<LoadProblem>& problems) {
    std::set<std::string> levels;
    for (const AssetFile* config : Assets::OfType("GameConfig")) CheckLevelList(*config, "Levels", levels, problems);
    // A variant's list replaces the authored one, so it must hold levels too.
    for (const AssetFile* variant : Assets::OfType("GameConfigVar"))
        CheckLevelList(*variant, "LevelsVarient", levels, problems);
    for (const std::string& name : levels) {
        // A missing prefab is already named by the list's field check.
        if (const AssetFile* level = Assets::Find("Prefab", name)) CheckLevelTemplate(*level, problems);
    }
    // A second pass, so the JSON problems of all templates are listed before the path problems,
    // which need the prefab itself.
    for (const std::string& name : levels) CheckLevelPath(name, problems);
});
}  // namespace

}  // namespace splashrun

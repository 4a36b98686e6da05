#pragma once
// While a scene is written to a file, references name their targets by the
// local ids of that file ("#12"), which load back to the same objects even
// where names repeat. Outside a save, references write the target's name.
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class SceneObject;

class SaveContext {
public:
    // Installs itself for the current thread until destroyed; saves do not nest.
    explicit SaveContext(std::unordered_map<const SceneObject*, int> ids);
    ~SaveContext();
    SaveContext(const SaveContext&) = delete;
    SaveContext& operator=(const SaveContext&) = delete;

    static const SaveContext* Current();
    // "#id" for an object of the file being written; nothing for others.
    std::optional<std::string> ReferenceTo(const SceneObject& object) const;

private:
    std::unordered_map<const SceneObject*, int> _ids;
};

}  // namespace engine

#pragma once
// What one load of a data file needs: its name for error lines, the problems
// found so far, and the references to resolve once every object exists.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class Scene;

struct LoadProblem {
    std::string file;
    std::string path;  // JSON path such as $.objects[0].components[1].speed
    std::string message;
    std::string ToString() const;
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : _file(std::move(file)) {}

    const std::string& file() const { return _file; }
    void Error(const std::string& path, const std::string& message);
    bool ok() const { return _problems.empty(); }
    const std::vector<LoadProblem>& problems() const { return _problems; }

    // A reference field names an object by path from the file's roots
    // ("Player/Spine") or by local id ("#12"). Resolution waits until every
    // object of the file exists.
    using Resolver = std::function<void(SceneObject* target, LoadContext& ctx, const std::string& path)>;
    void DeferReference(const std::string& path, std::string reference, Resolver resolve);
    void AddRoot(SceneObject& root) { _roots.push_back(&root); }
    void AddLocalId(int id, SceneObject& object) { _ids[id] = &object; }
    void ResolveReferences();
    SceneObject* FindObject(const std::string& reference) const;

private:
    struct Pending {
        std::string path;
        std::string reference;
        Resolver resolve;
    };
    std::string _file;
    std::vector<LoadProblem> _problems;
    std::vector<Pending> _pending;
    std::vector<SceneObject*> _roots;
    std::unordered_map<int, SceneObject*> _ids;
};

// JSON path helpers for error lines.
inline std::string JsonKey(const std::string& path, const std::string& key) { return path + "." + key; }
inline std::string JsonIndex(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

}  // namespace engine

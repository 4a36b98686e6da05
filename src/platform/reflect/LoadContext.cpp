/*
 * Collects load problems and resolves object references in a second step. Loaders register roots
 * and local ids and queue references; ResolveReferences then looks each one up and hands the
 * object to its callback, or records an error.
 */
#include "platform/reflect/LoadContext.h"

#include "platform/scene/SceneObject.h"

#include <charconv>

namespace engine {

std::string LoadProblem::ToString() const { return file + ": " + path + ": " + message; }

void LoadContext::Error(const std::string& path, const std::string& message) { _problems.push_back({_file, path, message}); }

void LoadContext::DeferReference(const std::string& path, std::string reference, Resolver resolve) {
    _pending.push_back({path, std::move(reference), std::move(resolve)});
}

SceneObject* LoadContext::FindObject(const std::string& reference) const {
    if (reference.empty()) return nullptr;
    if (reference[0] == '#') {
        int id = 0;
        auto [end, ec] = std::from_chars(reference.data() + 1, reference.data() + reference.size(), id);
        // The whole rest must be a number: "#12" passes, "#12a" stops early and finds nothing.
        if (ec != std::errc() || end != reference.data() + reference.size()) return nullptr;
        auto it = _ids.find(id);
        return it == _ids.end() ? nullptr : it->second;
    }
    const size_t slash = reference.find('/');
    const std::string rootName = reference.substr(0, slash);
    for (SceneObject* root : _roots) {
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        // If the path fails under this root, the search goes on, since several roots may share a
        // name.
        if (Transform* found = root->transform().Find(reference.substr(slash + 1))) return &found->sceneObject();
    }
    return nullptr;
}

void LoadContext::ResolveReferences() {
    // Swapping the queue out lets a callback defer further references without disturbing this
    // loop; those wait for another call.
    std::vector<Pending> pending;
    pending.swap(_pending);
    for (Pending& p : pending) {
        SceneObject* target = FindObject(p.reference);
        if (!target) {
            Error(p.path, "no object \"" + p.reference + "\" in this file (use a path from a root object, or #id)");
            continue;
        }
        p.resolve(target, *this, p.path);
    }
}

}  // namespace engine

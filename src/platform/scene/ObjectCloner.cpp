/*
 * Copies a tree in two passes. CopyTree creates the objects and components and notes which copy
 * stands for which original; Clone then copies the fields. Fields wait for the second pass because
 * a reference may point at something later in the tree, which has no copy until the first pass
 * ends.
 */
#include "platform/scene/ObjectCloner.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct Pair {
    const Component* from;
    Component* to;
    const TypeInfo* type;
};

SceneObject& CopyTree(Scene& into, const SceneObject& original, Transform* parent, RemapTable& remap,
                     std::vector<Pair>& pairs) {
    SceneObject& copy = into.CreateObject(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    if (!original.IsActiveSelf()) copy.Activate(false);
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    // Object and Transform are separate keys, as a field may refer to either.
    remap[&original] = &copy;
    remap[&from] = &to;
    for (const auto& component : original.components()) {
        // CreateObject already gave the copy its Transform. Destroyed components are left out.
        if (component.get() == &from || !component->IsAlive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (!type) {
            Log::Error("Cannot copy \"{}\": its {} is not a registered component", original.name,
                       ReadableTypeName(typeid(*component)));
            // A skipped component gets no entry in the remap table.
            continue;
        }
        Component& added = copy.Add(type->create());
        // Done while callbacks are held back, so a disabled component is created without being
        // enabled first.
        if (!component->enabled()) added.SetEnabled(false);
        remap[component.get()] = &added;
        pairs.push_back({component.get(), &added, type});
    }
    for (Transform* child : from.children()) {
        if (child->IsAlive()) CopyTree(into, child->sceneObject(), &to, remap, pairs);
    }
    return copy;
}

}  // namespace

SceneObject& ObjectCloner::Clone(Scene& into, const SceneObject& original, Transform* parent) {
    into.SuspendLifecycle();
    RemapTable remap;
    std::vector<Pair> pairs;
    SceneObject& copy = CopyTree(into, original, parent, remap, pairs);
    for (const Pair& p : pairs) {
        p.type->CopyFields(p.type->ownerOf(const_cast<Component&>(*p.from)), p.type->ownerOf(*p.to), remap);
    }
    into.ResumeLifecycle();
    return copy;
}

}  // namespace engine

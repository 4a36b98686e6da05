#include "platform/scene/ObjectCloner.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

#include <utility>
#include <vector>

namespace {

struct Pair {
    const Component* from;
    Component* to;
    const TypeInfo* type;
};

GameObject& CopyTree(Scene& into, const GameObject& original, Transform* parent, RemapTable& remap,
                     std::vector<Pair>& pairs) {
    GameObject& copy = into.CreateGameObject(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    if (!original.activeSelf()) copy.SetActive(false);
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    remap[&original] = &copy;
    remap[&from] = &to;
    for (const auto& component : original.components()) {
        if (component.get() == &from || !component->IsAlive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (!type) {
            Log::Error("Cannot copy \"{}\": its {} is not a registered component", original.name,
                       ReadableTypeName(typeid(*component)));
            continue;
        }
        Component& added = copy.AddComponent(type->create());
        if (!component->enabled()) added.SetEnabled(false);
        remap[component.get()] = &added;
        pairs.push_back({component.get(), &added, type});
    }
    for (Transform* child : from.children()) {
        if (child->IsAlive()) CopyTree(into, child->gameObject(), &to, remap, pairs);
    }
    return copy;
}

}  // namespace

GameObject& ObjectCloner::Clone(Scene& into, const GameObject& original, Transform* parent) {
    into.SuspendLifecycle();
    RemapTable remap;
    std::vector<Pair> pairs;
    GameObject& copy = CopyTree(into, original, parent, remap, pairs);
    for (const Pair& p : pairs) {
        p.type->CopyFields(p.type->ownerOf(const_cast<Component&>(*p.from)), p.type->ownerOf(*p.to), remap);
    }
    into.ResumeLifecycle();
    return copy;
}

/*
 * Reads an item reference from JSON, accepting null or a string, and checks that the named asset
 * exists.
 */
#include "core/ItemRefCodec.h"

#include "platform/assets/Assets.h"

namespace engine {

void FieldCodec<splashrun::ItemRef>::Load(splashrun::ItemRef& v, const nlohmann::json& j, LoadContext& ctx,
                                          const std::string& path) {
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.Error(path, "expected the name of an Item asset (its file name) or null");
    v.name = j.get<std::string>();
    // An unknown name is reported but stays in the field; an empty one passes as no item.
    if (!v.name.empty() && !Assets::Find(splashrun::Item::ASSET_TYPE, v.name))
        ctx.Error(path, "no Item named \"" + v.name + "\" (expected items/" + v.name + ".json)");
}

}  // namespace engine

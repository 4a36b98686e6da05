#pragma once
// A field or handler argument naming an item asset by its file name
// ("RedCap"); null or "" is an empty catalogue entry.
#include "economy/ItemLibrary.h"
#include "platform/reflect/FieldCodec.h"

#include <string>

namespace splashrun {
using namespace engine;

struct ItemRef {
    std::string name;

    const Item* Get() const { return name.empty() ? nullptr : ItemLibrary::Find(name); }
    int ID() const { return name.empty() ? 0 : ItemLibrary::IdOf(name); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

}  // namespace splashrun

template <>
struct engine::FieldCodec<splashrun::ItemRef> {
    static void Load(splashrun::ItemRef& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const splashrun::ItemRef& v) { return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name); }
    static void Copy(const splashrun::ItemRef& from, splashrun::ItemRef& to, const RemapTable&) { to = from; }
};

#pragma once
// A field or handler argument naming an item asset by its file name
// ("RedCap"); null or "" is an empty catalogue entry. It is authored through
// ItemRefCodec.h, which the files that load such fields include.
#include "core/ItemLibrary.h"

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

#pragma once
// Every item asset of the run, loaded on first use, and the items' IDs.
//
// An item's ID is FNV-1a (32 bits) of its asset path below assets/, such as
// "items/RedCap.json": equal for every reference to the same item, the same
// on every launch and machine, and kept by ownership across launches. 0 is
// never an item's ID (it reads as "no item"); `--check-assets` names any two
// items whose IDs collide, and an item whose ID would be 0.
#include "core/Item.h"

#include <string>
#include <string_view>

namespace splashrun {
using namespace engine;

class ItemLibrary {
public:
    // The item asset NAME (its file name without .json); none, with one error
    // line per name and run, when there is no such item.
    static const Item* Find(const std::string& name);
    // The named item's ID; 0 when there is no such item.
    static int IdOf(const std::string& name);
    static int IdOfPath(std::string_view relativePath);
};

}  // namespace splashrun

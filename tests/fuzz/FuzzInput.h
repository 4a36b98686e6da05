#pragma once
// What every loader fuzz target shares: the bytes read as a JSON document with
// the game's own limits, and the shipped assets as the folder that prefab
// names are looked up in.
#include "platform/assets/Assets.h"
#include "platform/assets/JsonFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<nlohmann::json> FuzzDocument(const uint8_t* data, size_t size) {
    static const bool rooted = [] {
        engine::Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        return true;
    }();
    (void)rooted;
    std::string error;
    return engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
}

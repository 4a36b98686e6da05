#pragma once
// Reads a JSON data file for every loader (assets, input scripts, meshes) with
// the same limits, so no file can crash the game: only a regular file of at
// most MAX_BYTES is read, nesting deeper than MAX_DEPTH is refused, and a number
// beyond a double's range is an error rather than an exception.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonFile {
public:
    static constexpr size_t MAX_BYTES = 64u << 20;
    static constexpr int MAX_DEPTH = 100;   // objects and arrays inside each other

    // The parsed document, or none with `error` saying what was wrong
    // ("cannot read: Is a directory", "not valid JSON at line 3, column 5: ...").
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string& error);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

    // A number that fits a float (|v| up to 3.4e38); false for any other value.
    static bool ToFloat(const nlohmann::json& j, float& out);

    // The library's message without its "[json.exception.type_error.302] " prefix.
    static std::string Reason(const nlohmann::json::exception& e);
};

}  // namespace engine

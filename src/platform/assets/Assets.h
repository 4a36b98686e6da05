#pragma once
// The game's data files: every *.json under the assets folder, each with a
// "type" ("Scene", "Prefab", "GameConfig", ...) and named after its file.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetFile {
    std::filesystem::path path;
    std::string name;      // file name without extension
    std::string type;      // its "type"
    nlohmann::json data;
    std::string relative;  // path below the assets folder, for messages
};

class Assets {
public:
    static constexpr size_t MAX_FILES = 20000;       // more means a wrong folder was given
    static constexpr int MAX_FOLDER_DEPTH = 16;      // folders below the assets folder

    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The shipped assets folder: --assets, else beside the binary, else the source tree.
    static std::filesystem::path DefaultRoot();

    // Every asset of a type, in path order ("load every asset of a type").
    static std::vector<const AssetFile*> OfType(const std::string& type);
    static const AssetFile* Find(const std::string& type, const std::string& name);
    // Files that could not be read or parsed, or carry no "type", as
    // "file: message" lines.
    static const std::vector<std::string>& UnreadableFiles();
    static const std::vector<AssetFile>& All();

private:
    static void ScanIfNeeded();
};

}  // namespace engine

#include "platform/assets/Assets.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {
std::filesystem::path root;
bool scanned = false;
std::vector<AssetFile> files;
std::vector<std::string> unreadable;
}  // namespace

void Assets::SetRoot(const std::filesystem::path& newRoot) {
    root = newRoot;
    scanned = false;
    files.clear();
    unreadable.clear();
}

const std::filesystem::path& Assets::Root() {
    if (root.empty()) root = DefaultRoot();
    return root;
}

std::filesystem::path Assets::DefaultRoot() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "config", ec)) return dir / "assets";
        }
    }
    return std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets";
}

void Assets::ScanIfNeeded() {
    if (scanned) return;
    scanned = true;
    std::error_code ec;
    const auto& base = Root();
    if (!std::filesystem::is_directory(base, ec)) {
        unreadable.push_back(base.string() + ": the assets folder does not exist");
        return;
    }
    std::vector<std::filesystem::path> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string relative = std::filesystem::relative(path, base).string();
        std::ifstream in(path);
        if (!in) {
            unreadable.push_back(relative + ": cannot be read");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
        if (data.is_discarded()) {
            // Parse again with exceptions for the position of the fault.
            try {
                (void)nlohmann::json::parse(text.str());
            } catch (const nlohmann::json::parse_error& e) {
                unreadable.push_back(relative + ": $: not valid JSON (" + e.what() + ")");
                continue;
            }
        }
        if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
            unreadable.push_back(relative + ": $.type: expected a text naming the asset type");
            continue;
        }
        files.push_back({path, path.stem().string(), data["type"].get<std::string>(), std::move(data), relative});
    }
}

std::vector<const AssetFile*> Assets::OfType(const std::string& type) {
    ScanIfNeeded();
    std::vector<const AssetFile*> found;
    for (const AssetFile& f : files) {
        if (f.type == type) found.push_back(&f);
    }
    return found;
}

const AssetFile* Assets::Find(const std::string& type, const std::string& name) {
    ScanIfNeeded();
    for (const AssetFile& f : files) {
        if (f.type == type && f.name == name) return &f;
    }
    return nullptr;
}

const std::vector<std::string>& Assets::UnreadableFiles() {
    ScanIfNeeded();
    return unreadable;
}

const std::vector<AssetFile>& Assets::All() {
    ScanIfNeeded();
    return files;
}

}  // namespace engine

/*
 * Finds the JSON data files below one root folder, reads them once and answers lookups by type and
 * name from memory. The root, the scan flag, the loaded files and the error lines are state shared
 * by the static methods. The lookups run the scan first, so the first of them pays for the whole
 * walk and later ones search a list. Changing the root empties both lists, and the next lookup
 * scans again.
 */
#include "platform/assets/Assets.h"

#include "platform/assets/JsonFile.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <unistd.h>

namespace engine {

namespace {
std::filesystem::path root;
bool scanned = false;
std::vector<AssetFile> files;
std::vector<std::string> unreadable;
}  // namespace

void Assets::SetRoot(const std::filesystem::path& newRoot) {
    // Clearing files ends the life of the AssetFile objects, so pointers returned by OfType or
    // Find must not be kept across this call.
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
        // Climbs from the binary's folder: for /opt/game/build/run it tries
        // /opt/game/build/assets/config, then /opt/game/assets/config, and stops before the
        // filesystem root. Asking for the config folder inside keeps an unrelated folder named
        // assets from matching.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "config", ec)) return dir / "assets";
        }
    }
    return std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets";
}

void Assets::ScanIfNeeded() {
    if (scanned) return;
    // Set before the work, so a missing or refused folder is reported once and not walked again
    // until SetRoot.
    scanned = true;
    std::error_code ec;
    const auto& base = Root();
    if (!std::filesystem::is_directory(base, ec)) {
        unreadable.push_back(base.string() + ": $: the assets folder does not exist");
        return;
    }
    // A folder given by mistake (--assets /) is refused before it is walked.
    if (!std::filesystem::is_directory(base / "config", ec) && !std::filesystem::is_directory(base / "scenes", ec)) {
        unreadable.push_back(base.string() +
                             ": $: not an assets folder (it has neither a config nor a scenes folder); pass "
                             "--assets with the game's assets folder");
        return;
    }
    std::vector<std::filesystem::path> paths;
    auto it = std::filesystem::recursive_directory_iterator(base, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Entries directly in the root have depth 0, so depth 15 is the last one looked at.
        if (it.depth() >= MAX_FOLDER_DEPTH) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".json") continue;
        std::error_code entryError;
        // A link that loops or points nowhere is named, not followed for ever.
        const bool regular = it->is_regular_file(entryError);
        const std::string relative = std::filesystem::relative(it->path(), base, entryError).string();
        if (entryError) unreadable.push_back(it->path().string() + ": $: cannot be read: " + entryError.message());
        else if (regular) paths.push_back(it->path());
        else if (!it->is_directory(entryError)) unreadable.push_back(relative + ": $: is not a regular file");
        if (paths.size() > MAX_FILES) {
            unreadable.push_back(base.string() + fmt::format(": $: more than {} asset files; is this the assets folder?",
                                                             MAX_FILES));
            return;
        }
    }
    if (ec) unreadable.push_back(base.string() + ": $: cannot list the assets folder: " + ec.message());
    // Folder iteration has no defined order. Sorting makes the result repeatable and decides which
    // of two files with the same type and name Find returns: the first by path.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        const std::string relative = std::filesystem::relative(path, base, ec).string();
        std::string error;
        std::optional<nlohmann::json> data = JsonFile::Read(path, error);
        if (!data) {
            unreadable.push_back(relative + ": $: " + error);
            continue;
        }
        // The contains test has to come before the lookup, since operator[] would add a missing
        // key to the document.
        if (!data->is_object() || !data->contains("type") || !(*data)["type"].is_string()) {
            unreadable.push_back(relative + ": $.type: expected a text naming the asset type");
            continue;
        }
        std::string type = (*data)["type"].get<std::string>();
        // The list stops growing when this loop ends, which keeps the pointers handed out by the
        // lookups valid.
        files.push_back({path, path.stem().string(), std::move(type), std::move(*data), relative});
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

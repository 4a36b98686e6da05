// What --check-assets says about drop pools and the fixed drop order.
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The parent folders come first because ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is on disk before the checker reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class DropPoolChecksTest : public ::testing::Test {
protected:
    // The asset root is shared by the whole process. Restoring it in the destructor also covers a
    // test that stops early on a failed ASSERT, so later tests do not read from the temporary
    // folder.
    ~DropPoolChecksTest() override { Assets::SetRoot(Assets::DefaultRoot()); }
};

}  // namespace

TEST_F(DropPoolChecksTest, RefusesPoolsAndOrdersThatCannotHandOutTheirItems) {
    TempDirectory temp;
    const auto root = temp.Path();
    // All four items exist as files, so a message about D is about its place in the catalogue or
    // on the wheel and not about a missing item.
    for (const char* item : {"A", "B", "C", "D"})
        Write(root / "items" / (std::string(item) + ".json"), R"({"type": "Item", "name": "x", "look": {"kind": "hat"}})");
    Write(root / "config" / "GameConfig.json",
          R"({"type": "GameConfig", "RailsDropSettings": {"railsDropObjects": [], "railsDropIndex": 0}})");
    // Two faults in one order: index 2 is one past the last of two entries, and D is in neither
    // the catalogue nor the wheel, which yields two messages for the same entry.
    Write(root / "config" / "variants" / "V.json",
          R"({"type": "GameConfigVar", "RailsDropSettingsVarient": {"railsDropObjects": ["A", "D"], "railsDropIndex": 2}})");
    // This storage is the catalogue the other files are checked against: A, B and C, without D.
    Write(root / "scenes" / "S.json",
          R"({"type": "Scene", "objects": [{"name": "E", "components": [{"type": "ItemStorage", "allItems": ["A", "B", "C"]}]}]})");
    // The pool sits beside a wheel and is compared with it position by position. C is entry 1 of
    // the pool but segment 2 of the wheel, two items face three segments, and the weights add up
    // to 50 + 40 = 90.
    Write(root / "prefabs" / "Wheel.json", R"({"type": "Prefab", "objects": [{"name": "W", "components": [
        {"type": "FortuneWheel", "objectsOneByOne": ["A", "B", "C"]},
        {"type": "RandomItem", "items": ["A", "C"], "eachItemProcentDrop": [50, 40]}]}]})");
    // The second pool sits on a child object, so its messages also show that the check descends
    // into children and reports the nested path.
    Write(root / "prefabs" / "Chest.json", R"({"type": "Prefab", "objects": [{"name": "C", "components": [
        {"type": "RandomItem", "items": []}], "children": [{"name": "Other", "components": [
        {"type": "RandomItem", "items": ["B", "D"], "eachItemProcentDrop": [60]}]}]}]})");
    Assets::SetRoot(root);
    const std::string all = Joined(AssetChecker::CheckAll());
    for (const char* expected : {
             "config/GameConfig.json: $.RailsDropSettings.railsDropObjects: an empty fixed drop order",
             "config/variants/V.json: $.RailsDropSettingsVarient.railsDropIndex: position 2 is outside the order's 0..1",
             "config/variants/V.json: $.RailsDropSettingsVarient.railsDropObjects[1]: \"D\" is not in the catalogue",
             "config/variants/V.json: $.RailsDropSettingsVarient.railsDropObjects[1]: \"D\" is not on the wheel",
             "prefabs/Wheel.json: $.objects[0].components[1].eachItemProcentDrop: the weights of the 2 items total 90",
             "prefabs/Wheel.json: $.objects[0].components[1].items[1]: \"C\" is segment 2 of the wheel, not 1",
             "prefabs/Wheel.json: $.objects[0].components[1].items: 2 items for a wheel of 3 segments",
             "prefabs/Chest.json: $.objects[0].components[0].items: an empty drop pool",
             "prefabs/Chest.json: $.objects[0].children[0].components[0].eachItemProcentDrop: 1 weights for 2 items",
             "prefabs/Chest.json: $.objects[0].children[0].components[0].items[1]: \"D\" is not in the catalogue",
         }) {
        // Searches for a substring of the joined output, so further messages about this minimal
        // asset tree do not matter. On failure the whole output is printed.
        EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\n" << all;
    }
    // A is entry 0 of the pool and segment 0 of the wheel, and it is in the catalogue, so a
    // message naming it here would be a false alarm.
    EXPECT_EQ(all.find("items[0]: \"A\""), std::string::npos) << "a well placed item is fine\n" << all;
    EXPECT_EQ(all.find("railsDropObjects[0]"), std::string::npos) << all;
}

TEST_F(DropPoolChecksTest, TheShippedPoolsAndOrdersPass) {
    Assets::SetRoot(Assets::DefaultRoot());
    // Only lines containing one of these three words fail the test. Asset problems worded
    // otherwise are left to other checks.
    for (const std::string& line : AssetChecker::CheckAll()) {
        EXPECT_EQ(line.find("drop"), std::string::npos) << line;
        EXPECT_EQ(line.find("wheel"), std::string::npos) << line;
        EXPECT_EQ(line.find("catalogue"), std::string::npos) << line;
    }
}

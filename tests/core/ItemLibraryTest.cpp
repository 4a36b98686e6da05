/*
 * Checks that an item's ID is a hash of its asset path and that the asset checker reports broken
 * or colliding items. Each test points Assets at a folder, either the shipped assets or a
 * temporary catalogue, and then looks through ItemRef or AssetChecker. The root is set statically,
 * so the fixture puts the default back after each test.
 */
#include "core/ItemLibrary.h"

#include "core/LocatorReset.h"
#include "core/ItemRef.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;
using namespace splashrun;

namespace {

namespace fs = std::filesystem;

const fs::path SHIPPED = fs::path(SPLASHRUN_SOURCE_DIR) / "assets";

class ItemLibraryTest : public ::testing::Test {
protected:
    ItemLibraryTest() { LocatorReset::All(); }
    ~ItemLibraryTest() override {
        Assets::SetRoot(Assets::DefaultRoot());
        LocatorReset::All();
    }
};

TEST_F(ItemLibraryTest, AnItemsIdComesFromItsPathAlone) {
    Assets::SetRoot(SHIPPED);
    const ItemRef cap{"RedCap"};
    ASSERT_TRUE(cap.Get());
    EXPECT_EQ(cap.Get()->name, "Red Cap");
    // FNV-1a of "items/RedCap.json": the same on every launch and machine.
    EXPECT_EQ(cap.ID(), ItemLibrary::IdOfPath("items/RedCap.json"));
    // IDs go into a std::set<int> below, and as an int this hash would be negative because its top
    // bit is set. The cast compares it as the unsigned value.
    EXPECT_EQ(static_cast<uint32_t>(ItemLibrary::IdOfPath("a")), 0xe40c292cu);
    EXPECT_EQ(ItemRef{"RedCap"}.ID(), cap.ID()) << "every reference to the item";
    // Zero means no item, for a name without a file as for an empty reference, so no shipped item
    // may hash to it.
    EXPECT_EQ(ItemRef{"NoSuchItem"}.ID(), 0);
    EXPECT_EQ(ItemRef{}.ID(), 0);

    std::set<int> ids;
    const auto items = Assets::OfType(Item::ASSET_TYPE);
    EXPECT_GE(items.size(), 12u) << "the shop needs a dozen items";
    for (const AssetFile* file : items) ids.insert(ItemRef{file->name}.ID());
    // The set drops duplicates, so two items sharing an ID would leave it smaller than the file
    // list.
    EXPECT_EQ(ids.size(), items.size()) << "shipped items have IDs of their own";
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(ItemLibraryTest, CheckAssetsNamesTwoItemsWhoseIdsCollide) {
    // These two paths happen to share their FNV-1a hash.
    ASSERT_EQ(ItemLibrary::IdOfPath("items/Hat744249.json"), ItemLibrary::IdOfPath("items/Hat1118234.json"));
    TempDirectory temp;
    fs::copy(fs::path(SPLASHRUN_SOURCE_DIR) / "tests" / "data" / "catalogue", temp.Path(), fs::copy_options::recursive);
    // Both colliding files are copies of one catalogue item under other names, which shows that
    // the content plays no part in the clash.
    fs::copy_file(temp / "items/Cap.json", temp / "items/Hat744249.json");
    fs::copy_file(temp / "items/Cap.json", temp / "items/Hat1118234.json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before CheckAll reads it.
    std::ofstream(temp / "items/Broken.json")
        << R"({"type": "Item", "name": "", "picture": "portrait:meshes/None.json",
              "look": {"kind": "scarf", "mesh": "meshes/None.json"}})";
    Assets::SetRoot(temp.Path());
    const std::vector<std::string> problems = AssetChecker::CheckAll();
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("items/Hat744249.json: $: item ID") && has("is also the ID of items/Hat1118234.json"))
        << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("items/Broken.json: $.name: expected the item's name"));
    EXPECT_TRUE(has("items/Broken.json: $.look.kind: expected one of: hat, glasses, backpack"));
    EXPECT_TRUE(has("items/Broken.json: $.look.mesh: no mesh file \"meshes/None.json\""));
    EXPECT_TRUE(has("items/Broken.json: $.picture: no mesh file \"meshes/None.json\" to draw the picture from"));
    const auto aboutItems = std::count_if(problems.begin(), problems.end(),
                                          [](const std::string& p) { return p.starts_with("items/"); });
    // One problem for the colliding pair, reported under one of its two files, plus four for
    // Broken.json. The rest of the catalogue must add none.
    EXPECT_EQ(aboutItems, 5) << ::testing::PrintToString(problems);
}

}  // namespace

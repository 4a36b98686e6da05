/*
 * Checks how ownership of catalogue items is stored and carried from one launch to the next.
 * Catalogue position i has two preference keys: "SlotID i" says which item the slot held and "Slot
 * i" whether it is owned. Launch starts the game with a given catalogue and matches the stored
 * keys to it, while the store lives on between launches. The storage's itemAccess and the
 * inventory's accessToAllItems are separate copies, and several tests pin down which operations
 * update both and which leave the second one behind.
 */
#include "economy/ItemStorage.h"

#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/CatalogueFixture.h"

#include <functional>
#include <map>

using namespace engine;
using namespace splashrun;

namespace {

using ItemStorageTest = CatalogueFixture;

TEST_F(ItemStorageTest, StartUpMatchesTheStoredSlotsToTheCatalogue) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // the last launch's catalogue; empty: a first launch
        // Items granted before the tested launch when there was an earlier one, otherwise right
        // after it.
        std::vector<std::string> granted;
        std::function<void()> between;    // store edits between the launches
        std::vector<std::string> after;
        // Stored values as loaded, kept as numbers because only 1 counts as owned: a 2 stays 2
        // here while the matching flag below is false.
        std::vector<int> access;
        std::vector<bool> owned;
        std::map<std::string, std::string> idKeys;  // "SlotID i" -> item holding it
        std::map<std::string, int> accessKeys;      // "Slot i" -> value
    };
    // Ownership follows the item, not the position. With Cap owned in {Cap, Hat}, the store holds
    // 1 for slot 0; after a launch with {Hat, Cap} the 1 has moved to slot 1 and slot 0 is 0. When
    // Hat gives way to other items, its grant is not passed on to whatever takes its slot. Slots
    // past the end of a shorter catalogue keep their keys, and an item found there can still bring
    // its ownership to a new position.
    const Case cases[] = {
        {"first launch: every ID key holds the item, every access key 0", {}, {}, nullptr, {"Cap", "Hat"},
         {0, 0}, {false, false}, {{"SlotID 0", "Cap"}, {"SlotID 1", "Hat"}}, {{"Slot 0", 0}, {"Slot 1", 0}}},
        {"one item at two positions keeps both grants", {}, {"Cap"}, nullptr, {"Cap", "Hat", "Cap"},
         {1, 0, 1}, {true, false, true}, {{"SlotID 2", "Cap"}}, {{"Slot 0", 1}, {"Slot 2", 1}}},
        {"an access value of 2 loads as 2 and is not owned", {"Cap", "Hat"}, {"Hat"},
         [] { Preferences::SetInt("Slot 0", 2); }, {"Cap", "Hat"}, {2, 1}, {false, true}, {}, {{"Slot 0", 2}}},
        {"a grown catalogue: the new slot starts not owned", {"Cap", "Hat"}, {"Hat"}, nullptr, {"Cap", "Hat", "Wings"},
         {0, 1, 0}, {false, true, false}, {{"SlotID 2", "Wings"}}, {{"Slot 2", 0}}},
        {"a shrunk catalogue leaves the removed slot's keys", {"Cap", "Hat", "Wings"}, {"Wings"}, nullptr,
         {"Cap", "Hat"}, {0, 0}, {false, false}, {{"SlotID 2", "Wings"}}, {{"Slot 2", 1}}},
        {"swapped items take their ownership along", {"Cap", "Hat"}, {"Cap"}, nullptr, {"Hat", "Cap"}, {0, 1},
         {false, true}, {{"SlotID 0", "Hat"}, {"SlotID 1", "Cap"}}, {{"Slot 0", 0}, {"Slot 1", 1}}},
        {"a moved item keeps ownership, a slot whose item changed loses it", {"Cap", "Hat", "Wings"},
         {"Cap", "Hat"}, nullptr, {"Goggles", "Cap", "Wings"}, {0, 1, 0}, {false, true, false},
         {{"SlotID 0", "Goggles"}, {"SlotID 1", "Cap"}}, {{"Slot 0", 0}, {"Slot 1", 1}}},
        {"an item moved out of the removed tail keeps ownership", {"Cap", "Hat", "Wings"}, {"Wings"}, nullptr,
         {"Wings"}, {1}, {true}, {{"SlotID 0", "Wings"}, {"SlotID 2", "Wings"}}, {{"Slot 0", 1}, {"Slot 2", 1}}},
        {"an empty entry is a slot without an item", {}, {}, nullptr, {"Cap", ""}, {0, 0}, {false, false},
         {{"SlotID 1", ""}}, {{"Slot 1", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, so no keys leak in from the case before.
        // Preferences has to be pointed at the new store before the first launch reads it.
        store = PreferenceStore::OpenInMemory();
        Preferences::Use(store.get());
        if (!c.before.empty()) {
            Launch(c.before);
            for (const std::string& item : c.granted) ASSERT_TRUE(Inventory().SearchForItem(Id(item)));
        }
        // Runs after the earlier launch and its grants, so the edit is the last word the tested
        // launch finds in the store.
        if (c.between) c.between();
        ItemStorage& storage = Launch(c.after);
        // Without an earlier launch there was no catalogue to grant from, so the grants go to the
        // tested launch itself.
        if (c.before.empty()) {
            for (const std::string& item : c.granted) ASSERT_TRUE(Inventory().SearchForItem(Id(item)));
        }
        EXPECT_EQ(storage.itemAccess, c.access);
        EXPECT_EQ(Inventory().accessToAllItems, c.owned);
        for (const auto& [key, item] : c.idKeys) {
            EXPECT_TRUE(Preferences::HasKey(key)) << key;
            // A slot without an item stores ID 0. The separate HasKey check keeps a missing key
            // from passing as a stored 0.
            EXPECT_EQ(Preferences::GetInt(key), item.empty() ? 0 : Id(item)) << key;
        }
        for (const auto& [key, value] : c.accessKeys) {
            EXPECT_TRUE(Preferences::HasKey(key)) << key;
            EXPECT_EQ(Preferences::GetInt(key), value) << key;
        }
        // What start-up found is what the next start-up finds: nothing moves twice.
        EXPECT_EQ(Launch(c.after).itemAccess, c.access);
    }
}

TEST_F(ItemStorageTest, TheSameItemAtTwoSlots) {
    ItemStorage& storage = Launch({"Cap", "Hat", "Cap"});
    storage.GetAccessToItem(ItemRef{"Cap"});
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{1, 0, 0})) << "by object: the first slot only";
    // Granting through the storage changes only the storage's own values. The inventory's flags
    // stay as they were until the inventory itself grants the item.
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{false, false, false})) << "the view waits";
    EXPECT_FALSE(Inventory().CheckAccessItemInf(Id("Cap"))) << "the later slot's flag";
    // Granting by ID reaches both slots that hold the item and refreshes the flags, so storage and
    // inventory agree again.
    EXPECT_TRUE(Inventory().SearchForItem(Id("Cap")));
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Inventory().CheckAccessItemInf(Id("Cap")));
}

TEST_F(ItemStorageTest, SingleSlotOperationsRefuseWhatIsNoSlot) {
    ItemStorage& storage = Launch({"Cap", "", "Hat"});
    // -1, 3 and 100 lie outside the three slots, and 1 is the entry without an item. Granting and
    // denying are both tried, since either could write a key for a slot that does not exist.
    for (const int index : {-1, 1, 3, 100}) {
        storage.GetAccessToItem(index);
        storage.DeniedAccessToItem(index);
    }
    storage.GetAccessToItem(ItemRef{"Wings"});
    storage.GetAccessToItem(ItemRef{""});
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Preferences::HasKey("Slot -1"));
    EXPECT_FALSE(Preferences::HasKey("Slot 3"));
    // Start-up creates a key for this slot even though it has no item, so its value is checked
    // here, not its absence.
    EXPECT_EQ(Preferences::GetInt("Slot 1"), 0);

    storage.GetAccessToItem(2);
    EXPECT_EQ(Preferences::GetInt("Slot 2"), 1);
    // Granted by index and denied by item: both forms must end up at the same key.
    storage.DeniedAccessToItem(ItemRef{"Hat"});
    EXPECT_EQ(Preferences::GetInt("Slot 2"), 0);
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{0, 0, 0}));
}

TEST_F(ItemStorageTest, GrantingByIdSaysWhetherItGranted) {
    Launch({"Cap", "Hat"});
    EXPECT_FALSE(Inventory().SearchForItem(Id("Wings"))) << "not in the catalogue";
    // 0 is the ID stored for a slot without an item, so it must never count as something to grant.
    EXPECT_FALSE(Inventory().SearchForItem(0)) << "0 is no item";
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{false, false}));
    EXPECT_TRUE(Inventory().SearchForItem(Id("Hat")));
    // The result says that the item was found and is owned now, not that anything changed.
    EXPECT_TRUE(Inventory().SearchForItem(Id("Hat"))) << "granting what is owned rewrites the same";
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{false, true}));
    EXPECT_EQ(Preferences::GetInt("Slot 1"), 1);
}

TEST_F(ItemStorageTest, AllSlotOperationsAndTheClear) {
    ItemStorage& storage = Launch({"Cap", "Hat", "Wings"});
    storage.GetAccessToAllItems();
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{1, 1, 1}));
    // The operations on all slots bring the inventory's flags along at once, unlike the
    // single-slot ones on the storage.
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{true, true, true}));
    storage.DeniedAccessToAllItems();
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{false, false, false}));

    // A shrunk catalogue's leftovers are not the clear's business.
    Inventory().SearchForItem(Id("Wings"));
    // Wings was granted while the catalogue had three entries, so slot 2 is stored as 1 and now
    // lies past the end of the shorter catalogue.
    ItemStorage& shrunk = Launch({"Cap", "Hat"});
    Inventory().SearchForItem(Id("Cap"));
    // Removes the keys of the current catalogue's slots only, here 0 and 1, and sets the loaded
    // values to 0. Nothing refreshes the inventory, so Cap still shows as owned there until the
    // next launch.
    shrunk.ClearAllSafeSlots();
    for (const char* key : {"Slot 0", "Slot 1", "SlotID 0", "SlotID 1"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_EQ(Preferences::GetInt("Slot 2"), 1);
    EXPECT_EQ(Preferences::GetInt("SlotID 2"), Id("Wings"));
    EXPECT_EQ(shrunk.itemAccess, (std::vector<int>{0, 0}));
    EXPECT_EQ(Inventory().accessToAllItems, (std::vector<bool>{true, false})) << "the view keeps its flags";
    // The second launch finds no trace of Cap's grant, which shows that the clear reached the
    // store and not only the loaded values.
    EXPECT_EQ(Launch({"Cap", "Hat"}).itemAccess, (std::vector<int>{0, 0}));
    EXPECT_EQ(Preferences::GetInt("SlotID 0"), Id("Cap")) << "the next start-up recreates the keys";
}

TEST_F(ItemStorageTest, TheRightMouseButtonDeniesEverythingOnlyWithDeveloperKeys) {
    // The store is kept between the two rounds. Hat is still owned after the first, and granting
    // it again changes nothing, so both rounds press the button from the same state.
    for (const bool devKeys : {false, true}) {
        SCOPED_TRACE(devKeys ? "--dev-keys" : "a player's game");
        ItemStorage& storage = Launch({"Cap", "Hat"});
        Inventory().SearchForItem(Id("Hat"));
        DeveloperMode::EnableKeys(devKeys);
        // Button 1 is the right mouse button. The event is queued here and takes effect in the
        // frame that follows.
        Input::state().Push(InputEvent::Down(1, {10, 10}));
        RunFrames(*scene, 1);
        // The switch is global, so it goes off right after the frame, before any check, and cannot
        // leak into other tests.
        DeveloperMode::EnableKeys(false);
        EXPECT_EQ(storage.itemAccess[1], devKeys ? 0 : 1);
        EXPECT_EQ(Inventory().accessToAllItems[1], !devKeys);
        EXPECT_EQ(Preferences::GetInt("Slot 1"), devKeys ? 0 : 1);
    }
}

}  // namespace

namespace {

TEST_F(ItemStorageTest, BindingsReachTheIndexAndTheItemFormOfEachHandler) {
    ItemStorage& storage = Launch({"Cap", "Hat", "Wings"});
    SceneObject& holder = storage.sceneObject();
    // Calls a handler by name, the way a binding does. Each name has two forms, and the type of
    // the argument picks one: a number is a slot index, a string an item name.
    auto call = [&](const char* handler, HandlerValue argument) {
        return HandlerBinding{Ref<SceneObject>(&holder), "ItemStorage", handler, std::move(argument), {}}.Invoke();
    };
    EXPECT_TRUE(call("GetAccessToItem", std::string("Hat")));
    EXPECT_TRUE(call("GetAccessToItem", 2LL));
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(call("DeniedAccessToItem", 1LL));
    EXPECT_TRUE(call("DeniedAccessToItem", std::string("Wings")));
    EXPECT_EQ(storage.itemAccess, (std::vector<int>{0, 0, 0}));

    const TypeInfo* type = TypeRegistry::Find("ItemStorage");
    ASSERT_TRUE(type);
    const HandlerInfo* byItem = nullptr;
    // Two handlers share this name, so the argument kind is needed to tell the item form from the
    // index form.
    for (const HandlerInfo& h : type->handlers)
        if (h.name == "GetAccessToItem" && h.argument == HandlerArg::Value) byItem = &h;
    ASSERT_TRUE(byItem);
    // The check returns a description of the problem, or nothing when the argument is fine, so
    // false means accepted.
    EXPECT_FALSE(CheckHandlerArgument(*byItem, std::string("Hat")));
    const auto problem = CheckHandlerArgument(*byItem, std::string("NoSuchItem"));
    ASSERT_TRUE(problem) << "an item that is not there is an authoring error";
    EXPECT_NE(problem->find("no Item named \"NoSuchItem\""), std::string::npos) << *problem;
}

}  // namespace

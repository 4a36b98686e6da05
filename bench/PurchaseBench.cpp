// What one shop purchase costs the main thread on a real preference file:
// the buy button's four handlers (GetPay, GetItem, DeactivateButton,
// RenewMoneyCount) with the debit and the grant in one durable batch, the
// log lines and both analytics events. For scale, the same debit and grant
// as two durable sets of their own.
#include "analytics/AnalyticsManager.h"
#include "core/StorageManager.h"
#include "economy/ItemStorage.h"
#include "economy/PlayerInventory.h"
#include "economy/ShopFunc.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/loop/MainLoop.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdlib.h>
#include <thread>

using namespace engine;
using namespace splashrun;

namespace fs = std::filesystem;

namespace {

constexpr int PRICE = 100;

// The shipped catalogue and a shop selling its first item, over a store in a fresh temp directory.
class ShopRig {
public:
    ShopRig() {
        std::string pattern = (fs::temp_directory_path() / "splashrun-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        Log::SetLevel("off");
        Assets::SetRoot(fs::path(SPLASHRUN_SOURCE_DIR) / "assets");
        DataDirectory::SetCurrent(_dir);
        store = PreferenceStore::Open(_dir / PreferenceStore::FILE_NAME);
        Preferences::Use(store.get());
        SceneObject& economy = scene.CreateObject("Economy");
        scene.SuspendLifecycle();
        storage = &economy.Add<ItemStorage>();
        economy.Add<PlayerInventory>();
        storage->allItems = {ItemRef{"RedCap"}, ItemRef{"TopHat"}, ItemRef{"Crown"}};
        scene.ResumeLifecycle();
        scene.CreateObject("Analytics").Add<AnalyticsManager>();
        // The event service opens its journal on a worker; its completion comes through the frames.
        MainLoop loop(scene);
        for (int i = 0; i < 200 && !Singleton<AnalyticsManager>::Instance()->initializedProperly(); ++i) {
            loop.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        SceneObject& screen = scene.CreateObject("Shop");
        shop = &screen.Add<ShopFunc>();
        shop->moneyCount = &scene.CreateObject("Wallet", &screen.transform()).Add<Text>();
        SceneObject& buttonObject = scene.CreateObject("Buy", &screen.transform());
        button = &buttonObject.Add<Button>();
        button->onClick = {{Ref<SceneObject>(&screen), "ShopFunc", "GetPay", static_cast<long long>(PRICE), {}},
                           {Ref<SceneObject>(&screen), "ShopFunc", "GetItem", std::string("RedCap"), {}},
                           {Ref<SceneObject>(&screen), "ShopFunc", "DeactivateButton", std::string("Shop/Buy"),
                            Ref<SceneObject>(&buttonObject)},
                           {Ref<SceneObject>(&screen), "ShopFunc", "RenewMoneyCount", {}, {}}};
        shop->allProducts = {ItemRef{"RedCap"}};
        shop->buyButtons = {Ref<Button>(button)};
    }
    ~ShopRig() {
        scene.Quit();
        Preferences::Use(nullptr);
        store.reset();
        DataDirectory::SetCurrent({});
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }
    // Not owned again, the price back in the wallet, the button on: ready to buy.
    void Restock() {
        Preferences::Batch batch;
        storage->DeniedAccessToAllItems();
        Singleton<StorageManager>::Instance()->SetCurrentMoneyIndex(PRICE);
        button->interactable = true;
    }

    Engine engine;  // the rig's run: fresh locators, and the scene below is its active one
    std::unique_ptr<PreferenceStore> store;
    Scene scene;
    ItemStorage* storage = nullptr;
    ShopFunc* shop = nullptr;
    Button* button = nullptr;

private:
    fs::path _dir;
};

void BM_Purchase(benchmark::State& state) {
    ShopRig rig;
    if (!rig.store->IsPersistent()) state.SkipWithError("no file store in the temp directory");
    for (auto _ : state) {
        state.PauseTiming();
        rig.Restock();
        state.ResumeTiming();
        rig.button->Click();
    }
    if (Singleton<StorageManager>::Instance()->CurrentMoneyIndex() != 0) state.SkipWithError("the purchase failed");
}
BENCHMARK(BM_Purchase)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

// The same debit and grant as two durable sets of their own, as they were before they became one batch.
void BM_DebitAndGrantAsTwoSets(benchmark::State& state) {
    ShopRig rig;
    if (!rig.store->IsPersistent()) state.SkipWithError("no file store in the temp directory");
    StorageManager& wallet = *Singleton<StorageManager>::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        rig.Restock();
        state.ResumeTiming();
        wallet.SetCurrentMoneyIndex(wallet.CurrentMoneyIndex() - PRICE);
        rig.storage->GetAccessToItem(0);
    }
}
BENCHMARK(BM_DebitAndGrantAsTwoSets)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

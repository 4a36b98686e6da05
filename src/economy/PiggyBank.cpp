/*
 * Adds a fixed reward to a stored coin counter and, when the counter reaches the bank's size,
 * credits the wallet and empties it. PiggyBankInit runs once, from the first frame or from an
 * earlier deposit, and copies sizes from GameConfig and the counter from StorageManager. After
 * that bankContent is the working copy, and each accepted deposit writes the outcome back through
 * StorageManager. Separately, a registered asset check reports sizes that would make deposits be
 * refused.
 */
#include "economy/PiggyBank.h"

#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/SaturatingSum.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PiggyBank);

namespace {

// A bank of size 0 would pay nothing forever; a reward of 0 never fills it.
void CheckSizes(std::vector<LoadProblem>& problems) {
    const struct {
        const char* type;
        const char* section;
    } sources[] = {{GameConfig::ASSET_TYPE, "PiggyBankSettings"}, {"GameConfigVar", "PiggyBankSettingsVarient"}};
    for (const auto& source : sources) {
        for (const AssetFile* file : Assets::OfType(source.type)) {
            // A missing section becomes an empty object and its fields read as 0, so absence is
            // reported just like a bad value.
            const nlohmann::json section = file->data.value(source.section, nlohmann::json::object());
            for (const char* field : {"piggyBankSize", "coinReward"}) {
                const nlohmann::json value = section.is_object() ? section.value(field, nlohmann::json(0)) : nlohmann::json(0);
                // Only JSON integers pass: 50 is accepted, while 50.0, "50" and 0 are reported.
                if (value.is_number_integer() && value.get<long long>() > 0) continue;
                problems.push_back({file->relative, std::string("$.") + source.section + "." + field,
                                    "expected a whole number above 0 (the piggy bank refuses every deposit otherwise)"});
            }
        }
    }
}

// Registration happens while this constant is initialised; nothing reads the constant itself.
[[maybe_unused]] const bool registeredCheck = AssetChecker::RegisterTreeCheck(CheckSizes);

}  // namespace

void PiggyBank::Reflect(Reflector<PiggyBank>& r) {
    r.Field("bankSize", &PiggyBank::bankSize);
    r.Field("rewardSize", &PiggyBank::rewardSize);
    r.Field("bankContent", &PiggyBank::bankContent);
    r.Handler("PiggyBankAddReward", &PiggyBank::PiggyBankAddReward);
}

void PiggyBank::OnFirstFrame() {
    if (!_initialised) PiggyBankInit();
}

void PiggyBank::PiggyBankInit() {
    // Set before the lookups, so initialisation is not retried when GameConfig or StorageManager
    // is absent. Values that could not be fetched stay as they were.
    _initialised = true;
    if (const GameConfig* config = GameConfig::Instance()) {
        bankSize = config->PiggyBankSettings.piggyBankSize;
        rewardSize = config->PiggyBankSettings.coinReward;
    }
    if (const StorageManager* storage = Singleton<StorageManager>::Instance()) bankContent = storage->PiggyBankIndex();
}

void PiggyBank::Update() {
    if (DeveloperMode::KeysEnabled() && Input::KeyPressed("5")) PiggyBankAddReward();
}

void PiggyBank::PiggyBankAddReward() {
    // A binding may deposit before the first frame (a continue on the very first frame).
    if (!_initialised) PiggyBankInit();
    if (bankSize <= 0 || rewardSize <= 0) {
        Log::Warning("PiggyBank - no deposit: piggyBankSize {} and coinReward {} must both be above 0 "
                     "(GameConfig.PiggyBankSettings or the variant's PiggyBankSettingsVarient)",
                     bankSize, rewardSize);
        return;
    }
    StorageManager* storage = Singleton<StorageManager>::Instance();
    // Returning before bankContent changes keeps memory from running ahead of the store.
    if (!storage) return;
    const int before = bankContent;
    // With size 100, reward 30 and content 90, the sum is 120: the bank is full, 100 goes to the
    // wallet and the content restarts at 0, so the extra 20 is not carried over. The saturating
    // sum prevents integer overflow.
    bankContent = SaturatingSum(bankContent, rewardSize);
    const bool full = bankContent >= bankSize;
    if (!full) {
        storage->SetPiggyBankIndex(bankContent);
    } else {
        {
            // Paid and emptied together: a kill in between neither pays twice nor loses the payout.
            Preferences::Batch batch;
            storage->SetCurrentMoneyIndex(SaturatingSum(storage->CurrentMoneyIndex(), bankSize));
            storage->ClearPiggyBankPrefs();
        }
        bankContent = 0;
    }
    WriteLog(std::to_string(before), std::to_string(rewardSize), std::to_string(bankContent),
             std::to_string(storage->CurrentMoneyIndex()));
    // Listeners run after the batch has closed and the content is reset, so one that calls
    // content() sees 0.
    if (full) {
        for (const auto& listener : _listeners) listener(bankSize, storage->CurrentMoneyIndex());
    }
}

void PiggyBank::WriteLog(const std::string& bankContenBefore, const std::string& addReward,
                         const std::string& bankContentNow, const std::string& playerMoney) {
    // The text is passed as an argument to "{}", so braces inside it are not parsed as format
    // fields.
    Log::Info("{}", "PiggyBank - Content_Before: " + bankContenBefore + ", Reward: " + addReward +
                        ", Content_Now: " + bankContentNow + ", Player Money: " + playerMoney);
}

}  // namespace splashrun

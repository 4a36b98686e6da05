/*
 * Runs one visit to the chest room, from the press on a chest to the payout and the reset on
 * closing. Enabling the object picks which opening wins the item; each accepted press is counted,
 * queued in _pending and paid by a routine once openTime has passed. The press handlers share
 * keysQuantity, openChestCount, textToRenew and delay, and they rely on being called in the
 * header's order, because each reads what the ones before it left. Disabling the object pays what
 * is still queued and puts chests, keys, captions and coins back for the next visit.
 */
#include "economy/ChestRoomFunc.h"

#include "analytics/AnalyticsManager.h"
#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "core/Item.h"
#include "economy/ListRotation.h"
#include "economy/PlayerInventory.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ChestRoomFunc);

namespace {
// Points into the live config, so the swap of the coin limits and the moves of the two order
// indices made through it are seen by other readers of the config. Null without a GameConfig,
// which callers have to check.
RailsChestRoomSettings* Settings() {
    GameConfig* config = GameConfig::Instance();
    return config ? &config->RailsChestRoomSettings : nullptr;
}

}  // namespace

// Handlers are reached by the names given here. Apart from RenewMoneyCount, nothing in this class
// calls them itself.
void ChestRoomFunc::Reflect(Reflector<ChestRoomFunc>& r) {
    r.Field("moneyCount", &ChestRoomFunc::moneyCount);
    r.Field("allChestsGO", &ChestRoomFunc::allChestsGO);
    r.Field("chestTopOpenPos", &ChestRoomFunc::chestTopOpenPos);
    r.Field("openTime", &ChestRoomFunc::openTime);
    r.Field("keys", &ChestRoomFunc::keys);
    r.Field("noThanksButton", &ChestRoomFunc::noThanksButton);
    r.Field("headline", &ChestRoomFunc::headline);
    r.Field("headlinePos", &ChestRoomFunc::headlinePos);
    r.Field("headlineDeffaultPos", &ChestRoomFunc::headlineDeffaultPos);
    r.Field("deffaultTopChestPos", &ChestRoomFunc::deffaultTopChestPos);
    r.Field("topChest", &ChestRoomFunc::topChest);
    r.Field("allChests", &ChestRoomFunc::allChests);
    r.Field("refillKeysButton", &ChestRoomFunc::refillKeysButton);
    r.Field("bestRewardEffects", &ChestRoomFunc::bestRewardEffects);
    r.Field("bestReward", &ChestRoomFunc::bestReward);
    r.Field("coinSprite", &ChestRoomFunc::coinSprite);
    r.Field("allAddedCoinsText", &ChestRoomFunc::allAddedCoinsText);
    r.Field("coinExample", &ChestRoomFunc::coinExample);
    r.Field("coinContainer", &ChestRoomFunc::coinContainer);
    r.Field("finalCointPoint", &ChestRoomFunc::finalCointPoint);
    r.Field("textToRenew", &ChestRoomFunc::textToRenew);
    r.Handler("ChestOpenFunc", &ChestRoomFunc::ChestOpenFunc);
    r.Handler("DisableButton", &ChestRoomFunc::DisableButton);
    r.Handler("PasteImageReward", &ChestRoomFunc::PasteImageReward);
    r.Handler("KeyRemove", &ChestRoomFunc::KeyRemove);
    r.Handler("PrepareTextToRenew", &ChestRoomFunc::PrepareTextToRenew);
    r.Handler("RefillKeys", &ChestRoomFunc::RefillKeys);
    r.Handler("RenewMoneyCount", &ChestRoomFunc::RenewMoneyCount);
}

// ---- Moments -------------------------------------------------------------

void ChestRoomFunc::OnCreate() { CoinsInit(); }

// Relies on the closing reset for keys, chests and captions; only the opening count, the aim and
// what is displayed are set up here.
void ChestRoomFunc::OnEnabled() {
    RenewMoneyCount();
    HeadlineAnimation();
    RotateRewardEffect();
    OpenChestRewaedInit();
}

void ChestRoomFunc::OnDisabled() {
    HeadlineToDeffault();
    ChestRoomToDeffault();
    DisableRewardEffect();
}

// Builds the pool of hidden coins once, so that a flight only has to activate some. With 30 coins
// and 10 to a flight, three full flights can be in the air together. Without an example or a
// container the pool stays empty.
void ChestRoomFunc::CoinsInit() {
    coins.clear();
    if (!coinExample || !coinContainer) return;
    for (int i = 0; i < POOL_SIZE; ++i) {
        SceneObject& coin = scene().Spawn(*coinExample, &coinContainer->transform());
        coin.transform().SetLocalPosition(glm::vec3(0.0f));
        coin.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        coin.Activate(false);
        coins.emplace_back(&coin);
    }
}

// Shows the stored balance. GiveCoins credits before the coins fly, so the label lags behind the
// balance until CoinsDisable calls this at the end of the flight.
void ChestRoomFunc::RenewMoneyCount() {
    const StorageManager* storage = StorageManager::Instance();
    if (moneyCount) moneyCount->text = std::to_string(storage ? storage->CurrentMoneyIndex() : 0);
}

void ChestRoomFunc::HeadlineAnimation() { _title.Play(headline.Get(), headlinePos, headlineDeffaultPos); }

void ChestRoomFunc::HeadlineToDeffault() { _title.Reset(headline.Get(), headlineDeffaultPos); }

// Each turn starts the next one when it is done, so the glow keeps spinning at 180 degrees in 6
// seconds, 30 degrees a second, until DisableRewardEffect kills the tween.
void ChestRoomFunc::RotateRewardEffect() {
    SceneObject* glow = bestRewardEffects.Get();
    if (!glow) return;
    Tweens::RotateLocal(glow->transform(), {0.0f, 0.0f, GLOW_TURN_DEGREES}, GLOW_TURN_SECONDS,
                        RotationStyle::FastBeyond360)
        .AsRelative()
        .WithEase(Ease::Linear)
        .OnDone([this] { RotateRewardEffect(); });
}

void ChestRoomFunc::DisableRewardEffect() {
    SceneObject* glow = bestRewardEffects.Get();
    if (!glow) return;
    // The tween has to go first, or it would turn the glow away from the rotation set on the next
    // line.
    Tweens::Kill(glow->transform());
    glow->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Fixes the aim for the whole visit. GiveBestReward moves orderIndex on, but openChestAim keeps
// its value until the room is enabled again. An aim of 0 means that no opening gives the item.
void ChestRoomFunc::OpenChestRewaedInit() {
    openChestCount = 0;
    openChestAim = 0;
    RailsChestRoomSettings* settings = Settings();
    if (!settings) return;
    if (settings->minCoinsReward > settings->maxCoinsReward) {
        Log::Warning("ChestRoom: minCoinsReward {} is above maxCoinsReward {}; using them the other way round",
                     settings->minCoinsReward, settings->maxCoinsReward);
        // The swap is made in the shared settings, so a later visit finds the limits in order and
        // does not warn again.
        std::swap(settings->minCoinsReward, settings->maxCoinsReward);
    }
    // With no best reward to give, no opening is the aim.
    if (!settings->orderDrop.empty() && !settings->orderDropObjects.empty())
        openChestAim = settings->orderDrop[ListRotation::Wrap(settings->orderIndex, settings->orderDrop.size())];
    if (bestReward) {
        const auto& images = settings->imagesForBestReward;
        bestReward->sprite =
            images.empty() ? std::string() : images[ListRotation::Wrap(settings->orderDropObjectsIndex, images.size())];
    }
}

// ---- A chest's press -----------------------------------------------------

void ChestRoomFunc::ChestOpenFunc(SceneObject* chestTop) {
    // This test comes before KeyRemove spends the key, so the last key still opens a chest. A
    // refused press leaves textToRenew as it was, and PrepareTextToRenew then has nothing to do.
    if (keysQuantity < 1 || delay || !chestTop) return;
    Image* lid = chestTop->FindComponent<Image>();
    const auto found = std::find_if(topChest.begin(), topChest.end(), [lid](const Ref<Image>& l) { return l.Get() == lid; });
    // A null lid would match an empty slot of topChest, so it is ruled out separately.
    if (!lid || found == topChest.end()) {
        Log::Warning("ChestRoom: \"{}\" is not the lid of one of the chests", chestTop->name);
        return;
    }
    ++openChestCount;
    textToRenew = true;
    Tweens::MoveLocal(chestTop->transform(), chestTopOpenPos, openTime).WithEase(Ease::OutElastic);
    // Ids keep rising across visits. A routine started in an earlier visit can therefore never
    // pick up an opening of the current one.
    const int id = _nextOpeningId++;
    // The number is stored with the opening because openChestCount can move on before the reward
    // is due: by another press, when openTime is longer than the block, or by the best reward
    // resetting it.
    _pending.push_back({id, openChestCount, static_cast<int>(found - topChest.begin()), Ref<Image>(lid)});
    StartRoutine(DelayBeforeRewardCheck(id));
}

void ChestRoomFunc::DisableButton(SceneObject* buttonToDisable) {
    // Has to run before KeyRemove. With one key left, KeyRemove would bring the count to 0 and the
    // opened chest would stay pressable.
    if (keysQuantity <= 0 || delay || !buttonToDisable) return;
    if (Button* control = buttonToDisable->FindComponent<Button>()) control->interactable = false;
}

// Puts the reward's picture into the chest at the press, ahead of the reward itself. It reads
// openChestCount, which ChestOpenFunc has just raised, and orderDropObjectsIndex, which
// GiveBestReward has not yet moved. The coin picture also stands in when no best reward images are
// set.
void ChestRoomFunc::PasteImageReward(SceneObject* image) {
    Image* picture = image && !delay ? image->FindComponent<Image>() : nullptr;
    if (!picture) return;
    const RailsChestRoomSettings* settings = Settings();
    if (!IsBestReward(openChestCount) || !settings || settings->imagesForBestReward.empty()) {
        picture->sprite = coinSprite;
        return;
    }
    const auto& images = settings->imagesForBestReward;
    picture->sprite = images[ListRotation::Wrap(settings->orderDropObjectsIndex, images.size())];
}

void ChestRoomFunc::KeyRemove() {
    if (delay || keysQuantity <= 0) return;
    // Hides the first key icon still showing. The count below drops even if no icon is found,
    // since keysQuantity and not the icons decides whether a chest opens.
    for (const Ref<Image>& key : keys) {
        if (!key || !key->sceneObject().IsActiveSelf()) continue;
        key->sceneObject().Activate(false);
        break;
    }
    --keysQuantity;
}

// Ends the press. It raises delay, which makes all five press handlers return early, so it has to
// be the last of them. textToRenew is set only by an accepted press and is used up here, so a
// refused press neither blocks the room nor queues a caption.
void ChestRoomFunc::PrepareTextToRenew(SceneObject* text) {
    if (!textToRenew || delay) return;
    StartRoutine(SetDelay());
    textToRenew = false;
    if (!addedCoinsLine.Add(text ? text->FindComponent<Text>() : nullptr))
        Log::Warning("ChestRoom: the caption queue is full");
}

Routine ChestRoomFunc::SetDelay() {
    delay = true;
    co_await WaitForSeconds{BLOCK_SECONDS};
    delay = false;
}

// Refills only an empty stock, so keys never add up beyond KEYS_PER_FILL. Three keys at the start
// and two refills of three make at most nine openings a visit.
void ChestRoomFunc::RefillKeys() {
    if (keysQuantity != 0) return;
    if (refillButtonPressed >= MAX_REFILLS) return;
    keysQuantity = KEYS_PER_FILL;
    for (const Ref<Image>& key : keys) {
        if (key) key->sceneObject().Activate(true);
    }
    // Compares the count before raising it: the first refill compares 0 with 1 and leaves the
    // buttons, the second compares 1 with 1 and hides both.
    if (refillButtonPressed++ == MAX_REFILLS - 1) {
        if (refillKeysButton) refillKeysButton->sceneObject().Activate(false);
        if (noThanksButton) noThanksButton->sceneObject().Activate(false);
    }
}

// ---- Rewards -------------------------------------------------------------

bool ChestRoomFunc::IsBestReward(int openingNumber) const { return openChestAim > 0 && openingNumber == openChestAim; }

// Waits out the lid's move, then pays the opening if it is still queued. Closing the room empties
// _pending and pays at once, so a routine that wakes up later finds nothing and ends.
Routine ChestRoomFunc::DelayBeforeRewardCheck(int openingId) {
    co_await WaitForSeconds{openTime};
    const auto found =
        std::find_if(_pending.begin(), _pending.end(), [openingId](const Opening& o) { return o.id == openingId; });
    if (found == _pending.end()) co_return;
    // Copied because erase invalidates the iterator. The entry leaves the queue before it is paid,
    // so closing the room from a reward listener cannot pay it a second time.
    const Opening opening = *found;
    _pending.erase(found);
    RewardCheck(opening, true);
}

void ChestRoomFunc::RewardCheck(const Opening& opening, bool show) {
    Image* lid = opening.lid.Get();
    ChestRoomReward reward{opening.chest, 0, {}};
    // Taken for the best reward too, though its caption is not shown. Each shown opening has to
    // use up its own caption, or the next coins would appear on the wrong chest.
    Text* caption = show ? addedCoinsLine.TakeOldest() : nullptr;
    if (IsBestReward(opening.number)) {
        reward.item = GiveBestReward();
        // Keeps the count below any aim for the rest of the visit. If the first opening gave the
        // item, the eight left are numbered -9 to -2, while an aim is above 0.
        openChestCount = BEST_REWARD_GIVEN;
    } else {
        // Needs the lid's place, so the coins are laid out before the chest is hidden further
        // down.
        if (show && lid) CoinEffect(lid->transform());
        reward.coins = GiveCoins();
        if (caption) {
            caption->sceneObject().Activate(true);
            caption->text = "+" + std::to_string(reward.coins);
        }
    }
    if (show && lid) {
        if (Transform* chest = lid->transform().parent()) chest->sceneObject().Activate(false);
    }
    Report(reward);
}

// Draws the amount, credits it and reports it, and returns what was credited. Without settings or
// storage nothing is drawn and the result is 0.
int ChestRoomFunc::GiveCoins() {
    const RailsChestRoomSettings* settings = Settings();
    StorageManager* storage = StorageManager::Instance();
    if (!settings || !storage) return 0;
    // Put in order again here, so the draw does not depend on the check made when the room opened.
    const int lo = std::min(settings->minCoinsReward, settings->maxCoinsReward);
    const int hi = std::max(settings->minCoinsReward, settings->maxCoinsReward);
    const int amount = Random::Range(lo, hi + 1);
    {
        // The inner scope closes the batch before analytics is called. The balance passed there is
        // read again and already includes the amount.
        Preferences::Batch batch;
        storage->SetCurrentMoneyIndex(storage->CurrentMoneyIndex() + amount);
    }
    if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
        analytics->AddResourcesGA("Coins", static_cast<float>(amount), "ChestRoom", storage->CurrentMoneyIndex());
        analytics->AddResourcesFB("Coins", static_cast<float>(amount), "ChestRoom", storage->CurrentMoneyIndex());
    }
    return amount;
}

// Grants the item whose turn it is and moves the order on. The item comes from
// orderDropObjectsIndex, the opening that wins it from orderIndex; the two lists may differ in
// length, so each index wraps by its own size.
std::string ChestRoomFunc::GiveBestReward() {
    RailsChestRoomSettings* settings = Settings();
    if (!settings || settings->orderDropObjects.empty()) return {};
    const int position = ListRotation::Wrap(settings->orderDropObjectsIndex, settings->orderDropObjects.size());
    const ItemRef& item = settings->orderDropObjects[position];
    const Item* droppedItem = item.Get();
    PlayerInventory* inventory = PlayerInventory::Instance();
    // SearchForItem is what grants: its result decides between reporting the item and the warning.
    // It is not called for an item that does not resolve.
    const bool granted = droppedItem && inventory && inventory->SearchForItem(item.ID());
    if (granted) {
        if (AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance()) {
            analytics->AddItemGA("Item", 1.0f, "ChestRoom", std::to_string(item.ID()));
            analytics->AddItemFA("Item", 1.0f, "ChestRoom", std::to_string(item.ID()));
        }
        WriteLog(*droppedItem);
    } else {
        Log::Warning("ChestRoom: the best reward \"{}\" is not in the catalogue; nothing is granted", item.name);
    }
    // Both indices move on even when nothing was granted, so an item unknown to the catalogue does
    // not hold up the order on every later visit.
    const size_t orders = settings->orderDrop.size();
    settings->orderIndex = ListRotation::Next(ListRotation::Wrap(settings->orderIndex, orders), orders);
    settings->orderDropObjectsIndex = ListRotation::Next(position, settings->orderDropObjects.size());
    return granted ? item.name : std::string();
}

void ChestRoomFunc::WriteLog(const Item& droppedItem) { Log::Info("ChestRoom, Item: {}", droppedItem.name); }

// Calls the listeners directly, after the reward is credited. A listener must not add another one
// from inside the call, because that can reallocate the list being walked.
void ChestRoomFunc::Report(const ChestRoomReward& reward) {
    for (const auto& listener : _rewardListeners) listener(reward);
}

// ---- Coin flight ---------------------------------------------------------

void ChestRoomFunc::CoinEffect(Transform& newTransform) {
    if (!coinContainer) return;
    std::vector<Ref<SceneObject>> flight;
    glm::vec2 offset(0.0f);
    for (size_t i = 0; i < coins.size() && flight.size() < FLIGHT_SIZE; ++i) {
        SceneObject* coin = coins[i].Get();
        // An active coin belongs to a flight still under way. When few coins are free the flight
        // is just shorter.
        if (!coin || coin->IsActiveSelf()) continue;
        flight.emplace_back(coin);
        // The coin is placed in the lid's space, then handed back to the container so that it does
        // not vanish with the chest, which RewardCheck hides right after this.
        coin->transform().SetParent(&newTransform, false);
        coin->transform().SetLocalPosition({offset.x - 30.0f, offset.y, 0.0f});
        coin->Activate(true);
        coin->transform().SetParent(&coinContainer->transform(), true);
        if (i < 5) offset += glm::vec2(Random::Range(0, 15), Random::Range(0, 15));
        else offset += glm::vec2(Random::Range(-15, 0), Random::Range(-15, 0));
    }
    StartRoutine(DelayCoinsMotion(std::move(flight)));
}

// Sends the coins off one by one and clears them away together. The list is taken by value because
// the routine outlives the CoinEffect call that built it, and each coin is checked again as it may
// be gone after a wait. An empty flight still reaches CoinsDisable, which refreshes the balance.
Routine ChestRoomFunc::DelayCoinsMotion(std::vector<Ref<SceneObject>> flight) {
    const glm::vec3 end = finalCointPoint ? finalCointPoint->transform().position() : glm::vec3(0.0f);
    for (size_t i = 0; i < flight.size(); ++i) {
        SceneObject* coin = flight[i].Get();
        if (!coin) continue;
        if (i + 1 < flight.size()) {
            Tweens::Move(coin->transform(), end, Random::Range(0.1f, 1.0f));
            co_await WaitForSeconds{Random::Range(0.05f, 0.1f)};
        } else {
            Tweens::Move(coin->transform(), end, 1.0f);
        }
    }
    // Long enough for every coin: the last takes 1 second and the earlier ones at most that, with
    // a head start. Ten coins are done after at most 9 x 0.1 + 1.0 = 1.9 seconds.
    co_await WaitForSeconds{1.0f};
    CoinsDisable(flight);
}

void ChestRoomFunc::CoinsDisable(const std::vector<Ref<SceneObject>>& flight) {
    for (const Ref<SceneObject>& coin : flight) {
        if (coin) coin->Activate(false);
    }
    RenewMoneyCount();
}

// ---- Closing -------------------------------------------------------------

void ChestRoomFunc::ChestRoomToDeffault() {
    // What the spent keys earned is given now, without the show (not while
    // the game is going away: the services are gone by then).
    std::vector<Opening> pending;
    // Emptied before paying, so that no waiting routine can find these openings and pay them
    // again.
    pending.swap(_pending);
    if (!scene().isShuttingDown()) {
        for (const Opening& opening : pending) RewardCheck(opening, false);
    }
    // Cleared here so that a room closed within the block of a press does not open blocked.
    delay = false;
    textToRenew = false;
    addedCoinsLine.Clear();
    for (const Ref<SceneObject>& coin : coins) {
        if (!coin) continue;
        // Stops a coin in mid-flight, so it is free and still when the next visit takes it from
        // the pool.
        Tweens::Kill(coin->transform());
        coin->Activate(false);
    }
    for (const Ref<Image>& key : keys) {
        if (key) key->sceneObject().Activate(true);
    }
    for (const Ref<Image>& lid : topChest) {
        if (!lid) continue;
        // A lid still swinging would otherwise be moved off its closed position again by its
        // tween.
        Tweens::Kill(lid->transform());
        lid->transform().SetLocalPosition(deffaultTopChestPos);
    }
    for (const Ref<Button>& chest : allChests) {
        if (chest) chest->interactable = true;
    }
    for (const Ref<SceneObject>& chest : allChestsGO) {
        if (chest) chest->Activate(true);
    }
    for (const Ref<Text>& caption : allAddedCoinsText) {
        if (caption) caption->sceneObject().Activate(false);
    }
    if (refillKeysButton) refillKeysButton->sceneObject().Activate(true);
    if (noThanksButton) noThanksButton->sceneObject().Activate(true);
    // Full keys and no refills used match the icons and buttons shown again above.
    keysQuantity = KEYS_PER_FILL;
    refillButtonPressed = 0;
}

}  // namespace splashrun

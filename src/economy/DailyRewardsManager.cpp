/*
 * Runs the daily screen from opening to close. Update refreshes the countdown and, once it reads
 * zero, has the current day's control unlocked. A press goes through ClaimableDay and then Claim,
 * which stores the reward before anything is played; analytics, listeners and animation follow.
 * Coin claims end in the pool, whose two callbacks move the shown number, while item and room
 * chests each advance a rotating index. Closing stops the flights and lid tweens and resets the
 * look, but a room already claimed is still entered.
 */
#include "economy/DailyRewardsManager.h"

#include "analytics/AnalyticsManager.h"
#include "core/GameConfig.h"
#include "core/StorageManager.h"
#include "economy/CountdownLabel.h"
#include "economy/DailyCalendar.h"
#include "economy/DailyDayControls.h"
#include "core/Item.h"
#include "economy/ListRotation.h"
#include "economy/PlayerInventory.h"
#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/CanvasEffectManager.h"

#include <cctype>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(DailyRewardsManager);

namespace {
// Null for a day outside the list or for an empty slot, so a list may be shorter than the
// calendar; callers test the result.
template <typename T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

int CoinsOfDay(int day) {
    const GameConfig* config = GameConfig::Instance();
    // The conditional makes a temporary copy of the list either way; the const reference keeps it
    // alive until the return.
    const auto& rewards = config ? config->DailyRewardSettings.coinsReward : std::vector<int>{};
    return day >= 0 && day < static_cast<int>(rewards.size()) ? rewards[day] : 0;
}

// A day without an entry flies one coin, which carries the whole amount.
int QuantityOf(const std::vector<int>& quantities, int day) {
    return day >= 0 && day < static_cast<int>(quantities.size()) ? quantities[day] : 1;
}

DailyRewardSettings* Settings() {
    GameConfig* config = GameConfig::Instance();
    return config ? &config->DailyRewardSettings : nullptr;
}

std::string UpperCase(std::string text) {
    // toupper is undefined for a negative char, hence the cast to unsigned first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

int Wallet() {
    const StorageManager* storage = StorageManager::Instance();
    return storage ? storage->CurrentMoneyIndex() : 0;
}
}  // namespace

// The strings match the member names letter for letter, odd spellings included; a lookup by name
// depends on the string, not on the C++ name.
void DailyRewardsManager::Reflect(Reflector<DailyRewardsManager>& r) {
    r.Field("textCoins", &DailyRewardsManager::textCoins);
    r.Field("textDaysRewards", &DailyRewardsManager::textDaysRewards);
    r.Field("blackEffectCanvas", &DailyRewardsManager::blackEffectCanvas);
    r.Field("headline", &DailyRewardsManager::headline);
    r.Field("headlinePos", &DailyRewardsManager::headlinePos);
    r.Field("headlineDeffaultPos", &DailyRewardsManager::headlineDeffaultPos);
    r.Field("allDailyButtons", &DailyRewardsManager::allDailyButtons);
    r.Field("backgroundOnlyCoins", &DailyRewardsManager::backgroundOnlyCoins);
    r.Field("allCoinsChests", &DailyRewardsManager::allCoinsChests);
    r.Field("backgroundCoins", &DailyRewardsManager::backgroundCoins);
    r.Field("allItemsChests", &DailyRewardsManager::allItemsChests);
    r.Field("backgroundItems", &DailyRewardsManager::backgroundItems);
    r.Field("allRoomsChests", &DailyRewardsManager::allRoomsChests);
    r.Field("backgroundRooms", &DailyRewardsManager::backgroundRooms);
    r.Field("chestCoinsTops", &DailyRewardsManager::chestCoinsTops);
    r.Field("chestsItemsTops", &DailyRewardsManager::chestsItemsTops);
    r.Field("chestsRoomsTops", &DailyRewardsManager::chestsRoomsTops);
    r.Field("chestCoinsUnit", &DailyRewardsManager::chestCoinsUnit);
    r.Field("chestsItemsUnit", &DailyRewardsManager::chestsItemsUnit);
    r.Field("chestsRoomsUnit", &DailyRewardsManager::chestsRoomsUnit);
    r.Field("textCoinsReward", &DailyRewardsManager::textCoinsReward);
    r.Field("textReward", &DailyRewardsManager::textReward);
    r.Field("textRoomReward", &DailyRewardsManager::textRoomReward);
    r.Field("rewardImages", &DailyRewardsManager::rewardImages);
    r.Field("timeTxt", &DailyRewardsManager::timeTxt);
    r.Field("deffaultChestTop", &DailyRewardsManager::deffaultChestTop);
    r.Field("emptySprite", &DailyRewardsManager::emptySprite);
    r.Field("coinExample", &DailyRewardsManager::coinExample);
    r.Field("coinContainer", &DailyRewardsManager::coinContainer);
    r.Field("coinsQuanity", &DailyRewardsManager::coinsQuanity);
    r.Field("coinsAppearPos", &DailyRewardsManager::coinsAppearPos);
    r.Field("finalCoinsPos", &DailyRewardsManager::finalCoinsPos);
    r.Field("roomsCanvas", &DailyRewardsManager::roomsCanvas);
    r.Field("currentRoom", &DailyRewardsManager::currentRoom);
    r.Field("claimedMarks", &DailyRewardsManager::claimedMarks);
    r.Handler("StartTimer", &DailyRewardsManager::StartTimer);
    r.Handler("BackgroundToDeffault", &DailyRewardsManager::BackgroundToDeffault);
    r.Handler("ButtonFuncCoins", &DailyRewardsManager::ButtonFuncCoins);
    r.Handler("OpenChestCoins", &DailyRewardsManager::OpenChestCoins);
    r.Handler("OpenChestItem", &DailyRewardsManager::OpenChestItem);
    r.Handler("OpenChestRoom", &DailyRewardsManager::OpenChestRoom);
}

// ---- Moments -------------------------------------------------------------

void DailyRewardsManager::OnCreate() {
    // Without both the pool stays empty and a claim's coins reach the display in one step.
    if (coinExample && coinContainer) _pool.CoinsInit(*coinExample, *coinContainer);
    TextCoinRenew();
}

void DailyRewardsManager::OnEnabled() {
    HeadlineAnimation();
    // Starts from the stored balance again, since closing may have cut a flight short with part of
    // its amount not yet shown.
    TextCoinRenew();
    if (const GameConfig* config = GameConfig::Instance()) TextDaysRewardsRenew(config->DailyRewardSettings.coinsReward);
    CompareDateDifference();
    RenewClaimedMarks();
    if (blackEffectCanvas) blackEffectCanvas->Activate(true);
}

void DailyRewardsManager::Update() {
    RenewCountdown();
    // Zero is also what a missing calendar gives; CheckForReward then does nothing.
    if (seconds == 0.0f && minutes == 0.0f && hours == 0.0f) CheckForReward();
    // The developer key; without --dev-keys a stray C hands out nothing.
    if (DeveloperMode::KeysEnabled() && Input::KeyPressed("c")) {
        if (DailyCalendar* calendar = DailyCalendar::Instance()) calendar->MakeDue();
        RenewCountdown();
    }
}

void DailyRewardsManager::OnDisabled() {
    HeadlineToDeffault();
    // Kills the lid tween along with the callback that would have opened the room, which is why
    // the pending room is handled after it.
    DailyRewardToDeffault();
    // Closed while a room chest's lid was still popping: its room opens all the same.
    if (_roomPending && !scene().isShuttingDown()) RoomSwitcher();
}

// ---- Calendar and countdown ----------------------------------------------

void DailyRewardsManager::CompareDateDifference() { RenewCountdown(); }

// The countdown is the rest of the 24-hour wait by the clock, so it reads
// the same whether the screen stayed open, was reopened or the game relaunched.
void DailyRewardsManager::RenewCountdown() {
    DailyCalendar* calendar = DailyCalendar::Instance();
    CountdownLabel::Split(calendar ? calendar->SecondsLeft() : 0.0, hours, minutes, seconds);
    TextTimeRenew(timeTxt.Get());
}

void DailyRewardsManager::TextTimeRenew(Text* label) {
    if (label) label->text = CountdownLabel::Format(hours, minutes, seconds);
}

void DailyRewardsManager::StartTimer() {
    DailyCalendar* calendar = DailyCalendar::Instance();
    if (!calendar || !calendar->StartTimer()) return;
    RenewCountdown();
}

void DailyRewardsManager::CheckForReward() {
    if (const DailyCalendar* calendar = DailyCalendar::Instance()) DailyDayControls::Unlock(*this, calendar->DayIndex());
}

void DailyRewardsManager::RenewClaimedMarks() {
    if (const DailyCalendar* calendar = DailyCalendar::Instance()) DailyDayControls::MarkClaimed(*this, calendar->DayIndex());
}

void DailyRewardsManager::BackgroundToDeffault(SceneObject* background) {
    if (Image* image = background ? background->FindComponent<Image>() : nullptr) image->color = Color::White();
}

void DailyRewardsManager::TextDaysRewardsRenew(const std::vector<int>& values) {
    for (size_t i = 0; i < textDaysRewards.size() && i < values.size(); ++i) {
        if (Text* label = textDaysRewards[i].Get()) label->text = std::to_string(values[i]);
    }
}

// Jumps to the stored balance. The pool calls it through _settled, so a difference between the
// count and the wallet ends with the last coin.
void DailyRewardsManager::TextCoinRenew() {
    _shownCoins = Wallet();
    if (textCoins) textCoins->text = std::to_string(_shownCoins);
}

// Adds to the shown number only. With 500 stored and a claim of 100 over 8 coins, the wallet is
// 600 at once while the display goes 512, 524 and so on to 584, then 600.
void DailyRewardsManager::TextCoinRenew(int addValue) {
    _shownCoins += addValue;
    if (textCoins) textCoins->text = std::to_string(_shownCoins);
}

void DailyRewardsManager::HeadlineAnimation() { _title.Play(headline.Get(), headlinePos, headlineDeffaultPos); }

void DailyRewardsManager::HeadlineToDeffault() { _title.Reset(headline.Get(), headlineDeffaultPos); }

void DailyRewardsManager::DailyRewardToDeffault() {
    // What is still in flight stops where it stands; the credit made at the press stands.
    _pool.Stop();
    DailyDayControls::Reset(*this);
}

// ---- Claims --------------------------------------------------------------

int DailyRewardsManager::ClaimableDay(const std::vector<Ref<Button>>& controls, SceneObject* pressed,
                                      const char* kind) const {
    int day = -1;
    for (size_t i = 0; i < controls.size() && pressed; ++i) {
        if (controls[i] && &controls[i]->sceneObject() == pressed) {
            day = static_cast<int>(i);
            break;
        }
    }
    if (day < 0) {
        Log::Warning("Daily reward: \"{}\" is not one of the {} controls; nothing claimed",
                     pressed ? pressed->name : std::string("(none)"), kind);
        return -1;
    }
    DailyCalendar* calendar = DailyCalendar::Instance();
    // The control's own lock is not relied on: a press on another day, or a second one after the
    // claim has restarted the wait, gets -1 here.
    if (!calendar || day != calendar->DayIndex() || !calendar->IsDue()) return -1;
    return day;
}

bool DailyRewardsManager::Claim(int day, int coins, Button& control, const std::function<void()>& alongWith) {
    DailyCalendar* calendar = DailyCalendar::Instance();
    StorageManager* storage = StorageManager::Instance();
    if (!calendar || !storage || !calendar->IsDue()) return false;
    {
        // Lives only for this block, so credit, grant and claim share it and the redraw below
        // comes after it has closed.
        Preferences::Batch batch;
        // Item and room chests pass 0 and leave the balance unwritten. textCoins is not refreshed
        // here: it climbs as the coins land.
        if (coins > 0) storage->SetCurrentMoneyIndex(storage->CurrentMoneyIndex() + coins);
        if (alongWith) alongWith();
        calendar->StartTimer();
    }
    control.interactable = false;
    RenewCountdown();
    RenewClaimedMarks();
    return true;
}

void DailyRewardsManager::Report(const DailyClaim& claim) {
    // Listeners run at once, in the order they were added. A listener must not add another while
    // it runs: the vector could reallocate under this loop.
    for (const auto& listener : _claimListeners) listener(claim);
}

glm::vec3 DailyRewardsManager::InCoinSpace(const Button& control) const {
    if (!coinContainer) return control.transform().localPosition();
    // Coins are children of the container and are placed by local position, so the control's world
    // position is turned into that space; finalCoinsPos is already in it.
    return coinContainer->transform().InverseTransformPoint(control.transform().position());
}

void DailyRewardsManager::ButtonFuncCoins(SceneObject* pressedButton) {
    const int day = ClaimableDay(allDailyButtons, pressedButton, "plain coin");
    if (day < 0) return;
    // A day of 0 or more means ClaimableDay found a non-null control at this index, so it is
    // dereferenced without a test.
    Button& control = *allDailyButtons[day];
    const int coins = CoinsOfDay(day);
    if (!Claim(day, coins, control)) return;
    _pool.CoinsRewardEffect(InCoinSpace(control), coinsAppearPos, finalCoinsPos, coins, QuantityOf(coinsQuanity, day));
    SendCoinAnalyticsCoins(day);
    Report({day, coins, {}, {}});
}

void DailyRewardsManager::OpenChestCoins(SceneObject* pressedButton) {
    const int day = ClaimableDay(allCoinsChests, pressedButton, "coin chest");
    if (day < 0) return;
    const int coins = CoinsOfDay(day);
    if (!Claim(day, coins, *allCoinsChests[day])) return;
    // Reported with the credit, so a screen closed during the chest's pop
    // never leaves coins without their event.
    SendCoinAnalyticsCoins(day);
    Report({day, coins, {}, {}});
    // Last, as it only plays what has been credited; the amount is passed along, so the caption
    // and the flight show the same sum as the credit.
    StartRoutine(OpenChestCoinsRoutine(day, coins));
}

void DailyRewardsManager::SendCoinAnalyticsCoins(int index) {
    AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance();
    if (!analytics) return;
    const auto coins = static_cast<float>(CoinsOfDay(index));
    // Wallet() is read after Claim in both callers, so the events carry the balance with the
    // reward in it.
    analytics->AddResourcesGA("Coins", coins, "DailyReward", Wallet());
    analytics->AddResourcesFB("Coins", coins, "DailyReward", Wallet());
}

Tween DailyRewardsManager::LidPop(SceneObject* lid) {
    if (!lid) return Tween();
    // The target is a local position, not an offset. OutElastic overshoots it and swings back
    // before it comes to rest.
    return Tweens::MoveLocal(lid->transform(), LID_OPEN_POSITION, LID_POP_SECONDS).WithEase(Ease::OutElastic);
}

Routine DailyRewardsManager::OpenChestCoinsRoutine(int day, int addedCoins) {
    LidPop(At(chestCoinsTops, day));
    // The pop takes 1.0 s and the wait 1.5 s, so the lid has been still for 0.5 s when the
    // contents appear.
    co_await WaitForSeconds{CHEST_WAIT_SECONDS};
    if (Text* caption = At(textCoinsReward, day)) caption->text = std::to_string(addedCoins);
    if (SceneObject* unit = At(chestCoinsUnit, day)) unit->Activate(false);
    if (Button* control = At(allCoinsChests, day))
        _pool.CoinsRewardEffect(InCoinSpace(*control), coinsAppearPos, finalCoinsPos, addedCoins, QuantityOf(coinsQuanity, day));
}

void DailyRewardsManager::OpenChestItem(SceneObject* pressedButton) {
    const int day = ClaimableDay(allItemsChests, pressedButton, "item chest");
    DailyRewardSettings* settings = Settings();
    if (day < 0 || !settings) return;
    if (settings->dropItems.empty()) {
        Log::Warning("Daily reward: the item chest of day {} has no items to give (dropItems is empty)", day + 1);
        return;
    }
    // Fixed before the claim and used for the grant, the event and the routine, because dropIndex
    // moves on below.
    const int position = ListRotation::Wrap(settings->dropIndex, settings->dropItems.size());
    const ItemRef& item = settings->dropItems[position];
    bool granted = false;
    // The item and the claim are kept together or not at all.
    const bool claimed = Claim(day, 0, *allItemsChests[day], [&] {
        // The lambda runs inside Claim's batch and only once the day is known to be due; granted
        // is read after Claim returns.
        PlayerInventory* inventory = PlayerInventory::Instance();
        granted = item.Get() && inventory && inventory->SearchForItem(item.ID());
    });
    if (!claimed) return;
    settings->dropIndex = ListRotation::Next(position, settings->dropItems.size());
    if (granted) SendItemAnalytics(position);
    else Log::Warning("Daily reward: \"{}\" is not in the catalogue; nothing is granted", item.name);
    Report({day, 0, granted ? item.name : std::string(), {}});
    StartRoutine(OpenChestItemRoutine(day, position));
}

void DailyRewardsManager::SendItemAnalytics(int rotationPosition) {
    const DailyRewardSettings* settings = Settings();
    AnalyticsManager* analytics = Singleton<AnalyticsManager>::Instance();
    if (!settings || !analytics) return;
    const std::string id = std::to_string(settings->dropItems[rotationPosition].ID());
    analytics->AddItemGA("Item", 1.0f, "DailyReward", id);
    analytics->AddItemFA("Item", 1.0f, "DailyReward", id);
}

Routine DailyRewardsManager::OpenChestItemRoutine(int day, int rotationPosition) {
    LidPop(At(chestsItemsTops, day));
    co_await WaitForSeconds{CHEST_WAIT_SECONDS};
    const DailyRewardSettings* settings = Settings();
    // The settings are fetched again after the wait, and the position is checked against the list
    // as it is now.
    if (!settings || rotationPosition >= static_cast<int>(settings->dropItems.size())) co_return;
    // The item this chest granted, whatever was granted since.
    const ItemRef& item = settings->dropItems[rotationPosition];
    const Item* shown = item.Get();
    if (Text* caption = At(textReward, day)) caption->text = UpperCase(shown ? shown->name : item.name);
    if (SceneObject* unit = At(chestsItemsUnit, day)) unit->Activate(false);
    if (Image* picture = At(rewardImages, day)) {
        const auto& images = settings->itemsImages;
        // With two images, position 1 takes the second; position 2 takes the item's own picture
        // or, when there is no item either, emptySprite.
        picture->sprite = rotationPosition < static_cast<int>(images.size()) ? images[rotationPosition]
                          : shown                                          ? shown->picture
                                                                           : emptySprite;
    }
}

void DailyRewardsManager::OpenChestRoom(SceneObject* pressedButton) {
    const int day = ClaimableDay(allRoomsChests, pressedButton, "room chest");
    if (day < 0 || !Claim(day, 0, *allRoomsChests[day])) return;
    const DailyRewardSettings* settings = Settings();
    // Names the room RoomSwitcher will open: roomIndex is advanced there, not here.
    SceneObject* room = settings && !roomsCanvas.empty()
                            ? roomsCanvas[ListRotation::Wrap(settings->roomIndex, roomsCanvas.size())].Get()
                            : nullptr;
    // Set before the report and the pop, so a screen closed at a later point still enters the room
    // from OnDisabled.
    _roomPending = true;
    Report({day, 0, {}, room ? room->name : std::string("(no room)")});
    SceneObject* lid = At(chestsRoomsTops, day);
    // No lid means no tween to wait for, so the rooms change at once, without the fade.
    if (!lid) return RoomSwitcher();
    // When the lid is up the fade starts; the rooms change once it is fully dark.
    LidPop(lid).OnDone([self = Ref<DailyRewardsManager>(this)] {
        // With no fade manager the rooms change as soon as the lid is up. The Ref is asked again
        // in the inner callback, since the screen may be gone by then.
        if (CanvasEffectManager* fade = Singleton<CanvasEffectManager>::Instance()) {
            fade->BlackEffectForSwitching([self] {
                if (DailyRewardsManager* screen = self.Get()) screen->RoomSwitcher();
            });
        } else if (DailyRewardsManager* screen = self.Get()) {
            screen->RoomSwitcher();
        }
    });
}

void DailyRewardsManager::RoomSwitcher() {
    // The fade's callback can still arrive after OnDisabled has already switched; the flag lets
    // one claim move one room.
    if (!_roomPending) return;
    // Cleared before any object is switched, so if hiding a room closes this screen, OnDisabled
    // finds nothing pending.
    _roomPending = false;
    DailyRewardSettings* settings = Settings();
    if (!settings || roomsCanvas.empty()) return;
    const int index = ListRotation::Wrap(settings->roomIndex, roomsCanvas.size());
    SceneObject* room = roomsCanvas[index].Get();
    // Moves on even when the slot is empty, so the next room chest does not stay on it.
    settings->roomIndex = ListRotation::Next(index, roomsCanvas.size());
    for (const Ref<SceneObject>& other : roomsCanvas) {
        if (other && other.Get() != room) other->Activate(false);
    }
    // currentRoom need not be in roomsCanvas, so the loop may have missed it.
    if (currentRoom && currentRoom.Get() != room) currentRoom->Activate(false);
    if (room) room->Activate(true);
}

}  // namespace splashrun

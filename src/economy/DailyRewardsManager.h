#pragma once
// The daily reward screen: a calendar of days, each with one shown reward
// control (plain coins, a coin chest, an item chest or a room chest), and the
// countdown to the next day, read from the device clock through
// DailyCalendar. The due day's control unlocks with a light-green
// background; its press credits or grants at once, in one store batch with
// the claim itself, then plays the chest and the coin flight to the wallet
// display. Opened and closed by activating its object.
#include "economy/DailyCoinPool.h"
#include "economy/TitleDropIn.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Routine;
class Text;
}  // namespace engine

namespace splashrun {
using namespace engine;

// One claim, as the screen reports it to listeners (the bot).
struct DailyClaim {
    int day = 0;     // 0-based calendar day
    int coins = 0;   // credited
    std::string item;  // the granted item's asset name, or empty
    std::string room;  // the room a room chest opens, or empty
};

class DailyRewardsManager final : public Component {
public:
    static constexpr float LID_POP_SECONDS = 1.0f;
    static constexpr float CHEST_WAIT_SECONDS = 1.5f;
    static constexpr glm::vec3 LID_OPEN_POSITION{0.0f, 25.0f, 0.0f};

    // Calendar and look.
    Ref<Text> textCoins;
    std::vector<Ref<Text>> textDaysRewards;
    Ref<SceneObject> blackEffectCanvas;
    Ref<SceneObject> headline;
    glm::vec3 headlinePos{0.0f};
    glm::vec3 headlineDeffaultPos{0.0f};
    std::vector<Ref<Button>> allDailyButtons;
    std::vector<Ref<Image>> backgroundOnlyCoins;
    std::vector<Ref<Button>> allCoinsChests;
    std::vector<Ref<Image>> backgroundCoins;
    std::vector<Ref<Button>> allItemsChests;
    std::vector<Ref<Image>> backgroundItems;
    std::vector<Ref<Button>> allRoomsChests;
    std::vector<Ref<Image>> backgroundRooms;
    std::vector<Ref<SceneObject>> chestCoinsTops, chestsItemsTops, chestsRoomsTops;
    std::vector<Ref<SceneObject>> chestCoinsUnit, chestsItemsUnit, chestsRoomsUnit;
    std::vector<Ref<Text>> textCoinsReward, textReward, textRoomReward;
    std::vector<Ref<Image>> rewardImages;
    Ref<Text> timeTxt;
    glm::vec3 deffaultChestTop{0.0f};
    std::string emptySprite;
    // Claims and the coin flight.
    Ref<SceneObject> coinExample;
    Ref<SceneObject> coinContainer;
    std::vector<int> coinsQuanity;          // per day, 1 to 40
    std::vector<glm::vec3> coinsAppearPos;  // start offset of each flying coin
    glm::vec3 finalCoinsPos{0.0f};          // in coinContainer's space: the wallet display
    std::vector<Ref<SceneObject>> roomsCanvas;
    Ref<SceneObject> currentRoom;
    // Per day: shown over the days of this round already claimed.
    std::vector<Ref<SceneObject>> claimedMarks;

    static void Reflect(Reflector<DailyRewardsManager>& r);

    void StartTimer();
    void BackgroundToDeffault(SceneObject* background);
    void ButtonFuncCoins(SceneObject* pressedButton);
    void OpenChestCoins(SceneObject* pressedButton);
    void OpenChestItem(SceneObject* pressedButton);
    void OpenChestRoom(SceneObject* pressedButton);

    void AddClaimListener(std::function<void(const DailyClaim&)> listener) {
        _claimListeners.push_back(std::move(listener));
    }
    // What the wallet display shows (it counts up as coins land).
    int shownCoins() const { return _shownCoins; }
    const DailyCoinPool& coinPool() const { return _pool; }

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override;

private:
    // The day a press claims: its control is in `controls`, is the
    // calendar's current day, and that day is due. -1 otherwise.
    int ClaimableDay(const std::vector<Ref<Button>>& controls, SceneObject* pressed, const char* kind) const;
    // Credits `coins`, runs `alongWith` (a grant) and claims, all in one
    // store batch; the day's control locks. False, and nothing done, when no
    // day is due.
    bool Claim(int day, int coins, Button& control, const std::function<void()>& alongWith = {});
    void Report(const DailyClaim& claim);
    void CompareDateDifference();
    void CheckForReward();
    void RenewClaimedMarks();
    void RenewCountdown();
    void TextTimeRenew(Text* label);
    void TextDaysRewardsRenew(const std::vector<int>& values);
    void TextCoinRenew();
    void TextCoinRenew(int addValue);
    void HeadlineAnimation();
    void HeadlineToDeffault();
    void DailyRewardToDeffault();
    // The lid's move up; the caller may add what follows it.
    Tween LidPop(SceneObject* lid);
    glm::vec3 InCoinSpace(const Button& control) const;
    Routine OpenChestCoinsRoutine(int day, int addedCoins);
    Routine OpenChestItemRoutine(int day, int rotationPosition);
    void SendCoinAnalyticsCoins(int index);
    void SendItemAnalytics(int rotationPosition);
    // Leaves this room for the next of roomsCanvas, hiding every other room.
    void RoomSwitcher();

    // The countdown as it stands (all three 0: the day is due).
    float seconds = 0.0f, minutes = 0.0f, hours = 0.0f;
    TitleDropIn _title;
    DailyCoinPool _pool{[this](int added) { TextCoinRenew(added); }, [this] { TextCoinRenew(); }};
    int _shownCoins = 0;
    bool _roomPending = false;  // a room chest was claimed and its room not entered yet
    std::vector<std::function<void(const DailyClaim&)>> _claimListeners;
};

}  // namespace splashrun

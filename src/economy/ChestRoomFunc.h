#pragma once
// The chest room: nine closed chests and three keys. Each opening costs a
// key and gives coins, except the opening at the authored place in the order
// (orderDrop), which gives the item whose picture the room shows in advance.
// Keys can be refilled twice per visit. Won coins fly from the chest to the
// coin counter. Opened and closed by activating its object; closing in the
// middle of an opening still gives what the spent key earned, and the room
// opens usable again.
//
// A chest's press runs five handlers in this order: ChestOpenFunc(lid),
// DisableButton(control), PasteImageReward(picture), KeyRemove(),
// PrepareTextToRenew(caption).
#include "economy/CaptionQueue.h"
#include "economy/TitleDropIn.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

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

// One opened chest's reward, as the room reports it to listeners (the bot).
struct ChestRoomReward {
    int chest = 0;     // 0-based position of the chest
    int coins = 0;     // credited, or 0 for the item
    std::string item;  // the best reward's asset name, or empty
};

struct Item;

class ChestRoomFunc final : public Component {
public:
    static constexpr int KEYS_PER_FILL = 3;
    static constexpr int MAX_REFILLS = 2;
    static constexpr int POOL_SIZE = 30;
    static constexpr int FLIGHT_SIZE = 10;
    static constexpr int BEST_REWARD_GIVEN = -10;
    static constexpr float BLOCK_SECONDS = 1.0f;
    static constexpr float GLOW_TURN_DEGREES = 180.0f;
    static constexpr float GLOW_TURN_SECONDS = 6.0f;

    Ref<Text> moneyCount;
    std::vector<Ref<SceneObject>> allChestsGO;
    glm::vec3 chestTopOpenPos{0.0f};
    float openTime = 1.0f;  // seconds of the lid's move, and until the reward
    std::vector<Ref<Image>> keys;
    Ref<Button> noThanksButton;
    Ref<SceneObject> headline;
    glm::vec3 headlinePos{0.0f};
    glm::vec3 headlineDeffaultPos{0.0f};
    glm::vec3 deffaultTopChestPos{0.0f};
    std::vector<Ref<Image>> topChest;
    std::vector<Ref<Button>> allChests;
    Ref<Button> refillKeysButton;
    Ref<SceneObject> bestRewardEffects;
    Ref<Image> bestReward;
    std::string coinSprite;
    std::vector<Ref<Text>> allAddedCoinsText;
    Ref<SceneObject> coinExample;
    Ref<SceneObject> coinContainer;
    Ref<SceneObject> finalCointPoint;
    bool textToRenew = false;

    static void Reflect(Reflector<ChestRoomFunc>& r);

    void ChestOpenFunc(SceneObject* chestTop);
    void DisableButton(SceneObject* buttonToDisable);
    void PasteImageReward(SceneObject* image);
    void KeyRemove();
    void PrepareTextToRenew(SceneObject* text);
    void RefillKeys();
    void RenewMoneyCount();

    void AddRewardListener(std::function<void(const ChestRoomReward&)> listener) {
        _rewardListeners.push_back(std::move(listener));
    }
    int keysLeft() const { return keysQuantity; }
    int refillsDone() const { return refillButtonPressed; }
    int openings() const { return openChestCount; }
    int aim() const { return openChestAim; }
    bool blocked() const { return delay; }
    int rewardsPending() const { return static_cast<int>(_pending.size()); }

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // A pressed chest waiting for its reward: its opening number as counted
    // at the press decides the reward.
    struct Opening {
        int id;
        int number;
        int chest;
        Ref<Image> lid;
    };

    void CoinsInit();
    void HeadlineAnimation();
    void HeadlineToDeffault();
    void ChestRoomToDeffault();
    void RotateRewardEffect();
    void DisableRewardEffect();
    void OpenChestRewaedInit();
    // Gives an opening's reward; with `show` its caption, coin flight and the
    // hiding of its chest too (closing the room gives it without them).
    void RewardCheck(const Opening& opening, bool show);
    int GiveCoins();
    // The item of the order, granted; its asset name, or empty when the
    // catalogue does not know it.
    std::string GiveBestReward();
    void WriteLog(const Item& droppedItem);
    void CoinEffect(Transform& newTransform);
    void CoinsDisable(const std::vector<Ref<SceneObject>>& flight);
    void Report(const ChestRoomReward& reward);
    bool IsBestReward(int openingNumber) const;
    Routine DelayBeforeRewardCheck(int openingId);
    Routine DelayCoinsMotion(std::vector<Ref<SceneObject>> flight);
    Routine SetDelay();

    int keysQuantity = KEYS_PER_FILL;
    int refillButtonPressed = 0;
    TitleDropIn _title;
    CaptionQueue addedCoinsLine;
    std::vector<Ref<SceneObject>> coins;
    int openChestCount = 0;
    int openChestAim = 0;
    bool delay = false;
    std::vector<Opening> _pending;
    int _nextOpeningId = 0;
    std::vector<std::function<void(const ChestRoomReward&)>> _rewardListeners;
};

}  // namespace splashrun

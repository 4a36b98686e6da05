#pragma once
// The A/B mechanism: each install is assigned one configuration variant by a
// weighted draw over a 100-slot table, keeps it under "GameConfigVariant",
// and has it copied over GameConfig at every start-up.
#include "core/AssetRef.h"
#include "core/GameConfigVar.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace splashrun {
using namespace engine;

class ABManager final : public Component {
public:
    static constexpr const char* GAME_CONFIG_VARIANT = "GameConfigVariant";
    static constexpr int TABLE_SLOTS = 100;

    std::vector<AssetRef<GameConfigVar>> gameConfigVars;  // position i is variant index i
    std::vector<int> dropChance;                          // slots out of 100 per variant
    std::vector<AssetRef<GameConfigVar>> allRandomVars = std::vector<AssetRef<GameConfigVar>>(TABLE_SLOTS);
    bool isItEnabled = false;

    static void Reflect(Reflector<ABManager>& r);

    // The start-up step: settles the variant (draw or the stored one) and
    // applies it. Does nothing when variants are off; with unusable weights it
    // warns once and leaves GameConfig as authored.
    void SettleVariant();

    int GameConfigIndex() const { return gameConfigVarIndex; }
    // Applies variant `value` over GameConfig and stores it.
    void SetGameConfigIndex(int value);
    static int GameConfigfSavedIndex();
    static void SetGameConfigfSavedIndex(int value);
    // Developer reset: forgets the stored choice, so the next start-up draws.
    void ClearGameConfigSavedIndex();
    // True while no variant is stored (a stored 0 is variant 0, kept like any other).
    bool NeedToOverwrite() const;
    void InitGameConfigVar();
    // False when the draw lands on an empty slot: no variant.
    bool DefineGameConfigVar();
    void GameConfigOverwrite();

    // Why these weights cannot drive a draw over `variants` variants (the
    // shorter of the two lists counts), or empty when they can.
    static std::string WeightProblem(size_t variants, const std::vector<int>& weights);

private:
    size_t VariantCount() const;
    void DrawAndApply();

    int gameConfigVarIndex = 0;
};

}  // namespace splashrun

#pragma once
// The count on a menu control that opens a reward screen: the wheel spins
// or the chests earned and not used yet. The control is off at 0.
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <array>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace splashrun {
using namespace engine;

enum class EarnedDrop { WheelSpins, ChestsToOpen };

}  // namespace splashrun

template <>
struct engine::EnumNames<splashrun::EarnedDrop> {
    static constexpr std::array names{"WheelSpins", "ChestsToOpen"};
};

namespace splashrun {

class DropCountBadge final : public Component {
public:
    EarnedDrop counts = EarnedDrop::WheelSpins;
    Ref<Text> label;
    Ref<Button> control;

    static void Reflect(Reflector<DropCountBadge>& r);

protected:
    void OnEnabled() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
    int _shown = -1;
};

}  // namespace splashrun

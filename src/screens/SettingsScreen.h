#pragma once
// The settings screen opened from the menu: sound effects and music, each
// on or off. A tap changes the stored choice and the sound at once; the
// switches show the stored choices whenever the screen opens.
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "screens/ToggleSwitch.h"

namespace splashrun {
using namespace engine;

class SettingsScreen final : public Component {
public:
    Ref<ToggleSwitch> soundSwitch;
    Ref<ToggleSwitch> musicSwitch;

    static void Reflect(Reflector<SettingsScreen>& r);

    void ToggleSound();
    void ToggleMusic();

protected:
    void OnEnabled() override;

private:
    void ShowSettings();
};

}  // namespace splashrun

/*
 * Draws the on or off state it is given and keeps no copy of it, so the owner has to call Show
 * again after each change.
 */
#include "screens/ToggleSwitch.h"

#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ToggleSwitch);

void ToggleSwitch::Reflect(Reflector<ToggleSwitch>& r) {
    r.Field("track", &ToggleSwitch::track, {.required = true});
    r.Field("knob", &ToggleSwitch::knob, {.required = true});
    r.Field("state", &ToggleSwitch::state, {.required = true});
    r.Field("onColor", &ToggleSwitch::onColor);
    r.Field("offColor", &ToggleSwitch::offColor);
    r.Field("knobTravel", &ToggleSwitch::knobTravel, {.unit = "canvas units"});
}

void ToggleSwitch::Show(bool on) {
    if (Image* t = track.Get()) t->color = on ? onColor : offColor;
    // Only x changes, to 50 or -50 with the default travel; the knob keeps the y it was placed at.
    if (LayoutRect* k = knob.Get()) k->SetAnchoredPosition({on ? knobTravel : -knobTravel, k->anchoredPosition().y});
    if (Text* label = state.Get()) label->text = on ? "ON" : "OFF";
}

}  // namespace splashrun

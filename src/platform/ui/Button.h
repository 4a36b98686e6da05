#pragma once
// A pressable control. A press that starts on it and is released over it
// clicks it: the authored onClick bindings run in order, then the listeners
// code added. Its target graphic (by default the Graphic on its own object)
// is tinted by state: normal, pressed while the pointer holds it, disabled
// when not interactable (itself or through a FadeGroup above).
#include "platform/math/Color.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Graphic;
template <typename T> class Reflector;

class Button final : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<HandlerBinding> onClick;

    static void Reflect(Reflector<Button>& r);

    void AddClickHandler(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }
    void ClearClickHandlers() { _listeners.clear(); }
    void Click();

    // Its own flag and every FadeGroup above that applies.
    bool IsInteractable() const;

private:
    std::vector<std::function<void()>> _listeners;
};

}  // namespace engine

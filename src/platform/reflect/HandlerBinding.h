#pragma once
// A call authored in data: a handler of a component on a target object, with
// an optional argument. Buttons hold a list of these and run them in order.
#include "platform/reflect/HandlerValue.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace engine {

struct HandlerBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string handler;
    HandlerValue argument;
    Ref<SceneObject> objectArgument;

    // Runs the handler; false (and one warning line) when the target is gone
    // or no longer has the component.
    bool Invoke() const;
};

}  // namespace engine

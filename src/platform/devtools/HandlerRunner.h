#pragma once
// Runs a component's registered handlers from the developer overlay: the
// operations a designer would otherwise bind to a button, such as a tool
// that rebuilds part of the scene. The argument is typed in as text.
#include <string>

namespace engine {

class Component;
class Scene;
struct HandlerInfo;

class HandlerRunner {
public:
    // Reads `argumentText` as the handler's argument (true/false, a number, a
    // text as typed, or an object path in `scene`) and calls the handler on
    // `component`. False, with the problem in `error`, when the argument does
    // not suit the handler or the component is gone.
    static bool Run(Component& component, const HandlerInfo& handler, const std::string& argumentText, Scene& scene,
                    std::string& error);
    // How to type the argument, for the overlay's hint; empty for none.
    static const char* ArgumentHint(const HandlerInfo& handler);
};

}  // namespace engine

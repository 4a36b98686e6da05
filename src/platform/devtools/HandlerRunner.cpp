/*
 * Turns text typed by a developer into one call of a handler on a live component. The text is read
 * by the argument kind the handler declares, checked against the handler, and for the object kind
 * looked up in the scene; the handler is invoked only when every step passes. A refusal returns
 * false with its reason in the caller's error string, and a call that went through clears that
 * string.
 */
#include "platform/devtools/HandlerRunner.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

// The typed text as the argument a binding would hold: true/false, numbers and
// values read as JSON would; text that is not JSON stays a text, which the check refuses.
HandlerValue ParseArgument(HandlerArg kind, const std::string& text) {
    switch (kind) {
        case HandlerArg::None: return std::monostate{};
        case HandlerArg::Text:
        case HandlerArg::Object: return text;
        case HandlerArg::Bool:
        case HandlerArg::Int:
        case HandlerArg::Float:
        case HandlerArg::Value: {
            // Exceptions are off, so bad JSON gives a discarded value instead of throwing: typing
            // yes for a Bool falls back to the text "yes".
            const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            return parsed.is_discarded() ? HandlerValue(text) : HandlerValueFromJson(parsed);
        }
    }
    return std::monostate{};
}

}  // namespace

bool HandlerRunner::Run(Component& component, const HandlerInfo& handler, const std::string& argumentText,
                        Scene& scene, std::string& error) {
    const TypeInfo* type = TypeRegistry::Of(component);
    // Tested before the type info is used below to find the handler's owner.
    if (!component.IsAlive() || !type) {
        error = "the component is gone";
        return false;
    }
    const HandlerValue argument = ParseArgument(handler.argument, argumentText);
    if (auto problem = CheckHandlerArgument(handler, argument)) {
        error = handler.name + " " + *problem;
        return false;
    }
    HandlerCall call{argument, nullptr};
    if (handler.argument == HandlerArg::Object) {
        // Looked up only now, so an unsuitable argument is reported before a missing object.
        call.object = scene.Find(argumentText);
        if (!call.object) {
            error = "no object \"" + argumentText + "\" in the scene (a path from a root object)";
            return false;
        }
    }
    handler.invoke(type->ownerOf(component), call);
    error.clear();
    return true;
}

const char* HandlerRunner::ArgumentHint(const HandlerInfo& handler) {
    switch (handler.argument) {
        case HandlerArg::None: return "";
        case HandlerArg::Bool: return "true or false";
        case HandlerArg::Int: return "a whole number";
        case HandlerArg::Float: return "a number";
        case HandlerArg::Text: return "a text";
        case HandlerArg::Object: return "an object path";
        case HandlerArg::Value: return "a value as JSON";
    }
    return "";
}

}  // namespace engine

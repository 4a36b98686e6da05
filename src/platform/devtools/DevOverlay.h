#pragma once
// The developer overlay, toggled with F1 in a window: a frame-time graph and
// a scene inspector listing objects, their reflected fields and their
// handlers as buttons (how editor-bound tools are run), with a save of the
// open scene to a JSON file that loads back to the same scene.
#include "platform/scene/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {

class Component;
class SceneObject;
class Scene;
class Window;

class DevOverlay {
public:
    static constexpr int FRAME_HISTORY = 240;

    explicit DevOverlay(Window& window);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // True when the overlay used the event (F1, or a click on its windows).
    bool HandleEvent(const SDL_Event& event);
    // Draws over the frame; records the frame time even while hidden.
    void Draw(Scene& scene, float frameSeconds);
    bool visible() const { return _visible; }

private:
    void DrawFrameTimes();
    void DrawInspector(Scene& scene);
    void DrawObjectTree(SceneObject& object);
    void DrawHandlers(Component& component);
    void RunPendingHandler(Scene& scene);
    void DrawSaveScene(Scene& scene);

    Window& _window;
    bool _visible = false;
    std::array<float, FRAME_HISTORY> _frameMs{};
    int _next = 0;
    int _recorded = 0;  // frames in the history so far
    int _selected = 0;  // instance id of the inspected object
    // Typed handler arguments, by component instance id and handler name.
    std::map<std::string, std::string> _arguments;
    // A clicked handler runs once the inspector is drawn: it may add to or
    // destroy the very objects being listed.
    struct PendingHandler {
        Ref<Component> component;
        std::string handler;
        std::string argument;
    };
    std::optional<PendingHandler> _pendingHandler;
    std::string _handlerMessage;
    std::string _savePath;
    std::string _saveMessage;
};

}  // namespace engine

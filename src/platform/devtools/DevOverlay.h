#pragma once
// The developer overlay, toggled with F1 in a window: a frame-time graph and
// a scene inspector listing objects and their reflected fields.
#include <array>
#include <memory>

union SDL_Event;

namespace engine {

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

    Window& _window;
    bool _visible = false;
    std::array<float, FRAME_HISTORY> _frameMs{};
    int _next = 0;
    int _recorded = 0;  // frames in the history so far
    int _selected = 0;  // instance id of the inspected object
};

}  // namespace engine

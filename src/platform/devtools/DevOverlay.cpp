/*
 * Draws a Dear ImGui overlay with frame times and a scene inspector, shown and hidden with F1.
 * HandleEvent feeds it input and returns true for events it takes; Draw records each frame's time
 * and, when visible, builds and renders one ImGui frame. The tree and the details below it share
 * the selection as an instance ID, looked up afresh each frame, so a destroyed object just stops
 * being found. A handler's button only queues the call, which runs once the inspector has finished
 * walking the components.
 */
#include "platform/devtools/DevOverlay.h"

#include "platform/assets/SceneSaver.h"
#include "platform/devtools/HandlerRunner.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {

namespace {

// A long list (the copies a tool made) reads as its length, not a wall of names.
std::string Shortened(const nlohmann::json& value) {
    constexpr size_t MOST = 120;
    std::string text = value.dump();
    // The limit applies to the text, not the item count: an array that fits in 120 bytes is shown
    // whole. Other long values keep their first 120 bytes and gain three dots.
    if (text.size() <= MOST) return text;
    if (value.is_array()) return "[" + std::to_string(value.size()) + " items]";
    text.replace(MOST, std::string::npos, "...");
    return text;
}

}  // namespace

// The ImGui context has to exist before the backends attach to it, and the window must already
// have its SDL window and GL context.
DevOverlay::DevOverlay(Window& window) : _window(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Undoes the constructor in reverse, as each backend keeps its state in the ImGui context. The
// OpenGL backend also deletes its GL objects here, so the window must outlive the overlay.
DevOverlay::~DevOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::HandleEvent(const SDL_Event& event) {
    // A held key sends repeated key-downs; ignoring them makes one press toggle once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
        _visible = !_visible;
        return true;
    }
    if (!_visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    // Key releases are never claimed, even while ImGui has the keyboard, so a key pressed before
    // typing began can still be seen to go up.
    return (pointer && io.WantCaptureMouse) || ((event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) && io.WantCaptureKeyboard);
}

void DevOverlay::Draw(Scene& scene, float frameSeconds) {
    // Recorded before the visibility test, so the graph already has its history when the overlay
    // is opened.
    _frameMs[_next] = frameSeconds * 1000.0f;
    _next = (_next + 1) % FRAME_HISTORY;
    _recorded = std::min(_recorded + 1, FRAME_HISTORY);
    if (!_visible) return;
    // The backends go first: they hand over the display size, elapsed time and input that
    // ImGui::NewFrame works from.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawFrameTimes();
    DrawInspector(scene);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::DrawFrameTimes() {
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Frame time");
    std::array<float, FRAME_HISTORY> ordered{};
    // `_next` is the oldest slot once Draw has advanced it, so this unrolls the ring from oldest
    // to newest. With 4 slots and `_next` at 1 the order is 1, 2, 3, 0. Slots not yet written come
    // first, which is why the mean takes the tail.
    for (int i = 0; i < FRAME_HISTORY; ++i) ordered[i] = _frameMs[(_next + i) % FRAME_HISTORY];
    // Only the frames recorded so far: the history starts empty.
    const float mean = std::accumulate(ordered.end() - _recorded, ordered.end(), 0.0f) / std::max(_recorded, 1);
    const float worst = *std::max_element(ordered.begin(), ordered.end());
    ImGui::Text("mean %.2f ms (%.0f fps), worst %.2f ms", mean, mean > 0 ? 1000.0f / mean : 0.0f, worst);
    // The scale reaches at least 33.3 ms, so small variations in fast frames stay small on the
    // graph; a slower frame stretches it.
    ImGui::PlotLines("##ms", ordered.data(), FRAME_HISTORY, 0, nullptr, 0.0f, std::max(33.3f, worst), {300, 80});
    ImGui::End();
}

void DevOverlay::DrawInspector(Scene& scene) {
    ImGui::SetNextWindowPos({8, 140}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({360, 560}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Scene");
    ImGui::Text("%zu objects", scene.objectCount());
    DrawSaveScene(scene);
    ImGui::BeginChild("tree", {0, 200}, true);
    for (SceneObject* root : scene.rootObjects()) {
        if (root->IsAlive()) DrawObjectTree(*root);
    }
    ImGui::EndChild();
    // The selected object's components and their authored fields.
    SceneObject* selected = nullptr;
    std::vector<SceneObject*> pending(scene.rootObjects().begin(), scene.rootObjects().end());
    // Searches the whole hierarchy with a stack of its own, stopping at the first living object
    // with the selected ID. If there is none, the details are left out.
    while (!pending.empty() && !selected) {
        SceneObject* object = pending.back();
        pending.pop_back();
        if (object->GetInstanceID() == _selected && object->IsAlive()) selected = object;
        for (Transform* child : object->transform().children()) pending.push_back(&child->sceneObject());
    }
    if (selected) {
        const glm::vec3 p = selected->transform().position();
        ImGui::Text("%s  tag %s  layer %d", selected->name.c_str(), selected->tag.c_str(), selected->layer);
        ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
        for (const auto& component : selected->components()) {
            const TypeInfo* type = TypeRegistry::Of(*component);
            // Unregistered types and closed headers are skipped before SaveFields, so only open
            // components are serialised each frame.
            if (!type || !ImGui::CollapsingHeader(type->name.c_str())) continue;
            // Handlers first: they are what a designer comes here to run.
            DrawHandlers(*component);
            const nlohmann::json fields = type->SaveFields(type->ownerOf(*component));
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                // A saved key without a matching field is still listed, just without a unit.
                const FieldInfo* field = type->FindField(it.key());
                const char* unit = field ? field->traits.unit : "";
                ImGui::TextWrapped("%s: %s%s%s", it.key().c_str(), Shortened(it.value()).c_str(), *unit ? " " : "", unit);
            }
        }
    }
    // Has to stay after the loop over the components: a handler may change the scene, and adding
    // or removing components during that loop could invalidate its iterators.
    RunPendingHandler(scene);
    if (!_handlerMessage.empty()) ImGui::TextColored({1.0f, 0.45f, 0.4f, 1.0f}, "%s", _handlerMessage.c_str());
    ImGui::End();
}

void DevOverlay::DrawHandlers(Component& component) {
    const TypeInfo* type = TypeRegistry::Of(component);
    if (!type || type->handlers.empty()) return;
    // ImGui tells widgets apart by ID. Scoping by component and then by handler keeps equal button
    // labels and the repeated "##argument" from clashing.
    ImGui::PushID(component.GetInstanceID());
    for (const HandlerInfo& handler : type->handlers) {
        ImGui::PushID(handler.name.c_str());
        // Keyed by component and handler, so each keeps its own typed text from frame to frame.
        std::string& argument = _arguments[std::to_string(component.GetInstanceID()) + "/" + handler.name];
        if (handler.argument != HandlerArg::None) {
            std::array<char, 256> text{};
            // std::string::copy writes no terminator; copying at most 255 bytes into the zeroed
            // array leaves one in place.
            argument.copy(text.data(), text.size() - 1);
            ImGui::SetNextItemWidth(120);
            if (ImGui::InputTextWithHint("##argument", HandlerRunner::ArgumentHint(handler), text.data(), text.size()))
                argument = text.data();
            ImGui::SameLine();
        }
        if (ImGui::Button(handler.name.c_str())) _pendingHandler = PendingHandler{&component, handler.name, argument};
        ImGui::PopID();
    }
    ImGui::PopID();
}

void DevOverlay::RunPendingHandler(Scene& scene) {
    if (!_pendingHandler) return;
    // Taken out and cleared before anything runs, so one click gives one call and no way out of
    // here leaves it queued.
    const PendingHandler pending = std::move(*_pendingHandler);
    _pendingHandler.reset();
    // Resolved again through the stored handle instead of a raw pointer, as the component may have
    // gone since the click.
    Component* component = pending.component.Get();
    const TypeInfo* type = component ? TypeRegistry::Of(*component) : nullptr;
    const HandlerInfo* handler = type ? type->FindHandler(pending.handler) : nullptr;
    if (!handler) {
        _handlerMessage = pending.handler + ": the component is gone";
        return;
    }
    std::string error;
    HandlerRunner::Run(*component, *handler, pending.argument, scene, error);
    // An empty error also clears the message of an earlier run.
    _handlerMessage = error;
}

void DevOverlay::DrawSaveScene(Scene& scene) {
    // Clearing the field brings the default back on the next frame: the data directory if there is
    // one, else the working directory.
    if (_savePath.empty()) {
        const std::filesystem::path dir = DataDirectory::Current();
        _savePath = (dir.empty() ? std::filesystem::path("saved-scene.json") : dir / "saved-scene.json").string();
    }
    std::array<char, 512> path{};
    // ImGui edits a fixed buffer, so at most 511 bytes of the path are shown and kept after an
    // edit.
    _savePath.copy(path.data(), path.size() - 1);
    ImGui::SetNextItemWidth(220);
    if (ImGui::InputText("##save path", path.data(), path.size())) _savePath = path.data();
    ImGui::SameLine();
    if (ImGui::Button("Save scene")) {
        std::string error;
        _saveMessage = SceneSaver::SaveFile(scene, _savePath, error) ? "saved " + _savePath : error;
    }
    if (!_saveMessage.empty()) ImGui::TextWrapped("%s", _saveMessage.c_str());
}

// Draws one node and recurses into its children while it is open. A child that is no longer alive
// is skipped with everything below it.
void DevOverlay::DrawObjectTree(SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (object.GetInstanceID() == _selected) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.IsActiveInTree()) ImGui::PushStyleColor(ImGuiCol_Text, {0.5f, 0.5f, 0.5f, 1});
    // The instance ID identifies the node, so objects with equal names open and close separately.
    const bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<intptr_t>(object.GetInstanceID())), flags,
                                        "%s", object.name.c_str());
    if (!object.IsActiveInTree()) ImGui::PopStyleColor();
    // Refers to the item drawn last, so it must come before the children are drawn.
    if (ImGui::IsItemClicked()) _selected = object.GetInstanceID();
    if (open) {
        for (Transform* child : object.transform().children()) {
            if (child->IsAlive()) DrawObjectTree(child->sceneObject());
        }
        // Only an open node has pushed a level, so the pop belongs inside this branch.
        ImGui::TreePop();
    }
}

}  // namespace engine

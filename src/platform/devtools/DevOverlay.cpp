#include "platform/devtools/DevOverlay.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <numeric>

namespace engine {

DevOverlay::DevOverlay(Window& window) : _window(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevOverlay::~DevOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
        _visible = !_visible;
        return true;
    }
    if (!_visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    return (pointer && io.WantCaptureMouse) || ((event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) && io.WantCaptureKeyboard);
}

void DevOverlay::Draw(Scene& scene, float frameSeconds) {
    _frameMs[_next] = frameSeconds * 1000.0f;
    _next = (_next + 1) % FRAME_HISTORY;
    _recorded = std::min(_recorded + 1, FRAME_HISTORY);
    if (!_visible) return;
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
    for (int i = 0; i < FRAME_HISTORY; ++i) ordered[i] = _frameMs[(_next + i) % FRAME_HISTORY];
    // Only the frames recorded so far: the history starts empty.
    const float mean = std::accumulate(ordered.end() - _recorded, ordered.end(), 0.0f) / std::max(_recorded, 1);
    const float worst = *std::max_element(ordered.begin(), ordered.end());
    ImGui::Text("mean %.2f ms (%.0f fps), worst %.2f ms", mean, mean > 0 ? 1000.0f / mean : 0.0f, worst);
    ImGui::PlotLines("##ms", ordered.data(), FRAME_HISTORY, 0, nullptr, 0.0f, std::max(33.3f, worst), {300, 80});
    ImGui::End();
}

void DevOverlay::DrawInspector(Scene& scene) {
    ImGui::SetNextWindowPos({8, 140}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({340, 420}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Scene");
    ImGui::Text("%zu objects", scene.objectCount());
    ImGui::BeginChild("tree", {0, 200}, true);
    for (SceneObject* root : scene.rootObjects()) {
        if (root->IsAlive()) DrawObjectTree(*root);
    }
    ImGui::EndChild();
    // The selected object's components and their authored fields.
    SceneObject* selected = nullptr;
    std::vector<SceneObject*> pending(scene.rootObjects().begin(), scene.rootObjects().end());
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
            if (!type || !ImGui::CollapsingHeader(type->name.c_str())) continue;
            const nlohmann::json fields = type->SaveFields(type->ownerOf(*component));
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                const FieldInfo* field = type->FindField(it.key());
                const char* unit = field ? field->traits.unit : "";
                ImGui::TextWrapped("%s: %s%s%s", it.key().c_str(), it.value().dump().c_str(), *unit ? " " : "", unit);
            }
        }
    }
    ImGui::End();
}

void DevOverlay::DrawObjectTree(SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (object.GetInstanceID() == _selected) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.IsActiveInTree()) ImGui::PushStyleColor(ImGuiCol_Text, {0.5f, 0.5f, 0.5f, 1});
    const bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<intptr_t>(object.GetInstanceID())), flags,
                                        "%s", object.name.c_str());
    if (!object.IsActiveInTree()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked()) _selected = object.GetInstanceID();
    if (open) {
        for (Transform* child : object.transform().children()) {
            if (child->IsAlive()) DrawObjectTree(child->sceneObject());
        }
        ImGui::TreePop();
    }
}

}  // namespace engine

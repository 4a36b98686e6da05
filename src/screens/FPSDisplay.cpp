/*
 * Smooths the real frame time every update and, while the developer overlay is shown, draws it as
 * a text label. The averaging goes on while the label is hidden, so a settled value is ready when
 * it appears.
 */
#include "screens/FPSDisplay.h"

#include "platform/devtools/DeveloperMode.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/ImmediateGui.h"

#include <fmt/format.h>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Reflect(Reflector<FPSDisplay>& r) { r.Field("deltaTime", &FPSDisplay::deltaTime); }

std::string FPSDisplay::Format(float deltaTime) {
    // A zero frame time (the very first frame, a paused clock) is no frame rate at all.
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

void FPSDisplay::Update() { deltaTime += (Time::RealFrameSeconds() - deltaTime) * 0.1f; }

void FPSDisplay::OnAfterUpdate() {
    if (!DeveloperMode::OverlayShown()) return;
    const int width = Input::screenWidth();
    // Four percent of the screen height in whole pixels: 960 gives 38.
    const int size = (Input::screenHeight() * 4) / 100;
    GuiStyle style;
    style.fontSize = static_cast<float>(size);
    style.textColor = {0.0f, 0.0f, 0.5f, 1.0f};
    style.alignment = TextAlign::UpperLeft;
    ImmediateGui::Label(100.0f, 100.0f, static_cast<float>(width), static_cast<float>(size), Format(deltaTime), style);
}

}  // namespace splashrun

// What the UI costs a frame that draws: the pointer pass at frame start and
// the layout with its draw list, over menus of several sizes (a button is an
// image, a button and a caption).
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

void BuildMenu(Scene& scene, int buttons) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < buttons; ++i) {
        SceneObject& button = scene.CreateObject("Button", &canvas.transform());
        auto& rect = button.Add<LayoutRect>();
        rect.SetAnchoredPosition({static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 120 - 900});
        rect.sizeDelta = {180, 100};
        button.Add<Image>().cornerRadius = 20;
        button.Add<Button>();
        SceneObject& caption = scene.CreateObject("Caption", &button.transform());
        auto& captionRect = caption.Add<LayoutRect>();
        captionRect.anchorMin = {0, 0};
        captionRect.anchorMax = {1, 1};
        captionRect.sizeDelta = {0, 0};
        caption.Add<Text>().text = "Item " + std::to_string(i);
    }
}

void BM_UiFrame(benchmark::State& state) {
    Engine engine;
    Input::SetScreenSize(1080, 1920);
    Scene scene;
    UiSystem& ui = scene.ui();
    BuildMenu(scene, static_cast<int>(state.range(0)));
    Input::state().Push(InputEvent::Down(0, {540, 960}));
    Input::BeginFrame(0);
    for (auto _ : state) {
        ui.HandlePointer();
        benchmark::DoNotOptimize(ui.LayOut().items.size());
    }
    state.counters["graphics"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(BM_UiFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

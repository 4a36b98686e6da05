/*
 * Collects text labels in one static list stamped with the frame that filled it. Adding and
 * reading both drop a stale list first, so a frame without labels reads as empty.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"

namespace engine {

namespace {

std::vector<UiTextRun> frameLabels;
uint64_t labelFrame = 0;

}  // namespace

void ImmediateGui::DropIfStale() {
    if (labelFrame == Time::FrameCount()) return;
    frameLabels.clear();
    labelFrame = Time::FrameCount();
}

void ImmediateGui::Label(float x, float y, float width, float height, std::string text, const GuiStyle& style) {
    DropIfStale();
    const float screenHeight = static_cast<float>(Input::screenHeight());
    UiTextRun run;
    // Flips y and moves to the centre: y 10 and height 20 on a 1000 pixel high screen give 980.
    run.center = {x + width * 0.5f, screenHeight - (y + height * 0.5f)};
    run.size = {width, height};
    run.text = std::move(text);
    run.fontSize = style.fontSize;
    run.color = style.textColor;
    run.alignment = style.alignment;
    frameLabels.push_back(std::move(run));
}

const std::vector<UiTextRun>& ImmediateGui::labels() {
    DropIfStale();
    return frameLabels;
}

}  // namespace engine

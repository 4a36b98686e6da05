/*
 * Plays scripted taps on a small authored menu and checks which clicks result and whether a press
 * counted as being on the UI. The fixture loads the menu, then adds a probe that behaves like
 * aiming code. A tap test installs an input script, runs frames of 0.02 s, and compares what the
 * click log and the probe recorded. The last test needs no input: it lays the canvas out and reads
 * the draw list to see where particles land among the graphics. Input is static, so the screen
 * size has to be set before anything is laid out or tapped.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiSystem.h"
#include "support/SceneFixture.h"
#include "support/ScriptFromNow.h"

using namespace engine;

namespace {

class ClickLog : public Component {
public:
    // One entry per call with its argument, in order of arrival, so a single comparison covers
    // order, count and argument values.
    std::vector<std::string> calls;
    // The menu's onClick entries find the methods by these strings, so renaming one here means
    // changing MENU too. One handler takes a number and the other a string, which covers both
    // kinds of authored argument.
    static void Reflect(Reflector<ClickLog>& r) {
        r.Handler("Add", &ClickLog::Add);
        r.Handler("Note", &ClickLog::Note);
    }
    void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
    void Note(const std::string& text) { calls.push_back("Note " + text); }
};
// The loader creates the component from its type name in the menu, so the type has to be
// registered before the fixture loads MENU.
REGISTER_COMPONENT(ClickLog);

// What aiming code does with a press: start only when the press is not on UI.
class AimProbe : public Component {
public:
    int presses = 0;
    int aims = 0;

protected:
    // Both counts matter: aims at 0 shows that the UI took the press only if presses proves that a
    // press arrived at all.
    void Update() override {
        if (!Input::ButtonPressed(0)) return;
        ++presses;
        if (!UiHitTest::IsPointerOverUi()) ++aims;
    }
};

// A 540x960 screen shows the 1080x1920 canvas at half scale.
const char* MENU = R"({"type": "Scene", "objects": [
  {"name": "Log", "components": [{"type": "ClickLog"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "LayoutRect"}], "children": [
    {"name": "Play", "components": [
      {"type": "LayoutRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
       "anchoredPosition": [0, 200], "sizeDelta": [400, 160]},
      {"type": "Image", "color": "#33AAFF", "cornerRadius": 40},
      {"type": "Button", "onClick": [
        {"target": "Log", "component": "ClickLog", "handler": "Add", "argument": 5},
        {"target": "Log", "component": "ClickLog", "handler": "Note", "argument": "hi"}]}],
     "children": [
      {"name": "Label", "components": [
        {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "PLAY", "alignment": "MiddleCenter", "fontSize": 60}]}]}]}]})";

class UiSystemTest : public SceneFixture {
protected:
    // The screen size comes before the load because the expected positions rest on the half scale,
    // 540 / 1080. The three pointers kept here belong to the scene and stay valid only while their
    // objects do.
    UiSystemTest() {
        Input::SetScreenSize(540, 960);
        LoadContext ctx("menu.json");
        SceneLoader::Load(scene, nlohmann::json::parse(MENU), ctx);
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        log = scene.Find("Log")->FindComponent<ClickLog>();
        button = scene.Find("Canvas/Play")->FindComponent<Button>();
        probe = &scene.CreateObject("Aiming").Add<AimProbe>();
    }

    // Event times are seconds since the run began.
    void Play(const std::string& events, int frames = 40) { Run(Script(events), frames); }
    // Event times are seconds from now.
    void PlayFromNow(const std::string& events, int frames) {
        // For a test that plays several scripts in a row: once the run is past 0.2 s, a tap timed
        // from the start of the run would lie entirely in the past.
        Run(std::make_unique<ScriptFromNow>(Script(events)), frames);
    }
    // Takes bare events separated by commas and adds the enclosing object and array. The size
    // passed to the parser has to match the one given to Input in the constructor.
    static std::unique_ptr<InputSource> Script(const std::string& events) {
        LoadContext ctx("tap.json");
        auto script = ScriptedInput::Parse(nlohmann::json::parse("{\"events\": [" + events + "]}"), 540, 960, ctx);
        EXPECT_TRUE(script) << ctx.problems()[0].ToString();
        return script;
    }
    // At 0.02 s a frame, the default 40 frames cover 0.8 s and 15 frames cover 0.3 s, both beyond
    // the release at 0.2 s.
    void Run(std::unique_ptr<InputSource> script, int frames) {
        Input::SetSource(std::move(script));
        Frames(frames, 0.02f);
    }
    // Created after Play under the same parent, the overlay is the later sibling and so lies on
    // top of the button. Anchors from 0 to 1 with no extra size stretch it over the whole canvas,
    // tap position included.
    SceneObject& AddOverlay(bool catchesPointer) {
        SceneObject& overlay = scene.CreateObject("Overlay", &scene.Find("Canvas")->transform());
        auto& rect = overlay.Add<LayoutRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        overlay.Add<Image>().catchesPointer = catchesPointer;
        return overlay;
    }

    ClickLog* log = nullptr;
    Button* button = nullptr;
    AimProbe* probe = nullptr;
};

// The button covers x 170..370, y 100..180 on screen; its caption covers it too.
constexpr const char* TAP_ON_BUTTON = R"({"t": 0.1, "type": "down", "x": 270, "y": 140}, {"t": 0.2, "type": "up"})";

TEST_F(UiSystemTest, ATapOnTheButtonRunsItsBindingsInOrderAndIsNotAnAim) {
    Play(TAP_ON_BUTTON);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Add 5", "Note hi"}));
    EXPECT_EQ(probe->presses, 1);
    EXPECT_EQ(probe->aims, 0) << "the press was on the button";

    // The first script ran for 40 frames, to 0.8 s, so a press at 1.0 s is still ahead. Twenty
    // more frames reach 1.2 s, after the release.
    Play(R"({"t": 1.0, "type": "down", "x": 270, "y": 600}, {"t": 1.1, "type": "up"})", 20);
    EXPECT_EQ(log->calls.size(), 2u);
    EXPECT_EQ(probe->presses, 2);
    EXPECT_EQ(probe->aims, 1) << "a press on the open game area aims";
}

TEST_F(UiSystemTest, ListenersAddedInCodeRunAfterTheAuthoredBindingsAndTheUisListenersBeforeThem) {
    button->AddClickHandler([this] { log->calls.push_back("listener"); });
    // Added last but expected first: the order follows the kind of listener, not the time it was
    // added.
    scene.ui().AddClickListener([this] { log->calls.push_back("any click"); });
    Play(TAP_ON_BUTTON);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"any click", "Add 5", "Note hi", "listener"}));
}

TEST_F(UiSystemTest, APressAndReleaseWithinOneFrameStillClicksOnce) {
    // Frames end at multiples of 0.02 s, so 0.101 and 0.105 both fall between 0.10 and 0.12, and
    // one frame receives the press and the release together.
    Play(R"({"t": 0.101, "type": "down", "x": 270, "y": 140}, {"t": 0.105, "type": "up"})");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Add 5", "Note hi"}));
}

TEST_F(UiSystemTest, ClicksNeedAnInteractableButtonAndAPressThatStartsAndEndsOnIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* events;
        bool clicks;
        bool overUi;  // the press counted as over UI
    };
    // A press can be on the UI without leading to a click: a button that can't be used still keeps
    // the press from aiming. Only the hidden button and the press that starts outside leave
    // nothing under the pointer. Where an image lets the pointer through, the button beneath gets
    // the click as usual.
    const std::vector<Case> cases{
        {"plain tap", [] {}, TAP_ON_BUTTON, true, true},
        {"button not interactable", [this] { button->interactable = false; }, TAP_ON_BUTTON, false, true},
        {"group above not interactable",
         [this] { scene.Find("Canvas")->Add<FadeGroup>().interactable = false; },
         TAP_ON_BUTTON, false, true},
        {"button component disabled", [this] { button->SetEnabled(false); }, TAP_ON_BUTTON, false, true},
        {"a blocking image on top", [this] { AddOverlay(true); }, TAP_ON_BUTTON, false, true},
        {"an image on top that lets the pointer through", [this] { AddOverlay(false); }, TAP_ON_BUTTON,
         true, true},
        {"a blocking image in a group that does not block",
         [this] { AddOverlay(true).Add<FadeGroup>().blocksRaycasts = false; }, TAP_ON_BUTTON,
         true, true},
        {"button hidden", [this] { button->sceneObject().Activate(false); }, TAP_ON_BUTTON, false, false},
        {"dragged off before release", [] {},
         R"({"t": 0.1, "type": "down", "x": 270, "y": 140}, {"t": 0.15, "type": "move", "x": 270, "y": 400},
            {"t": 0.2, "type": "up"})",
         false, true},
        {"dragged on from outside", [] {},
         R"({"t": 0.1, "type": "down", "x": 270, "y": 400}, {"t": 0.15, "type": "move", "x": 270, "y": 140},
            {"t": 0.2, "type": "up"})",
         false, false},
    };
    int anyClicks = 0;
    // Added once, ahead of the loop. Adding it per case would leave the earlier listeners in place
    // and count each click several times.
    scene.ui().AddClickListener([&anyClicks] { ++anyClicks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        anyClicks = 0;
        // Back to the authored menu and the start of the run.
        log->calls.clear();
        probe->presses = probe->aims = 0;
        button->interactable = true;
        button->SetEnabled(true);
        button->sceneObject().Activate(true);
        // The group is looked up on the canvas itself. One that sits on the overlay goes away
        // together with the overlay.
        if (auto* group = scene.Find("Canvas")->FindComponent<FadeGroup>()) scene.Destroy(*group);
        if (SceneObject* overlay = scene.Find("Canvas/Overlay")) scene.Destroy(*overlay);
        // Carries out the removals now, so that an old overlay or group can't affect the case
        // arranged next.
        scene.FlushDestroyed();
        c.arrange();
        PlayFromNow(c.events, 15);
        EXPECT_EQ(!log->calls.empty(), c.clicks);
        // The listener runs once per click, although that click runs two bindings.
        EXPECT_EQ(anyClicks, c.clicks ? 1 : 0);
        // The press reaches the probe in all cases, so the aims check below depends only on what
        // lay under the pointer.
        EXPECT_EQ(probe->presses, 1);
        EXPECT_EQ(probe->aims, c.overUi ? 0 : 1);
    }
}

TEST_F(UiSystemTest, AParticleEffectOnACanvasDrawsAmongItsGraphicsInCanvasUnits) {
    // Under the Play button (centre 0, -660 in canvas units: screen 270, 140), ahead of its caption.
    SceneObject& sparks = scene.CreateObject("Sparks", &scene.Find("Canvas/Play")->transform());
    sparks.Add<LayoutRect>();
    scene.SuspendLifecycle();  // the effect reads its settings when created
    ParticleEffect& effect = sparks.Add<ParticleEffect>();
    // With no automatic start, no looping and no steady emission, the six particles of the burst
    // released by Play() are the only ones.
    effect.playOnAwake = false;
    effect.looping = false;
    effect.emissionRate = 0.0f;
    effect.burstCount = 6;
    // A point shape and zero speed keep all the particles at the button's centre: 200 + 160 / 2 =
    // 280 canvas units up, or 140 pixels at half scale.
    effect.shape = ParticleSettings::Shape::Point;
    effect.speed = {0.0f, 0.0f};
    effect.size = {40.0f, 40.0f};
    // Keeps the size at 40 throughout, so the check doesn't depend on a particle's age. The
    // lifetime of 1 s far outlasts the two frames run here.
    effect.endSize = 1.0f;
    effect.lifetime = {1.0f, 1.0f};
    effect.worldSpace = false;
    effect.texture = "soft-circle";
    scene.ResumeLifecycle();
    effect.Play();
    Frames(2, 0.02f);
    const UiDrawList& list = scene.ui().LayOut();
    std::vector<std::string> order;
    // An item that isn't a quad is recorded as text, and quads are told apart by texture. The
    // order list therefore mirrors the drawing order, back to front.
    for (const UiDrawItem& item : list.items) {
        if (const auto* quad = std::get_if<UiQuad>(&item)) {
            order.push_back(quad->texture == "soft-circle" ? "spark" : "image");
            if (quad->texture != "soft-circle") continue;
            EXPECT_NEAR(quad->center.x, 270.0f, 0.5f);
            EXPECT_NEAR(quad->center.y, 140.0f, 0.5f);
            EXPECT_NEAR(quad->size.x, 20.0f, 0.01f) << "40 canvas units at half scale";
        } else {
            order.push_back("text");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"image", "text", "spark", "spark", "spark", "spark", "spark", "spark"}))
        << "the caption is a sibling before it; the sparks come after";
}

}  // namespace

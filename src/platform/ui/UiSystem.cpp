/*
 * Runs the UI's two halves of a frame: HandlePointer finds the graphic under the pointer and turns
 * presses into clicks, and LayOut places the elements and rebuilds the draw list. LayOut also
 * saves the graphics that catch the pointer, so the next HandlePointer can test them without
 * another layout. Both use _frame as scratch space, whose pointers hold only during the pass that
 * filled them. What must last longer is kept in _targets, _pressed and _underPointer, which are
 * resolved again on use.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Trail.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where a local rectangle of an element lands on screen.
struct Placement {
    glm::vec2 center, size;
    float rotation;
    glm::vec2 pixelsPerUnit;
};

// The lengths of the matrix's first two columns are the pixels per canvas unit on each axis. At a
// scale of 2, a 100 by 40 rectangle comes out as 200 by 80 pixels. The rotation is the angle of
// the local x axis.
Placement Place(const Transform& t, const UiRect& local) {
    const glm::mat4& m = t.localToWorldMatrix();
    const glm::vec2 axisX(m[0]), axisY(m[1]);
    const glm::vec2 perUnit(glm::length(axisX), glm::length(axisY));
    return {glm::vec2(m * glm::vec4(local.center(), 0.0f, 1.0f)), local.size * perUnit,
            std::atan2(axisX.y, axisX.x), perUnit};
}

}  // namespace

void UiSystem::HandlePointer() {
    Graphic* hit = nullptr;
    // Set by LayOut and used up once below, so a second call with no LayOut between them lays the
    // scene out afresh.
    if (_targetsFromLayout) {
        hit = TopmostTarget(Input::mousePosition());
    } else if (_scene.FindFirst<Canvas>()) {
        UiLayout::Run(_scene, ScreenSize(), _frame);
        hit = TopmostAt(_frame.elements, Input::mousePosition());
        // The lists hold raw pointers that are valid only during this pass, so they are emptied at
        // once.
        _frame.canvases.clear();
        _frame.elements.clear();
        _frame.buttons.clear();
        _frame.particles.clear();
        _frame.trails.clear();
    }
    _targetsFromLayout = false;
    _underPointer = hit;
    // Runs even with nothing hit, since a release away from the UI must still end the press.
    HandlePress(hit);
}

Graphic* UiSystem::TopmostTarget(glm::vec2 point) const {
    // Targets are stored in draw order, back to front, so the walk starts at the topmost. An entry
    // whose graphic or rectangle no longer resolves is skipped.
    for (auto it = _targets.rbegin(); it != _targets.rend(); ++it) {
        Graphic* graphic = it->graphic.Get();
        const LayoutRect* rect = it->rect.Get();
        if (graphic && rect && rect->ContainsScreenPoint(point)) return graphic;
    }
    return nullptr;
}

Graphic* UiSystem::TopmostAt(const std::vector<UiElement>& elements, glm::vec2 point) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // The layout sets catchesPointer only on elements with a rectangle, so rect needs no null
        // check here.
        if (it->catchesPointer && it->rect->ContainsScreenPoint(point)) return it->graphic;
    }
    return nullptr;
}

void UiSystem::HandlePress(Graphic* hit) {
    Button* hitButton = hit ? hit->FindInAncestors<Button>() : nullptr;
    if (Input::ButtonPressed(0)) {
        _pressBeganOverUi = hit != nullptr;
        // A press on a disabled button, or beside any button, records null, so sliding onto a
        // usable button before releasing does not click it.
        _pressed = hitButton && hitButton->IsEnabledInTree() && hitButton->IsInteractable() ? hitButton : nullptr;
    } else if (!Input::ButtonHeld(0) && !Input::ButtonReleased(0)) {
        // Not reached in the frame of the release, so the game can still ask then whether the
        // press began over the UI.
        _pressBeganOverUi = false;
    }
    if (!Input::ButtonReleased(0)) return;
    Button* pressed = _pressed.Get();
    _pressed = nullptr;
    // A click needs the release to land on the button that took the press, and that button to be
    // usable still. Press and release in the same frame also click, because the press is recorded
    // first.
    if (!pressed || pressed != hitButton || !pressed->IsEnabledInTree() || !pressed->IsInteractable()) return;
    for (const auto& listener : _clickListeners) listener();
    pressed->Click();
}

SceneObject* UiSystem::objectUnderPointer() const {
    Graphic* graphic = _underPointer.Get();
    return graphic ? &graphic->sceneObject() : nullptr;
}

const UiDrawList& UiSystem::LayOut() {
    UiLayout::Run(_scene, ScreenSize(), _frame);
    // Saved for the next HandlePointer, in draw order, because the frame's own lists are emptied
    // before this method returns.
    _targets.clear();
    for (const UiElement& element : _frame.elements) {
        if (element.catchesPointer) _targets.push_back({element.graphic, element.rect});
    }
    _targetsFromLayout = true;
    // The pressed look shows while the pointer is still over the pressed button.
    Graphic* under = TopmostAt(_frame.elements, Input::mousePosition());
    const Button* pressedOver = _pressed && under && under->FindInAncestors<Button>() == _pressed.Get()
                                    ? _pressed.Get() : nullptr;
    _tints.clear();
    for (const UiButtonEntry& entry : _frame.buttons) {
        const Button& button = *entry.button;
        // A button without an explicit target tints the first graphic on its own object; with
        // neither it has nothing to tint.
        const Graphic* target = button.targetGraphic ? button.targetGraphic.Get() : entry.ownGraphic;
        if (!target) continue;
        const bool usable = button.interactable && entry.groupsInteractable;
        // Disabled wins over pressed. If two buttons share a target, the one later in the layout
        // sets its tint.
        _tints.insert_or_assign(target, !usable ? button.disabledColor
                                           : (&button == pressedOver ? button.pressedColor : button.normalColor));
    }
    _drawList.Clear();
    size_t nextParticles = 0, nextTrail = 0;
    // Runs one index past the last element, since an effect met after the last graphic has
    // `before` equal to the element count: 3 when there are 3 elements. The layout records
    // `before` in rising order, so one forward cursor per list is enough. At the same index,
    // particles go under trails.
    for (size_t i = 0; i <= _frame.elements.size(); ++i) {
        for (; nextParticles < _frame.particles.size() && _frame.particles[nextParticles].before == i; ++nextParticles)
            AddParticles(_frame.particles[nextParticles]);
        for (; nextTrail < _frame.trails.size() && _frame.trails[nextTrail].before == i; ++nextTrail)
            AddTrail(_frame.trails[nextTrail]);
        if (i == _frame.elements.size()) break;
        const UiElement& element = _frame.elements[i];
        const auto tint = _tints.find(element.graphic);
        AddGraphic(element, tint == _tints.end() ? Color::White() : tint->second);
    }
    _frame.elements.clear();
    _frame.buttons.clear();
    _frame.particles.clear();
    _frame.trails.clear();
    return _drawList;
}

void UiSystem::AddGraphic(const UiElement& element, Color tint) {
    const Graphic& graphic = *element.graphic;
    const LayoutRect* rect = element.rect;
    if (!rect) return;
    Color color = Multiply(graphic.color, tint);
    color.a *= element.alpha;
    // Text whose own colour is fully transparent is dropped here together with its outline and
    // shadow.
    if (color.a <= 0.0f) return;

    if (typeid(graphic) == typeid(Image)) {
        const auto* image = static_cast<const Image*>(&graphic);
        UiRect local = rect->rect();
        glm::vec2 uvMax(1.0f);
        // A partial fill shrinks the rectangle and the texture range alike, so the picture is cut
        // off rather than squeezed. The lower-left corner stays put: 200 by 50 filled horizontally
        // to 0.25 becomes 50 by 50 with uvMax.x at 0.25.
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        if (image->fillMethod == ImageFill::Horizontal) {
            uvMax.x = fill;
            local.size.x *= fill;
        } else if (image->fillMethod == ImageFill::Vertical) {
            uvMax.y = fill;
            local.size.y *= fill;
        }
        if (local.size.x <= 0.0f || local.size.y <= 0.0f) return;
        const Placement p = Place(rect->transform(), local);
        // The smaller axis scale keeps corners round under uneven scaling, and the cap at half the
        // shorter side is what UiQuad promises.
        const float radius = std::min(image->cornerRadius * std::min(p.pixelsPerUnit.x, p.pixelsPerUnit.y),
                                      0.5f * std::min(p.size.x, p.size.y));
        _drawList.items.emplace_back(
            UiQuad{p.center, p.size, p.rotation, color, std::max(radius, 0.0f), image->sprite, glm::vec2(0.0f), uvMax});
    } else if (typeid(graphic) == typeid(Text)) {
        const auto* text = static_cast<const Text*>(&graphic);
        if (text->text.empty()) return;
        // Padding comes off both sides, so the area keeps the rectangle's centre: 200 wide with a
        // padding of 10 leaves 180.
        const UiRect area{rect->rect().center() - 0.5f * text->TextArea(rect->rect().size),
                          text->TextArea(rect->rect().size)};
        const Placement p = Place(rect->transform(), area);
        Color outline = text->outlineColor, shadow = text->shadowColor;
        // Outline and shadow fade with the groups but do not take the button tint.
        outline.a *= element.alpha;
        shadow.a *= element.alpha;
        // FittedSize gets the full rectangle, not `area`, because it subtracts the padding itself;
        // passing `area` would take it off twice.
        _drawList.items.emplace_back(UiTextRun{p.center, p.size, p.rotation, text->text, text->font,
                                               text->FittedSize(rect->rect().size) * p.pixelsPerUnit.y, color,
                                               text->alignment, outline, text->outlineWidth * p.pixelsPerUnit.y,
                                               shadow, text->shadowOffset * p.pixelsPerUnit});
    }
}

void UiSystem::AddParticles(const UiParticles& entry) {
    const ParticleSystem& system = entry.effect->system();
    const glm::mat4& emitter = entry.effect->transform().localToWorldMatrix();
    // Sizes are canvas units, like everything on a canvas, unless simulated in screen pixels.
    const float pixelsPerUnit = system.settings.worldSpace ? 1.0f : glm::length(glm::vec2(emitter[0]));
    // The look's centre is used as a screen position as it stands; only the size is converted to
    // pixels.
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const ParticleSystem::Look look = system.LookOf(particle, emitter);
        Color color{look.color.r, look.color.g, look.color.b, look.color.a * entry.alpha};
        if (color.a <= 0.0f) continue;
        _drawList.items.emplace_back(UiQuad{glm::vec2(look.centre), glm::vec2(look.size * pixelsPerUnit), look.rotation,
                                            color, 0.0f, entry.effect->texture, glm::vec2(0.0f), glm::vec2(1.0f)});
    }
}

// A trail on a canvas is a row of round dots, close enough to read as a
// stroke; its points are screen pixels already, its widths canvas units.
void UiSystem::AddTrail(const UiTrail& entry) {
    const Trail& trail = *entry.trail;
    const auto& points = trail.geometry().points();
    if (points.size() < 2) return;
    const float pixelsPerUnit = glm::length(glm::vec2(trail.transform().localToWorldMatrix()[0]));
    const float now = Time::Seconds();
    // The floor keeps the divisions below from dividing by zero when the trail's time is 0.
    const float life = std::max(trail.time, 1e-4f);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 from(points[i].position), to(points[i + 1].position);
        // Age runs from 0 for a new point to 1 at the end of its life, and blends start width and
        // colour into the end ones.
        const float ageFrom = std::clamp((now - points[i].born) / life, 0.0f, 1.0f);
        const float ageTo = std::clamp((now - points[i + 1].born) / life, 0.0f, 1.0f);
        const float widest = std::max(trail.startWidth, trail.endWidth) * pixelsPerUnit;
        // Dots are spaced at 30% of the widest width, but at least a pixel apart, which bounds
        // their number. With a width of 20 pixels the spacing is 6, so points 50 pixels apart get
        // 9 dots.
        const float spacing = std::max(widest * 0.3f, 1.0f);
        const int dots = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / spacing)));
        for (int d = 0; d < dots; ++d) {
            // f stays below 1, so a shared point is drawn once, as the first dot of the next
            // segment.
            const float f = static_cast<float>(d) / static_cast<float>(dots);
            const float age = ageFrom + (ageTo - ageFrom) * f;
            const float width = (trail.startWidth + (trail.endWidth - trail.startWidth) * age) * pixelsPerUnit;
            const glm::vec4 c = glm::mix(trail.startColor.ToVec4(), trail.endColor.ToVec4(), age);
            const Color color{c.r, c.g, c.b, c.a * entry.alpha};
            if (width <= 0.0f || color.a <= 0.0f) continue;
            // A corner radius of half the width turns the square quad into a round dot.
            _drawList.items.emplace_back(UiQuad{from + (to - from) * f, glm::vec2(width), 0.0f, color, 0.5f * width,
                                                std::string(), glm::vec2(0.0f), glm::vec2(1.0f)});
        }
    }
}

}  // namespace engine

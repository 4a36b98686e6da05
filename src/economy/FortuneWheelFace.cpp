/*
 * Builds the wheel's face as child objects, one rotated wedge with an item picture for each
 * segment of the linked FortuneWheel. OnEnabled compares the wheel's item names with those last
 * drawn and calls Build only when they differ. Build removes the slices it made before and records
 * the new ones for the next time.
 */
#include "economy/FortuneWheelFace.h"

#include "economy/FortuneWheel.h"
#include "economy/WheelSegments.h"
#include "core/ItemRefCodec.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"


namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(FortuneWheelFace);

void FortuneWheelFace::Reflect(Reflector<FortuneWheelFace>& r) {
    r.Field("wheel", &FortuneWheelFace::wheel);
    r.Field("segmentColors", &FortuneWheelFace::segmentColors);
    r.Field("pictureSize", &FortuneWheelFace::pictureSize);
    r.Field("pictureDistance", &FortuneWheelFace::pictureDistance);
}

namespace {

// Adds the LayoutRect here, which is why Build can dereference the one it finds without a test.
SceneObject& AddElement(Scene& scene, Transform& parent, const std::string& name) {
    SceneObject& element = scene.CreateObject(name);
    element.transform().SetParent(&parent, false);
    element.Add<LayoutRect>();
    return element;
}

}  // namespace

void FortuneWheelFace::OnEnabled() {
    const FortuneWheel* owner = wheel.Get();
    if (!owner) return;
    std::vector<std::string> items;
    for (const ItemRef& item : owner->objectsOneByOne) items.push_back(item.name);
    // The order counts too, so the same items in other segments are drawn again.
    if (items != _drawn) {
        // Must come before Build, which takes the number of segments from this list.
        _drawn = std::move(items);
        Build();
    }
}

void FortuneWheelFace::Build() {
    for (const Ref<SceneObject>& slice : _slices)
        if (SceneObject* old = slice.Get()) scene().Destroy(*old);
    _slices.clear();
    const FortuneWheel* owner = wheel.Get();
    const std::optional<WheelSegments> segments = WheelSegments::For(static_cast<int>(_drawn.size()));
    const LayoutRect* face = FindComponent<LayoutRect>();
    // The old slices are already gone here, so a list emptied since the last build leaves a bare
    // face.
    if (!owner || !segments || !face) return;
    const float width = static_cast<float>(segments->width());
    // Half the shorter side, so the circle fits a face that isn't square.
    const float radius = 0.5f * std::min(face->sizeDelta.x, face->sizeDelta.y);
    for (int k = 0; k < segments->count(); ++k) {
        const ItemRef& item = owner->objectsOneByOne[static_cast<size_t>(k)];
        // Clockwise from the top, as the pointer meets them while the wheel turns the other way.
        const float middle = (static_cast<float>(k) + 0.5f) * width;
        SceneObject& slice = AddElement(scene(), transform(), "Segment " + std::to_string(k) + " " + item.name);
        LayoutRect& sliceRect = *slice.FindComponent<LayoutRect>();
        // Each slice spans the whole wheel, so turning it is enough to bring its wedge into place.
        sliceRect.sizeDelta = glm::vec2(2.0f * radius);
        // Negative because positive angles run counter-clockwise: with segments 45 degrees wide,
        // segment 2 has its middle at 112.5 and is turned by -112.5.
        slice.transform().SetLocalEulerAngles({0.0f, 0.0f, -middle});
        Image& wedge = slice.Add<Image>();
        // The sprite is chosen by width, "wedge-45" for 45 degrees, so each segment width in use
        // needs its own sprite.
        wedge.sprite = "wedge-" + std::to_string(segments->width());
        wedge.catchesPointer = false;
        // Colours repeat round the wheel: with three of them, segment 4 takes colour 1. The test
        // also avoids a remainder by zero.
        if (!segmentColors.empty()) wedge.color = segmentColors[static_cast<size_t>(k) % segmentColors.size()];

        SceneObject& picture = AddElement(scene(), slice.transform(), "Picture");
        LayoutRect& pictureRect = *picture.FindComponent<LayoutRect>();
        pictureRect.sizeDelta = glm::vec2(pictureSize);
        // The slice is already turned, so straight up in it points outwards along the wedge's
        // middle; a radius of 200 and a distance of 0.6 put the picture 120 from the centre.
        pictureRect.SetAnchoredPosition({0.0f, radius * pictureDistance});
        Image& image = picture.Add<Image>();
        const Item* asset = item.Get();
        image.sprite = asset ? asset->picture : "";
        image.catchesPointer = false;
        _slices.push_back(&slice);
    }
}

}  // namespace splashrun

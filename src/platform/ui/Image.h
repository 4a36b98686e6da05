#pragma once
// A filled rectangle, optionally with rounded corners, a texture and a
// partial fill (a progress bar).
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/ui/Graphic.h"

#include <array>
#include <string>

namespace engine {

enum class ImageFill { None, Horizontal, Vertical };

template <>
struct EnumNames<ImageFill> {
    static constexpr std::array names{"None", "Horizontal", "Vertical"};
};

class Image final : public Graphic {
public:
    // A texture the renderer knows by name (a generated one or a PNG asset);
    // empty draws plain colour.
    std::string sprite;
    float cornerRadius = 0.0f;  // canvas units; 0 is a sharp rectangle
    // Horizontal fills from the left, Vertical from the bottom, by fillAmount (0..1).
    ImageFill fillMethod = ImageFill::None;
    float fillAmount = 1.0f;

    static void Reflect(Reflector<Image>& r);
};

}  // namespace engine

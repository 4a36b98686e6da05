/*
 * Registers the image component and reflects its own fields after the ones it inherits from
 * Graphic, such as the colour.
 */
#include "platform/ui/Image.h"

#include "platform/reflect/TypeRegistry.h"

namespace engine {

void Image::Reflect(Reflector<Image>& r) {
    r.Inherit<Graphic>();
    r.Field("sprite", &Image::sprite);
    r.Field("cornerRadius", &Image::cornerRadius, {.unit = "canvas units"});
    r.Field("fillMethod", &Image::fillMethod);
    r.Field("fillAmount", &Image::fillAmount);
}
REGISTER_COMPONENT(Image);

}  // namespace engine

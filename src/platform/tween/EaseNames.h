/*
 * Maps the easing curves to their text names by position, so the order must match the enum.
 */
#pragma once
// Easing curves authored by name in data ("InSine").
#include "platform/reflect/EnumNames.h"
#include "platform/tween/Ease.h"

#include <array>

namespace engine {

template <>
struct EnumNames<Ease> {
    static constexpr std::array names{"Linear",  "InSine",  "OutSine",  "InOutSine", "InQuad",
                                      "OutQuad", "InOutQuad", "InCubic", "OutCubic",  "InCirc",
                                      "OutCirc", "OutBack", "OutElastic", "OutBounce", "Flash"};
};
// Flash has value 14, so 15 names are required; a wrong order still compiles.
static_assert(EnumNames<Ease>::names.size() == static_cast<size_t>(Ease::Flash) + 1, "one name per curve");

}  // namespace engine

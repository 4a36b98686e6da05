/*
 * Defines the nine text positions and their names for reflection.
 */
#pragma once
// Where text sits in its rectangle.
#include "platform/reflect/EnumNames.h"

#include <array>

namespace engine {

// The order matters: UiScreenLayer::DrawText takes value % 3 as column and value / 3 as row, so
// MiddleRight (5) is column 2, row 1.
enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

}  // namespace engine

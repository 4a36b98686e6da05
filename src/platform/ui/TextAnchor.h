/*
 * Lists nine text positions, row by row from the top, with a table of their names that must stay
 * in the same order as the enumerators.
 */
#pragma once
// Where text sits in its rectangle.
#include "platform/reflect/FieldCodec.h"

#include <array>

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

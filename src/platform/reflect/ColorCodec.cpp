/*
 * Reads a colour from hex text or a number array, assigning it only once the whole value has
 * parsed, so an error leaves the old colour.
 */
#include "platform/reflect/FieldCodec.h"

#include <cstdio>

namespace engine {

void FieldCodec<Color>::Load(Color& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is tested too because sscanf ignores trailing text. "#FF8000" gives 255, 128,
        // 0 and keeps alpha 255, so about (1, 0.5, 0, 1).
        const bool parsed = (text.size() == 7 && std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                            (text.size() == 9 && std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!parsed) return ctx.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        return ctx.Error(path, "expected a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\"");
    // Three numbers leave the alpha at 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Error(JsonIndex(path, i), "expected a number");
        c[i] = j[i].get<float>();
    }
    v = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine

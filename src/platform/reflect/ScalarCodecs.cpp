/*
 * Holds the shared loading and saving of numbers, enum names, flags and texts behind the field
 * codecs. A loader that rejects a single value reports it to the LoadContext under its JSON path
 * and leaves the destination as it was, so a field keeps its earlier value.
 */
#include "platform/reflect/FieldCodec.h"

#include <cmath>

namespace engine {

bool LoadWholeNumber(long long& v, long long least, long long most, const nlohmann::json& j, LoadContext& ctx,
                     const std::string& path) {
    // The JSON library reads 3.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!j.is_number_integer()) {
        ctx.Error(path, "expected a whole number");
        return false;
    }
    const auto wide = j.get<long long>();
    // Both limits are allowed: with 0 and 255, 255 is stored and 256 is reported.
    if (wide < least || wide > most) {
        ctx.Error(path, "number out of range");
        return false;
    }
    v = wide;
    return true;
}

bool LoadNumber(double& v, double largest, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) {
        ctx.Error(path, "expected a number");
        return false;
    }
    const double wide = j.get<double>();
    // One limit serves both signs: with a largest of 100, -100 passes and -100.5 does not.
    if (!std::isfinite(wide) || std::fabs(wide) > largest) {
        ctx.Error(path, "number out of range");
        return false;
    }
    v = wide;
    return true;
}

void LoadNumbers(float* v, int count, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    // The size must match exactly, so the loop below never indexes past the array.
    if (!j.is_array() || j.size() != static_cast<size_t>(count))
        return ctx.Error(path, "expected an array of " + std::to_string(count) + " numbers");
    // A bad element does not stop the rest: each reports under its own index, such as path[1], and
    // the good ones are stored.
    for (int i = 0; i < count; ++i) FieldCodec<float>::Load(v[i], j[i], ctx, JsonIndex(path, i));
}

bool LoadEnumIndex(size_t& index, const char* const* names, size_t count, const nlohmann::json& j, LoadContext& ctx,
                   const std::string& path) {
    // JSON that is not a string falls through to the same error as an unknown name, which lists
    // the accepted names.
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        for (size_t i = 0; i < count; ++i) {
            if (text == names[i]) {
                index = i;
                return true;
            }
        }
    }
    std::string expected;
    for (size_t i = 0; i < count; ++i) expected += (expected.empty() ? "" : ", ") + std::string(names[i]);
    ctx.Error(path, "expected one of: " + expected);
    return false;
}

nlohmann::json NumberJson(long long v) { return v; }
nlohmann::json NumberJson(unsigned long long v) { return v; }
nlohmann::json NumberJson(double v) { return v; }

nlohmann::json NumbersJson(const float* v, int count) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < count; ++i) out.push_back(v[i]);
    return out;
}

nlohmann::json TextJson(std::string_view v) { return std::string(v); }

void FieldCodec<bool>::Load(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_boolean()) return ctx.Error(path, "expected true or false");
    v = j.get<bool>();
}

nlohmann::json FieldCodec<bool>::Save(const bool& v) { return v; }

void FieldCodec<std::string>::Load(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_string()) return ctx.Error(path, "expected a text");
    v = j.get<std::string>();
}

}  // namespace engine

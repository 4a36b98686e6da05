#pragma once
// A handler's authored argument (button bindings, animation events): nothing,
// true or false, a whole number, a number or a text (also an object's path).
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

using HandlerValue = std::variant<std::monostate, bool, long long, double, std::string>;

// The argument as the handler's parameter type; a load-time check has made
// sure the authored kind fits, so a mismatch here reads as the type's zero.
template <typename Arg>
Arg HandlerValueAs(const HandlerValue& value) {
    if constexpr (std::is_same_v<Arg, bool>) {
        const bool* flag = std::get_if<bool>(&value);
        return flag && *flag;
    } else if constexpr (std::is_arithmetic_v<Arg>) {
        if (const long long* whole = std::get_if<long long>(&value)) return static_cast<Arg>(*whole);
        if (const double* number = std::get_if<double>(&value)) return static_cast<Arg>(*number);
        return Arg{};
    } else {
        static_assert(std::is_same_v<Arg, std::string>);
        const std::string* text = std::get_if<std::string>(&value);
        return text ? *text : std::string();
    }
}

}  // namespace engine

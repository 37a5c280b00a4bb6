#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace QATools {

// One value handed to a tester action: the kinds its tags and text inputs can carry.
using TesterArgument = std::variant<int32_t, float, double, bool, std::string>;
using TesterArguments = std::vector<TesterArgument>;

// The kind of a text-input parameter.
enum class ArgTypes { Int = 0, Float = 1, Double = 2, Bool = 3, String = 4 };

template <class T>
constexpr ArgTypes ArgTypeOf();
template <>
constexpr ArgTypes ArgTypeOf<int32_t>() { return ArgTypes::Int; }
template <>
constexpr ArgTypes ArgTypeOf<float>() { return ArgTypes::Float; }
template <>
constexpr ArgTypes ArgTypeOf<double>() { return ArgTypes::Double; }
template <>
constexpr ArgTypes ArgTypeOf<bool>() { return ArgTypes::Bool; }
template <>
constexpr ArgTypes ArgTypeOf<std::string>() { return ArgTypes::String; }

// Converts typed-in texts by the kinds of a function's parameters, as a text input does. Logs
// "Invalid amount of args to execute the funcion <name>" (info) when the counts differ and
// "Could not convert <text> to int|float|double|bool" (error) at the first text that does not
// convert; none then.
std::optional<TesterArguments> TryToConvertArgs(const std::string& functionName, const std::vector<ArgTypes>& kinds,
                                                const std::vector<std::string>& texts);

// The one argument as the parameter type; std::invalid_argument when it is of another kind (a
// button whose fixed arguments do not fit its function).
template <class T>
T ArgumentAs(const TesterArgument& argument, const std::string& functionName) {
  if (const T* value = std::get_if<T>(&argument)) return *value;
  throw std::invalid_argument("The fixed arguments do not fit the parameters of " + functionName);
}

}  // namespace QATools

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.hpp"

namespace Vantorel::View::Common {

// Whether a view object is a value (an enumeration, a record held by value), which a view has
// from the start, or a reference, which it has only once Setup got a non-empty one. Texts and
// lists count as references that are never empty once given, like the objects they stand for.
template <class T>
struct ViewObjectTraits {
  static constexpr bool isValue = true;
  static bool IsEmpty(const T&) { return false; }
};
template <class T>
struct ViewObjectTraits<T*> {
  static constexpr bool isValue = false;
  static bool IsEmpty(T* const& object) { return object == nullptr; }
};
template <class T>
struct ViewObjectTraits<std::shared_ptr<T>> {
  static constexpr bool isValue = false;
  static bool IsEmpty(const std::shared_ptr<T>& object) { return object == nullptr; }
};
template <class T>
struct ViewObjectTraits<Engine::Ref<T>> {
  static constexpr bool isValue = false;
  static bool IsEmpty(const Engine::Ref<T>& object) { return !object; }
};
template <>
struct ViewObjectTraits<std::string> {
  static constexpr bool isValue = false;
  static bool IsEmpty(const std::string&) { return false; }
};
template <class T>
struct ViewObjectTraits<std::vector<T>> {
  static constexpr bool isValue = false;
  static bool IsEmpty(const std::vector<T>&) { return false; }
};

}  // namespace Vantorel::View::Common

#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app_core/service_locator/GameServices.hpp"

namespace QATools {

// The game service a cheat works on; a cheat pressed where that service does not run (no stage,
// no start-up) fails with `what` instead of doing half its work.
template <class T>
std::shared_ptr<T> RequireService(const char* what) {
  auto service = ServiceLocator::GameServices::GetService<T>();
  if (!service) throw std::runtime_error(what);
  return service;
}

// The typed-in text as a whole number (digits with an optional minus, nothing around them).
inline std::optional<int> WholeNumber(const std::string& text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace QATools

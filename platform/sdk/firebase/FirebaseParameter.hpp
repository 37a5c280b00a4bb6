#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Engine::Sdk {

// One parameter of an analytics platform event: a text or a number.
struct FirebaseParameter {
  std::string Name;
  std::variant<std::string, double> Value;

  FirebaseParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
  FirebaseParameter(std::string name, double value) : Name(std::move(name)), Value(value) {}

  friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};

}  // namespace Engine::Sdk

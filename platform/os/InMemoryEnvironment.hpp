/*
 * Answers variable lookups from a map that starts empty or from a given list and changes only
 * through Set and Unset.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "platform/os/IEnvironment.hpp"

namespace Engine {

// Variables a test sets by hand; nothing of the real environment shows through.
class InMemoryEnvironment : public IEnvironment {
 public:
  InMemoryEnvironment() = default;
  InMemoryEnvironment(std::initializer_list<std::pair<const std::string, std::string>> variables)
      : variables_(variables) {}

  std::optional<std::string> Get(const std::string& name) const override {
    auto found = variables_.find(name);
    if (found == variables_.end()) return std::nullopt;
    return found->second;
  }

  // Adds the variable or replaces its value. Setting "" still leaves it set; only Unset makes Get
  // return none again.
  void Set(const std::string& name, std::string value) { variables_[name] = std::move(value); }
  void Unset(const std::string& name) { variables_.erase(name); }

 private:
  std::map<std::string, std::string> variables_;
};

}  // namespace Engine

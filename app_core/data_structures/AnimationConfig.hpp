#pragma once

#include <string>
#include <utility>

namespace Vantorel::DataStructures {

// One animation step: its name and how long it plays, in seconds.
struct AnimationConfig {
  AnimationConfig() = default;
  AnimationConfig(std::string name, float duration) : name(std::move(name)), duration(duration) {}
  explicit AnimationConfig(const std::pair<std::string, float>& step) : name(step.first), duration(step.second) {}

  std::string name;
  float duration = 0.0f;
};

}  // namespace Vantorel::DataStructures

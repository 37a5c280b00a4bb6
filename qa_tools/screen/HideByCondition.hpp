#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"

namespace QATools {

enum class BuildTypes { Production = 0, Debug = 1 };

// Removes its object from development or release builds, or from one platform (set per screen:
// "byPlatform", "platformToHide", "byBuild", "buildToHide"), once when the object starts.
class HideByCondition : public Engine::Behaviour {
 public:
  bool byPlatform = false;
  std::string platformToHide;
  bool byBuild = false;
  BuildTypes buildToHide = BuildTypes::Production;

  void Deserialize(const Engine::FieldReader& fields) override;
  // Whether the object should be hidden in this build and on this platform.
  bool ShouldHide() const;

 protected:
  void Start() override;
};

}  // namespace QATools

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/template_leftovers/ModularMechanic.hpp"

namespace Mvp {

// Switches of the template's modular mechanics, read from the asset bundle "modular-mechanic".
// The game never creates it.
class ModularMechanicService {
 public:
  static constexpr const char* BundleName = "modular-mechanic";

  // Loads every mechanic of the bundle; fails when the bundle cannot be loaded.
  void Setup();
  // The state of the first mechanic with the key; false, with an error line, for an unknown key.
  bool GetMechanicState(const std::string& mechanicKey) const;
  bool TryGetMechanicData(const std::string& mechanicKey, std::shared_ptr<ModularMechanic>& mechanic) const;
  // An unknown key has no mechanic to change.
  void ToggleMechanic(const std::string& mechanicKey, bool state);
  void HandleLevelEndTransitionFinished() {}
  void ValidateEachMechanicState() {}

 private:
  std::vector<std::shared_ptr<ModularMechanic>> mechanics;
};

}  // namespace Mvp

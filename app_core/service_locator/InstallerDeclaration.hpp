#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"

namespace ServiceLocator {

// What one subsystem's installer puts in GameServices and what it takes from the other
// installers while it does so. Start-up calls the installers at its steps; the declaration lets
// the dependencies between subsystems be read and checked instead of living only in the order
// of those steps. A need is what an install uses at the time it runs (an argument, or a lookup
// its services' creation makes); what a service looks up later, once the game runs, is not one.
class InstallerDeclaration {
 public:
  // The locator's key of each type, as a list for `provides` and `needs`.
  template <class... T>
  static std::vector<std::type_index> Types() {
    return {std::type_index(typeid(T))...};
  }

  InstallerDeclaration(std::string subsystem, std::vector<std::type_index> provides, std::vector<std::type_index> needs);

  const std::string& Subsystem() const { return subsystem_; }
  const std::vector<std::type_index>& Provides() const { return provides_; }
  const std::vector<std::type_index>& Needs() const { return needs_; }
  bool DeclaresProvided(std::type_index type) const;

  // Registers the service under T, as GameServices::RegisterService does. T must be among what
  // this installer provides: a registration it does not declare throws std::logic_error and
  // registers nothing, so the declaration cannot drift from what the installer really does.
  template <class T>
  void Register(std::shared_ptr<T> service) const {
    RequireProvided(std::type_index(typeid(T)));
    GameServices::RegisterService<T>(std::move(service));
  }

 private:
  void RequireProvided(std::type_index type) const;

  std::string subsystem_;
  std::vector<std::type_index> provides_;
  std::vector<std::type_index> needs_;
};

}  // namespace ServiceLocator

#pragma once

#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel::Testing {

// A fresh service locator for the scope of a fixture: an empty registry and an initialisation
// task that has not completed. On destruction the locator the fixture found comes back, services
// and initialisation state alike, so one test's start-up never leaks into the next. Destroy it
// after everything that uses the services (declare it before them).
class ScopedGameServices {
 public:
  ScopedGameServices();
  ~ScopedGameServices();
  ScopedGameServices(const ScopedGameServices&) = delete;
  ScopedGameServices& operator=(const ScopedGameServices&) = delete;

 private:
  ServiceLocator::GameServices::State previous_;
};

}  // namespace Vantorel::Testing

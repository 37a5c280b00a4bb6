#include "app_core/AppCoreTypes.hpp"
#include "platform/content/PlatformTypes.hpp"

namespace {

// Content loaded by these tests names the application core's types.
const bool registered = [] {
  Engine::RegisterPlatformTypes();
  Vantorel::RegisterAppCoreTypes();
  return true;
}();

}  // namespace

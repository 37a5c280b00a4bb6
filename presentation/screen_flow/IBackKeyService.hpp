#pragma once

#include "presentation/screen_flow/BackKeyAction.hpp"

namespace Vantorel {

// Last-in-first-out back-key actions with a cool-down after each use.
class IBackKeyService {
 public:
  virtual ~IBackKeyService() = default;
  // The same action may be registered more than once.
  virtual void RegisterEvent(BackKeyAction action, float delay) = 0;
  // Removes the lowest entry with this action; nothing when there is none.
  virtual void UnregisterEvent(const BackKeyAction& action) = 0;
  virtual void ExecuteBackKey() = 0;
};

}  // namespace Vantorel

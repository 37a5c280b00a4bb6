#pragma once

#include <memory>
#include <vector>

#include "presentation/screen_flow/IBackKeyService.hpp"

namespace Vantorel {

// Runs the last registered action when the back key is pressed, then ignores the back key for
// that action's delay of real time. The action stays registered: whoever pushed it pops it.
class BackKeyService final : public IBackKeyService {
 public:
  void RegisterEvent(BackKeyAction action, float delay) override;
  void UnregisterEvent(const BackKeyAction& action) override;
  void ExecuteBackKey() override;

  const std::vector<BackKeyEntry>& RegisteredActions() const { return registeredActions; }

 private:
  std::vector<BackKeyEntry> registeredActions;
  // Shared with the cool-down under way, which may end after the service is gone.
  std::shared_ptr<bool> canExecute = std::make_shared<bool>(true);
};

}  // namespace Vantorel

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app_core/display/RgbaColor.hpp"
#include "economy/credits/ICredits.hpp"
#include "presentation/views/common/TextView.hpp"
#include "platform/core/OwnedRoutine.hpp"

namespace Vantorel::View::Credits {

// A credit's balance as text ("N0": 1234567.5 reads 1,234,568), kept up to date: it redraws on
// every change of its own credit. Hidden until its first drawing after Setup.
//   {"$type": "CreditValueView", "shouldAutoSetup": true, "targetViewObject": "SoftCurrency",
//    "text": {"$id": 7}}
class CreditValueView : public ::Vantorel::View::Common::TextView<std::string> {
 public:
  using ::Vantorel::View::Common::TextView<std::string>::Setup;
  // Hides the view, keeps the credit's name, and (once the services have started) follows the
  // credit, draws and shows the view. A repeated Setup keeps the one subscription.
  void Setup(std::string creditName) override;
  const std::string& creditId() const { return ViewObject; }
  void SetTextColor(const RgbaColor& colour);

 protected:
  void UpdateViewInternal() override;
  void OnDestroy() override;
  virtual double GetCreditValue();
  virtual bool ShouldUpdateViewOnCreditChanged(const std::string& changedCreditId);

  std::shared_ptr<BrannicGames::ICredits> creditsService;

 private:
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<CreditValueView> self);
  void RegisterAutoUpdate();
  void DeregisterAutoUpdate();
  void HandleOnCreditChangedEvent(const std::string& changedCreditId);

  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel::View::Credits

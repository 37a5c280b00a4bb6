#pragma once

#include <string>

#include "presentation/views/common/SpriteView.hpp"
#include "platform/core/OwnedRoutine.hpp"

namespace Vantorel::View::Credits {

// A credit's icon, from the credits view service. A credit without an icon keeps the image
// the view had.
//   {"$type": "CreditSpriteView", "shouldAutoSetup": true, "targetViewObject": "HardCurrency"}
class CreditSpriteView : public ::Vantorel::View::Common::SpriteView<std::string> {
 public:
  using ::Vantorel::View::Common::SpriteView<std::string>::Setup;
  // Keeps the name and draws once the services have started.
  void Setup(std::string creditName) override;

 protected:
  void UpdateViewInternal() override;

 private:
  static Engine::Task<void> ShowCreditSprite(Engine::OwnerRef<CreditSpriteView> self, std::string creditName);
  bool named_ = false;
};

}  // namespace Vantorel::View::Credits

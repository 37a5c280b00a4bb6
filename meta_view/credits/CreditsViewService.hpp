#pragma once

#include <memory>
#include <string>

#include "meta_view/credits/ICreditsViewService.hpp"
#include "platform/render/Sprite.hpp"
#include "presentation/views/assets/AssetReferenceProvider.hpp"

namespace Vantorel::View::Credits {

// Credit icons from the designer's metadata assets labelled "CreditSpriteMetadata", one per
// credit. Created once by start-up.
class CreditsViewService : public ICreditsViewService {
 public:
  static constexpr const char* CreditSpriteAddressableLabel = "CreditSpriteMetadata";

  // Fails when the label cannot be loaded or two assets share an Id.
  static Engine::Task<std::shared_ptr<CreditsViewService>> Create();
  static Engine::Task<void> SetupCreditSpriteProvider(std::shared_ptr<CreditsViewService> service);

  // A name that is neither a credit nor has an icon, and a credit without an icon, both answer
  // (false, none) with an error line under "Credits": a missing icon never ends the view's task.
  Engine::Task<std::pair<bool, Engine::UiSprite>> TryGetCreditSprite(std::string creditId) override;

 private:
  static Engine::Task<std::pair<bool, Engine::UiSprite>> LoadSprite(
      std::shared_ptr<::Vantorel::View::Common::AssetReferenceProvider<Engine::Sprite>> provider, std::string creditId);
  std::shared_ptr<::Vantorel::View::Common::AssetReferenceProvider<Engine::Sprite>> creditSpriteProvider_;
};

}  // namespace Vantorel::View::Credits

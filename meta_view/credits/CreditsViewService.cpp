/*
 * Loads the references to the credit icons and answers lookups by credit name. Create makes the
 * service, waits until SetupCreditSpriteProvider has given it a provider, and then hands it out.
 * TryGetCreditSprite asks that provider first: a name it holds goes on to LoadSprite, which awaits
 * the sprite itself, while an unknown one gets a finished (false, none) task and an error line.
 */
#include "meta_view/credits/CreditsViewService.hpp"

#include <algorithm>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/CardSpriteLoading.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/credits/CreditViewMetadata.hpp"

namespace Vantorel::View::Credits {

using ServiceLocator::GameServices;
using SpriteDictionary = ::Vantorel::View::Common::AssetReferenceDictionary<Engine::Sprite>;

namespace {

constexpr const char* kTag = "Credits";

void LogError(const std::string& message) {
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) logger->LogError(kTag, message);
}

// Decides which error a failed lookup logs. Without the credits service no name counts as a
// credit, so the line then says "not found".
bool IsCredit(const std::string& creditId) {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (!credits) return false;
  auto keys = credits->CreditKeys();
  return std::find(keys.begin(), keys.end(), creditId) != keys.end();
}

}  // namespace

Engine::Task<std::shared_ptr<CreditsViewService>> CreditsViewService::Create() {
  auto service = std::make_shared<CreditsViewService>();
  Engine::Task<void> provided = SetupCreditSpriteProvider(service);
  co_await provided;
  co_return service;
}

Engine::Task<void> CreditsViewService::SetupCreditSpriteProvider(std::shared_ptr<CreditsViewService> service) {
  Engine::Task<SpriteDictionary> loading =
      ::Vantorel::View::Common::AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<CreditViewMetadata, Engine::Sprite>(
          CreditSpriteAddressableLabel, [](const CreditViewMetadata& metadata) { return metadata.SpriteReference; });
  SpriteDictionary dictionary = co_await loading;
  // Assigned after the load has finished; until then the provider is null and a lookup answers
  // (false, none).
  service->creditSpriteProvider_ = std::make_shared<::Vantorel::View::Common::AssetReferenceProvider<Engine::Sprite>>(
      std::make_shared<const SpriteDictionary>(std::move(dictionary)));
}

// Not a coroutine: the check and the error line run during the call itself, before anything is
// awaited.
Engine::Task<std::pair<bool, Engine::UiSprite>> CreditsViewService::TryGetCreditSprite(std::string creditId) {
  const bool hasSprite = creditSpriteProvider_ && creditSpriteProvider_->HasObjectReference(creditId);
  if (!hasSprite) {
    if (IsCredit(creditId)) {
      LogError("[CreditsViewService] Credit '" + creditId + "' has no sprite.");
    } else {
      LogError("[CreditsViewService] Credit '" + creditId + "' not found.");
    }
    return Engine::Tasks::FromResult(std::pair<bool, Engine::UiSprite>{false, {}});
  }
  return LoadSprite(creditSpriteProvider_, std::move(creditId));
}

// Static, with the provider and the name taken by value: the coroutine keeps both in its own frame
// while it waits, so the load does not depend on the service staying alive.
Engine::Task<std::pair<bool, Engine::UiSprite>> CreditsViewService::LoadSprite(
    std::shared_ptr<::Vantorel::View::Common::AssetReferenceProvider<Engine::Sprite>> provider, std::string creditId) {
  Engine::Task<std::shared_ptr<Engine::Sprite>> loading = provider->LoadObject(creditId);
  std::shared_ptr<Engine::Sprite> sprite = co_await loading;
  co_return std::pair<bool, Engine::UiSprite>{true, ::Vantorel::ToUiSprite(sprite)};
}

}  // namespace Vantorel::View::Credits

/*
 * Looks up a store text through the localisation service, fetched anew at each call; the key is
 * tested first, so Get runs for known keys only.
 */
#include "meta_view/store/StoreText.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "presentation/views/localization/ILocalization.hpp"

namespace Vantorel::View::Store {

std::string StoreText(const std::string& key, const std::string& fallback) {
  auto localization = ServiceLocator::GameServices::GetService<BrannicGames::Localization::ILocalization>();
  if (!localization || !localization->ContainsKey(key)) return fallback;
  return localization->Get(key);
}

}  // namespace Vantorel::View::Store

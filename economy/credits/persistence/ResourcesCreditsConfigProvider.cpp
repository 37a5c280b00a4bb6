/*
 * Finds the single credit configuration in the built-in resources and remembers it in one static
 * weak pointer, which every provider instance shares.
 */
#include "economy/credits/persistence/ResourcesCreditsConfigProvider.hpp"

#include <stdexcept>
#include <vector>

#include "platform/content/Resources.hpp"

namespace BrannicGames::Persistence {
namespace {

// Weak, so that the asset "still exists" exactly while the content database holds it.
std::weak_ptr<const CreditConfig>& CachedCreditConfig() {
  static std::weak_ptr<const CreditConfig> creditConfig;
  return creditConfig;
}

}  // namespace

std::shared_ptr<const CreditConfig> ResourcesCreditsConfigProvider::GetCreditsConfig() {
  // Locking yields a strong pointer, so the asset cannot vanish between the test and the return.
  if (auto cached = CachedCreditConfig().lock()) return cached;
  std::vector<std::shared_ptr<CreditConfig>> found = Engine::Resources::LoadAll<CreditConfig>(CreditConfigResourcePath);
  if (found.empty()) throw std::runtime_error(NoConfigError);
  if (found.size() > 1) throw std::runtime_error(MultipleConfigsError);
  // Reached only with exactly one asset, so a failed search is not remembered and the next call
  // searches again.
  CachedCreditConfig() = found.front();
  return found.front();
}

}  // namespace BrannicGames::Persistence

#include "meta_view/MetaViewTypes.hpp"

#include "meta_view/privacy/PrivacyViewTypes.hpp"

namespace Vantorel {

void RegisterMetaViewTypes(Engine::TypeRegistry& registry) {
  static_cast<void>(registry);
  // The consent popup, the first-play slideshow and the player-id text.
  View::GDPR::RegisterPrivacyViewTypes(registry);
}

}  // namespace Vantorel

/*
 * Hands out the current content database to the asset loaders and turns its absence into an
 * exception, so callers get a reference they need not check.
 */
#include "presentation/views/assets/AssetViewUtils.hpp"

namespace Vantorel::View::Common {

Engine::ContentDatabase& AssetViewUtils::Content() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("There is no content database to load presentation assets from");
  return *content;
}

}  // namespace Vantorel::View::Common

#include "meta_view/MetaViewTypes.hpp"

namespace Vantorel {

void RegisterMetaViewTypes(Engine::TypeRegistry& registry) {
  static_cast<void>(registry);
}

}  // namespace Vantorel

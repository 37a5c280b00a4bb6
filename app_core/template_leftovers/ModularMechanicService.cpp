/*
 * Loads mechanics from a bundle and finds them by key with a linear scan, so when two share a key
 * the first one loaded wins, in lookups and toggles alike. Setup has to run first: until then the
 * list is empty and no key is found. Lookups hand out the shared object itself, so a later toggle
 * shows through it.
 */
#include "app_core/template_leftovers/ModularMechanicService.hpp"

#include <stdexcept>

#include "platform/content/AssetBundle.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"

namespace Mvp {

void ModularMechanic::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("mechanicKey", mechanicKey);
  fields.Read("petShopKey", petShopKey);
  fields.Read("enableAfterLevel", enableAfterLevel);
  // Written straight to the field instead of through SetIsEnabled, so loading raises no
  // OnIsEnabledChanged.
  fields.Read("isEnabled", isEnabled);
}

void ModularMechanicService::Setup() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("Modular mechanics need the content database");
  std::shared_ptr<Engine::AssetBundle> bundle = content->LoadBundle(BundleName);
  mechanics = bundle->LoadAllAssets<ModularMechanic>();
}

bool ModularMechanicService::TryGetMechanicData(const std::string& mechanicKey,
                                                std::shared_ptr<ModularMechanic>& mechanic) const {
  for (const auto& candidate : mechanics) {
    if (candidate->mechanicKey == mechanicKey) {
      mechanic = candidate;
      return true;
    }
  }
  Engine::Log::Error("Can't find corresponding item, make sure the mechanicKey is correct");
  return false;
}

bool ModularMechanicService::GetMechanicState(const std::string& mechanicKey) const {
  std::shared_ptr<ModularMechanic> mechanic;
  // The order matters: after a failed lookup the pointer is still null, and && stops before it is
  // used.
  return TryGetMechanicData(mechanicKey, mechanic) && mechanic->IsEnabled();
}

// Unlike the lookups, a miss here logs nothing.
void ModularMechanicService::ToggleMechanic(const std::string& mechanicKey, bool state) {
  for (const auto& mechanic : mechanics) {
    if (mechanic->mechanicKey == mechanicKey) {
      mechanic->SetIsEnabled(state);
      return;
    }
  }
}

}  // namespace Mvp

#pragma once

// The content types of each game layer together with those of the layers it uses, lowest first,
// along the same edges as the subsystem libraries (game/CMakeLists.txt). RegisterGameTypes
// registers the top layer; each test program registers the layer it tests (tests/support/layers/),
// so that it reads content with the types of its layer and links nothing above it.
//
// Each subsystem's own types are its installer's (RegisterTypes, inline in the installer's
// header). Inline on purpose: a program that calls one of them references the libraries of that
// layer and those below it only. Registering a type again is harmless, so each layer simply calls
// the layers it uses in full. A subsystem with a new registration function adds it to its
// installer's RegisterTypes.

#include "app_core/AppCoreInstaller.hpp"
#include "battle/BattleInstaller.hpp"
#include "battle_view/BattleViewInstaller.hpp"
#include "economy/EconomyInstaller.hpp"
#include "meta_view/MetaViewInstaller.hpp"
#include "persistence/PersistenceInstaller.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/runtime/PlatformTypes.hpp"
#include "presentation/PresentationInstaller.hpp"
#include "qa_tools/QAToolsInstaller.hpp"
#include "services/ServicesInstaller.hpp"
#include "stages/StagesInstaller.hpp"

namespace Vantorel {

inline void RegisterAppCoreLayerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterPlatformTypes(registry);
  AppCoreInstaller::RegisterTypes(registry);
}

inline void RegisterPersistenceLayerTypes(Engine::TypeRegistry& registry) {
  RegisterAppCoreLayerTypes(registry);
  PersistenceInstaller::RegisterTypes(registry);
}

inline void RegisterServicesLayerTypes(Engine::TypeRegistry& registry) {
  RegisterPersistenceLayerTypes(registry);
  ServicesInstaller::RegisterTypes(registry);
}

inline void RegisterBattleLayerTypes(Engine::TypeRegistry& registry) {
  RegisterServicesLayerTypes(registry);
  BattleInstaller::RegisterTypes(registry);
}

inline void RegisterEconomyLayerTypes(Engine::TypeRegistry& registry) {
  RegisterBattleLayerTypes(registry);
  EconomyInstaller::RegisterTypes(registry);
}

inline void RegisterStagesLayerTypes(Engine::TypeRegistry& registry) {
  RegisterEconomyLayerTypes(registry);
  StagesInstaller::RegisterTypes(registry);
}

inline void RegisterPresentationLayerTypes(Engine::TypeRegistry& registry) {
  RegisterServicesLayerTypes(registry);
  PresentationInstaller::RegisterTypes(registry);
}

inline void RegisterBattleViewLayerTypes(Engine::TypeRegistry& registry) {
  RegisterStagesLayerTypes(registry);
  RegisterPresentationLayerTypes(registry);
  BattleViewInstaller::RegisterTypes(registry);
}

inline void RegisterMetaViewLayerTypes(Engine::TypeRegistry& registry) {
  RegisterBattleViewLayerTypes(registry);
  MetaViewInstaller::RegisterTypes(registry);
}

inline void RegisterQAToolsLayerTypes(Engine::TypeRegistry& registry) {
  RegisterMetaViewLayerTypes(registry);
  QAToolsInstaller::RegisterTypes(registry);
}

}  // namespace Vantorel

#pragma once

// The content types of each game layer together with those of the layers it uses, lowest first,
// along the same edges as the subsystem libraries (game/CMakeLists.txt). RegisterGameTypes
// registers the top layer; each test program registers the layer it tests (tests/support/layers/),
// so that it reads content with the types of its layer and links nothing above it.
//
// Inline on purpose: a program that calls one of them references the libraries of that layer and
// those below it only. Registering a type again is harmless, so each layer simply calls the
// layers it uses in full. A subsystem with a new registration function adds it to its layer here.

#include "app_core/AppCoreTypes.hpp"
#include "battle/BattleTypes.hpp"
#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle_view/board/BoardTypes.hpp"
#include "battle_view/cards/CardViewTypes.hpp"
#include "battle_view/units/UnitViewTypes.hpp"
#include "economy/EconomyTypes.hpp"
#include "economy/gacha/GachaTypes.hpp"
#include "economy/player_level/PlayerLevelTypes.hpp"
#include "meta_view/MetaViewTypes.hpp"
#include "persistence/time/formatting/TimeFormattingTypes.hpp"
#include "platform/content/PlatformTypes.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/audio/AudioTypes.hpp"
#include "qa_tools/QAToolsTypes.hpp"
#include "services/analytics/AnalyticsTypes.hpp"
#include "services/notifications/NotificationTypes.hpp"
#include "services/privacy/PrivacyTypes.hpp"
#include "services/remote_config/RemoteConfigTypes.hpp"
#include "stages/cards/CardTypes.hpp"
#include "stages/grid/GridTypes.hpp"
#include "stages/progression/ChapterTypes.hpp"
#include "stages/run/RunTypes.hpp"

namespace Vantorel {

inline void RegisterAppCoreLayerTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterPlatformTypes(registry);
  RegisterAppCoreTypes(registry);
}

inline void RegisterPersistenceLayerTypes(Engine::TypeRegistry& registry) {
  RegisterAppCoreLayerTypes(registry);
  BrannicGames::EpochTime::TimeFormatting::RegisterTimeFormattingTypes(registry);
}

inline void RegisterServicesLayerTypes(Engine::TypeRegistry& registry) {
  RegisterPersistenceLayerTypes(registry);
  BrannicGames::Analytics::RegisterAnalyticsTypes(registry);
  Mvp::LocalNotification::RegisterNotificationTypes(registry);
  BrannicGames::Firebase::RegisterRemoteConfigTypes(registry);
  BrannicGames::PrivacyPolicy::RegisterPrivacyTypes(registry);
}

inline void RegisterBattleLayerTypes(Engine::TypeRegistry& registry) {
  RegisterServicesLayerTypes(registry);
  // With the unit AI and its behaviour-graph tasks, which the board-unit template names.
  RegisterBattleTypes(registry);
  // The unit and enemy card configs are the battle's types, which its content names; the stages'
  // cards register them too (RegisterCardTypes), for the layers above.
  ENGINE_REGISTER_TYPE(registry, UnitCardConfig);
  ENGINE_REGISTER_TYPE(registry, EnemyCardDeckConfig);
}

inline void RegisterEconomyLayerTypes(Engine::TypeRegistry& registry) {
  RegisterBattleLayerTypes(registry);
  RegisterEconomyTypes(registry);
  BrannicGames::Gacha::RegisterGachaTypes(registry);
  Mvp::PlayerLevel::RegisterPlayerLevelTypes(registry);
}

inline void RegisterStagesLayerTypes(Engine::TypeRegistry& registry) {
  RegisterEconomyLayerTypes(registry);
  RegisterCardTypes(registry);
  RegisterGridTypes(registry);
  RegisterChapterTypes(registry);
  RegisterRunTypes(registry);
}

inline void RegisterPresentationLayerTypes(Engine::TypeRegistry& registry) {
  RegisterServicesLayerTypes(registry);
  RegisterPresentationTypes(registry);
  RegisterAudioTypes(registry);
}

inline void RegisterBattleViewLayerTypes(Engine::TypeRegistry& registry) {
  RegisterStagesLayerTypes(registry);
  RegisterPresentationLayerTypes(registry);
  RegisterBoardTypes(registry);
  RegisterCardViewTypes(registry);
  View::Units::RegisterUnitViewTypes(registry);
}

inline void RegisterMetaViewLayerTypes(Engine::TypeRegistry& registry) {
  RegisterBattleViewLayerTypes(registry);
  RegisterMetaViewTypes(registry);
}

inline void RegisterQAToolsLayerTypes(Engine::TypeRegistry& registry) {
  RegisterMetaViewLayerTypes(registry);
  RegisterQAToolsTypes(registry);
}

}  // namespace Vantorel

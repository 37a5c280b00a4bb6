#include "game/GameTypes.hpp"

#include "app_core/AppCoreTypes.hpp"
#include "battle/BattleTypes.hpp"
#include "battle_view/board/BoardTypes.hpp"
#include "battle_view/cards/CardViewTypes.hpp"
#include "battle_view/units/UnitViewTypes.hpp"
#include "economy/EconomyTypes.hpp"
#include "economy/gacha/GachaTypes.hpp"
#include "economy/player_level/PlayerLevelTypes.hpp"
#include "game/startup/ServicesInitializer.hpp"
#include "meta_view/MetaViewTypes.hpp"
#include "persistence/time/formatting/TimeFormattingTypes.hpp"
#include "platform/content/PlatformTypes.hpp"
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

void RegisterGameTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterPlatformTypes(registry);
  RegisterAppCoreTypes(registry);
  BrannicGames::Analytics::RegisterAnalyticsTypes(registry);
  Mvp::LocalNotification::RegisterNotificationTypes(registry);
  BrannicGames::EpochTime::TimeFormatting::RegisterTimeFormattingTypes(registry);
  BrannicGames::Firebase::RegisterRemoteConfigTypes(registry);
  BrannicGames::PrivacyPolicy::RegisterPrivacyTypes(registry);
  // With the unit AI and its behaviour-graph tasks, which the board-unit template names.
  RegisterBattleTypes(registry);
  RegisterCardTypes(registry);
  RegisterGridTypes(registry);
  RegisterChapterTypes(registry);
  RegisterRunTypes(registry);
  RegisterBoardTypes(registry);
  RegisterCardViewTypes(registry);
  View::Units::RegisterUnitViewTypes(registry);
  RegisterPresentationTypes(registry);
  RegisterAudioTypes(registry);
  RegisterEconomyTypes(registry);
  BrannicGames::Gacha::RegisterGachaTypes(registry);
  Mvp::PlayerLevel::RegisterPlayerLevelTypes(registry);
  RegisterMetaViewTypes(registry);
  registry.Register<ServicesInitializer::ServicesInitializer>("ServicesInitializer");
  RegisterQAToolsTypes(registry);
}

}  // namespace Vantorel

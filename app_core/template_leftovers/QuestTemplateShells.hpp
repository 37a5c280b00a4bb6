#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"

// Quest types kept from the project template as empty shells: the game has no quests.
namespace Mvp {

class AllAvailableQuests {};
class AllQuestPicker {};
class QuestMilestoneEntry {};
class QuestMilestoneLibrary {};
class QuestMilestoneRemoteConfig {};
class QuestMilestoneRemoteConfigEntry {};
class QuestFameReward {};
class QuestObjectiveProvider {};
class QuestServiceWrapper {};

class QuestRewardProvider {
 public:
  explicit QuestRewardProvider(std::shared_ptr<BrannicGames::ILogger> logger = nullptr) : logger(std::move(logger)) {}

 private:
  std::shared_ptr<BrannicGames::ILogger> logger;
};

}  // namespace Mvp

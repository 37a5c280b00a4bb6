/*
 * Registers the services that stage tests need and manages the save's lifetime. Credits, stage
 * service and analytics are registered once, whereas the database provider and the persistence
 * built on it are replaced whenever the save is reopened. Drain steps frames so that queued
 * database work can finish before a close.
 */
#include "tests/stages/support/StagesTestBed.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "stages/progression/ProgressionPersistenceService.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::Stages {

using ServiceLocator::GameServices;

StagesTestBed::StagesTestBed() {
  GameServices::RegisterService<Vantorel::ICardCredits>(credits);
  // Attribute tables report damage to the stage.
  GameServices::RegisterService<Vantorel::IStageService>(std::make_shared<Vantorel::Testing::RecordingStageService>());
  GameServices::RegisterService<Vantorel::GameAnalytics>(std::make_shared<Vantorel::GameAnalytics>(analytics, nullptr));
  OpenSave();
}

StagesTestBed::~StagesTestBed() { CloseSave(); }

void StagesTestBed::OpenSave() {
  provider_ = std::make_shared<BrannicGames::Database::DatabaseProvider>(
      "Data", DbPath(), BrannicGames::Database::DataMigrationOptions::Ignore, false,
      BrannicGames::Database::MigrationVersions{"1.0.0", {}});
  GameServices::RegisterService<BrannicGames::Database::IDatabaseProvider>(provider_);
  GameServices::RegisterService<ProgressionSystem::IProgressionPersistenceService>(
      ProgressionSystem::ProgressionPersistenceService::Create(*provider_));
}

void StagesTestBed::CloseSave() {
  // Undoes OpenSave in reverse: the persistence was created from the provider, so it leaves first,
  // and the last reset drops the bed's own reference.
  GameServices::DeregisterService<ProgressionSystem::IProgressionPersistenceService>();
  GameServices::DeregisterService<BrannicGames::Database::IDatabaseProvider>();
  provider_.reset();
}

void StagesTestBed::Drain(int maxFrames) {
  auto database = provider_->CachedDatabase();
  int idle = 0;
  for (int frame = 0; frame < maxFrames && idle < 3; ++frame) {
    // Three idle frames in a row are needed, since a finished read may queue a write a frame
    // later; any queued request restarts the count. No database counts as idle.
    idle = database && database->QueuedRequestCount() > 0 ? 0 : idle + 1;
    host_.StepFrame();
  }
  // A limit below 3 frames ends here even with an empty queue.
  if (idle < 3) throw std::runtime_error("the database queue did not empty in time");
}

void StagesTestBed::Restart() {
  // Must come before the close, so that queued writes reach the file that is opened again.
  Drain();
  CloseSave();
  OpenSave();
}

}  // namespace Vantorel::Testing::Stages

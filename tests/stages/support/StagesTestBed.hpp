#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/database/DatabaseProvider.hpp"
#include "platform/async/Task.hpp"
#include "tests/support/analytics/RecordingAnalytics.hpp"
#include "tests/stages/support/InMemoryCardCredits.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Stages {

// A fresh service locator, a frame loop over the game's content, and a save file (Data.db) in a
// temp folder with the database provider, the progression persistence, in-memory credits and
// recording analytics registered. Restart() closes the save and opens the same file again, as
// the next run of the app would.
class StagesTestBed {
 public:
  StagesTestBed();
  ~StagesTestBed();

  Vantorel::Testing::EngineHost& Host() { return host_; }
  std::string DbPath() const { return folder_ / "Data.db"; }
  BrannicGames::Database::DatabaseProvider& Provider() { return *provider_; }

  // Runs frames until the database has run everything queued (writes queued by earlier reads
  // included).
  void Drain(int maxFrames = 300);
  // Drains, closes the save and opens it again; the credits and analytics stay.
  void Restart();

  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 300) {
    if (host_.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }
  void Await(const Engine::Task<void>& task, int maxFrames = 300) {
    if (host_.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    task.GetResult();
  }

  std::shared_ptr<InMemoryCardCredits> credits = std::make_shared<InMemoryCardCredits>();
  std::shared_ptr<Vantorel::Testing::Economy::RecordingAnalytics> analytics = std::make_shared<Vantorel::Testing::Economy::RecordingAnalytics>();

 private:
  void OpenSave();
  void CloseSave();

  Vantorel::Testing::ScopedGameServices services_;
  Vantorel::Testing::EngineHost host_;
  Vantorel::Testing::TempFolder folder_;
  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider_;
};

}  // namespace Vantorel::Testing::Stages

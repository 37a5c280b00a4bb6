#pragma once

#include <vector>

#include "battle/stage_link/IStageService.hpp"

namespace Vantorel::Testing {

// Stands in for the stage service: keeps each damage report.
class RecordingStageService final : public IStageService {
 public:
  struct Report {
    Core::Units::Teams::Teams team;
    float increment;
  };

  void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams team, float increment) override {
    reports.push_back({team, increment});
  }
  Engine::Event<>& OnEncounterFinished() override { return onEncounterFinished; }

  // Tests raise it to end the encounter.
  Engine::Event<> onEncounterFinished;

  std::vector<Report> reports;
};

}  // namespace Vantorel::Testing

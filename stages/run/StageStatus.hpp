#pragma once

#include <optional>
#include <string>

namespace Vantorel {

// What the stage analytics report of the stage being played: its id, its chapter (none for the
// first-time battle or while no chapter is selected) and whether it had been completed before.
struct StageStatus {
  StageStatus(std::optional<std::string> stageId, std::optional<std::string> chapterId, bool previouslyCompleted)
      : StageId(std::move(stageId)), ChapterId(std::move(chapterId)), PreviouslyCompleted(previouslyCompleted) {}

  std::optional<std::string> StageId;
  std::optional<std::string> ChapterId;
  bool PreviouslyCompleted = false;

  friend bool operator==(const StageStatus&, const StageStatus&) = default;
};

}  // namespace Vantorel

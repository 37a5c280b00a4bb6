/*
 * Marks chapter stages as complete up to a typed "x-y" target, or resets the whole progression,
 * through the chapter service. The text is split at the dash, both numbers are checked against the
 * chapter's stages, and the target's ids go into two static strings that the walk over the
 * chapters then compares with. Completions and the reset are started without being awaited, so a
 * return from these methods does not mean that they have finished.
 */
#include "qa_tools/cheats/ChapterProgressionQATools.hpp"

#include <stdexcept>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "stages/progression/IChapterService.hpp"

namespace QATools {

std::string ChapterProgressionQATools::idOfChapterToUnlock;
std::string ChapterProgressionQATools::idOfStageToUnlock;

namespace {

std::shared_ptr<Vantorel::IChapterService> RequireChapters() {
  return RequireService<Vantorel::IChapterService>("The chapter tools need the chapter service");
}

// Turns a missing number into an exception, so "1a", an empty piece or a number too large for int
// stops the tool before a stage is touched.
int RequireWholeNumber(const std::string& text) {
  const auto number = WholeNumber(text);
  if (!number) throw std::invalid_argument("'" + text + "' is not a whole number");
  return *number;
}

}  // namespace

Engine::Task<std::string> ChapterProgressionQATools::ShowProgressionToolInstructions() {
  return Engine::Tasks::FromResult(std::string("Format: x-y (x = Chapter / y = stage). Starts at 1"));
}

void ChapterProgressionQATools::SetProgressionSimulationEndPoint(std::string end) {
  // The list starts with one empty piece so that back() is valid from the first character, and
  // each dash opens another. "2-3" gives "2" and "3"; "-1-2" gives three pieces, so the count
  // below already refuses a minus sign.
  std::vector<std::string> pieces{""};
  for (char c : end) {
    if (c == '-') pieces.emplace_back();
    else pieces.back() += c;
  }
  if (pieces.size() != 2)
    throw std::invalid_argument(
        "Input error. Text should have format: x-y. (x = Chapter number and yy = Stage number");
  const int chapterNumber = RequireWholeNumber(pieces[0]);
  const int stageNumber = RequireWholeNumber(pieces[1]);
  auto chapters = RequireChapters();
  std::shared_ptr<Vantorel::ChapterConfig> chapter;
  // The service is asked with an index from 0, so "2-3" looks up chapter 1.
  if (!chapters->TryGetChapterConfig(chapterNumber - 1, chapter) || !chapter) return;
  const auto stages = chapter->StageConfigs();
  if (stageNumber < 1 || stageNumber > static_cast<int>(stages.size()))
    throw std::invalid_argument("Chapter " + pieces[0] + " has no stage " + pieces[1]);
  idOfChapterToUnlock = chapter->Id();
  idOfStageToUnlock = stages[static_cast<std::size_t>(stageNumber - 1)].id;

  for (const auto& each : chapters->GetAllChapterConfigs()) {
    for (const auto& stage : each->StageConfigs()) {
      // The test comes before the completion, so the target itself is not marked: with chapter 1
      // listed first, "2-3" completes all of chapter 1 and the first two stages of chapter 2. Both
      // ids must match, so an equal stage id in another chapter does not end the walk.
      if (each->Id() == idOfChapterToUnlock && stage.id == idOfStageToUnlock) return;
      Engine::Async::Forget(chapters->SetStageCompletion(each->Id(), stage.id, true));
    }
  }
}

void ChapterProgressionQATools::ResetProgression() { Engine::Async::Forget(RequireChapters()->ResetProgression()); }

void ChapterProgressionQATools::RegisterTesterActions() {
  QAToolsRegistry::RegisterLabel(Category, "ChapterProgressionQATools.ShowProgressionToolInstructions",
                                 &ShowProgressionToolInstructions, {}, 1.0f);
  QAToolsRegistry::RegisterInputText(Category, "Unlock to stage", "ChapterProgressionQATools.SetProgressionSimulationEndPoint",
                                     &SetProgressionSimulationEndPoint);
  QAToolsRegistry::RegisterButton(Category, "Reset progression", "ChapterProgressionQATools.ResetProgression",
                                  &ResetProgression);
}

}  // namespace QATools

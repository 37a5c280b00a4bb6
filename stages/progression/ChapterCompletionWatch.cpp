/*
 * Fixes the selected chapter and its completion state at construction, then compares on request.
 * Later selection changes have no effect, and the chapter service must outlive the watch.
 */
#include "stages/progression/ChapterCompletionWatch.hpp"

namespace Vantorel {

ChapterCompletionWatch::ChapterCompletionWatch(const IChapterService& chapters)
    : chapters(chapters), chapterId(chapters.GetLastSelectedChapterId()) {
  if (!chapterId.empty()) wasComplete = chapters.GetChapterProgression(chapterId)->IsComplete();
}

std::optional<std::string> ChapterCompletionWatch::CompletedChapterId() const {
  if (chapterId.empty() || wasComplete) return std::nullopt;
  if (!chapters.GetChapterProgression(chapterId)->IsComplete()) return std::nullopt;
  return chapterId;
}

}  // namespace Vantorel

#pragma once

#include <optional>
#include <string>

#include "stages/progression/IChapterService.hpp"

namespace Vantorel {

// Tells whether a won stage completed the chapter it was played in. Taken before the win is
// saved; asked afterwards. Only the chapter played counts, and only its change from not complete
// to complete, so replaying a stage of a finished chapter (or of any chapter once all are
// finished) celebrates nothing again.
class ChapterCompletionWatch {
 public:
  explicit ChapterCompletionWatch(const IChapterService& chapters);

  // The played chapter's id when it became complete since the watch was taken; none otherwise,
  // also when no chapter was being played (the first-time battle).
  std::optional<std::string> CompletedChapterId() const;

 private:
  const IChapterService& chapters;
  std::string chapterId;
  bool wasComplete = false;
};

}  // namespace Vantorel

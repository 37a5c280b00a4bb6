#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace QATools {

// Tester tools over the chapter progression: unlock every stage before an "x-y" stage (chapter
// x, stage y, both from 1), and reset all progression.
class ChapterProgressionQATools {
 public:
  static constexpr const char* Category = "Chapter progression";
  static void RegisterTesterActions();

  // The target chosen by the last valid input.
  static std::string idOfChapterToUnlock;
  static std::string idOfStageToUnlock;

  static Engine::Task<std::string> ShowProgressionToolInstructions();
  // Fails (std::invalid_argument) on a text that is not "x-y" or names no stage of the chapter.
  static void SetProgressionSimulationEndPoint(std::string end);
  static void ResetProgression();
};

}  // namespace QATools

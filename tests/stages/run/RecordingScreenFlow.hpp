#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.hpp"
#include "stages/run/IGameplayScreenFlow.hpp"

namespace Vantorel::Testing::Stages::Run {

// Stands in for the screen flow of the gameplay states: keeps every opening and closing as
// "open NAME screen|popup" / "close NAME screen|popup", and completes each opening at once,
// except for the names the test holds, which open when the test releases them.
class RecordingScreenFlow final : public Vantorel::IGameplayScreenFlow {
 public:
  Engine::Task<void> OpenScreen(std::string screenName, bool isPopup) override {
    calls.push_back("open " + screenName + (isPopup ? " popup" : " screen"));
    if (!held.contains(screenName)) return Engine::Tasks::CompletedTask();
    return held[screenName].GetTask();
  }
  void CloseScreen(const std::string& screenName, bool isPopup) override {
    calls.push_back("close " + screenName + (isPopup ? " popup" : " screen"));
  }
  bool IsScreenTransitioning() const override { return false; }

  void Hold(const std::string& screenName) { held[screenName]; }
  void Release(const std::string& screenName) {
    held.at(screenName).SetResult();
    held.erase(screenName);
  }

  std::vector<std::string> calls;

 private:
  std::map<std::string, Engine::TaskCompletionSource<void>> held;
};

}  // namespace Vantorel::Testing::Stages::Run

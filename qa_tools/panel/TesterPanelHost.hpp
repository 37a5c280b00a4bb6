#pragma once

#include <memory>

#include "platform/loop/FrameLoop.hpp"
#include "qa_tools/panel/TesterPanel.hpp"

namespace QATools {

// The tester panel of a development build, set up over the game's frame loop: every tester
// action registered, the log console started, the panel drawn by the window back-end's overlay
// (F1, or three corner taps), its labels refreshed each frame, and the bug-report page given
// its screenshot. Ends all of it when destroyed.
class TesterPanelHost {
 public:
  explicit TesterPanelHost(Engine::FrameLoop& loop);
  ~TesterPanelHost();
  TesterPanelHost(const TesterPanelHost&) = delete;
  TesterPanelHost& operator=(const TesterPanelHost&) = delete;

  TesterPanel& Panel() { return panel_; }

 private:
  Engine::FrameLoop& loop_;
  Engine::HookId hook_ = 0;
  TesterPanel panel_;
  std::shared_ptr<DebugConsole> console_;
};

// Draws the panel with Dear ImGui; nothing in a build without the tester panel.
void DrawTesterPanel(TesterPanel& panel);

}  // namespace QATools

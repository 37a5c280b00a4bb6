#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "qa_tools/console/DebugConsole.hpp"
#include "qa_tools/panel/CreditsButton.hpp"
#include "qa_tools/panel/KeyboardShortcut.hpp"
#include "qa_tools/screen/CornerTapSeries.hpp"

namespace QATools {

// What the tester panel shows, without drawing it: the categories of every tester action (the
// tagged ones and the plain buttons of the lower subsystems), the typed-in texts of the inputs,
// the label texts and credit steppers refreshed at their periods of game time while the panel
// is open, the counter lists, the keyboard shortcuts (run by their keys whether the panel is open
// or not), the log console's filters, and the corner-tap gesture that opens it. The drawing
// (Dear ImGui, development builds) reads and writes this state; tests drive it headless.
class TesterPanel {
 public:
  // The console's own page in the category list.
  static constexpr const char* ConsoleCategory = "Log Console";

  bool IsOpen() const;
  void SetOpen(bool open);
  void Toggle() { SetOpen(!IsOpen()); }

  std::vector<std::string> Categories() const;
  std::string selectedCategory;

  // One text per parameter of each text input, by its function name.
  std::vector<std::string>& InputTexts(const std::string& functionName, std::size_t parameters);

  // Refreshes the labels and credit steppers of the selected category whose period has passed
  // (game time, so a time scale of 0 stops them) and takes in label texts that have come.
  void Update(float scaledDeltaSeconds);
  // The last text of the label entry of that index, empty until one came.
  std::string LabelText(std::size_t labelIndex) const;
  std::optional<double> CreditBalance(std::size_t creditIndex) const;
  // The stepper of the credit entry of that index, set up on first use.
  CreditsButton& CreditStepper(std::size_t creditIndex);

  // The counters of the counter-list entry of that index as last fetched: when its category is
  // selected, and after each advance.
  const std::vector<QAToolsCounterData>& Counters(std::size_t listIndex) const;
  void RefreshCounters(std::size_t listIndex);
  // Advances one counter of the list by the amount, then fetches the list again.
  void AdvanceCounter(std::size_t listIndex, std::size_t counterIndex, int32_t amount);

  // One line per keyboard shortcut.
  std::vector<KeyboardShortcut> ShortcutLines() const;
  // Runs the shortcuts whose key went down this frame; a failing one is logged.
  void RunKeyboardShortcuts();

  // The console's lines that pass the kind filters, oldest first.
  bool showLogs = true, showWarnings = true, showErrors = true;
  std::vector<DebugConsole::Entry> ConsoleLines() const;

  // Three corner taps within the window, at game time `now`, open or close the panel.
  CornerTapSeries cornerTaps;
  void OnPointerDown(float x, float y, float screenWidth, float screenHeight, float now);

 private:
  struct Refresh {
    float untilNext = 0;
    bool stopped = false;
    std::optional<Engine::Task<std::string>> pending;
    std::string text;
    std::optional<double> balance;
  };
  std::map<std::string, std::vector<std::string>> inputs_;
  std::map<std::size_t, Refresh> labels_;
  std::map<std::size_t, Refresh> credits_;
  std::map<std::size_t, CreditsButton> steppers_;
  std::string countersShownFor_;
};

}  // namespace QATools

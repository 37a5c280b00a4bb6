/*
 * Holds the tester panel's logic: which categories it lists, what their entries currently show,
 * and what input triggers. Update is meant to run per frame and works only on the selected
 * category while the panel is open, polling labels as tasks and credit balances directly. Refresh
 * state and steppers are keyed by an entry's index in the registry, so those indices must stay
 * stable once polling has begun. Failures of registered functions are logged instead of stopping
 * the game; a failing label or credit stepper is also not polled again.
 */
#include "qa_tools/panel/TesterPanel.hpp"

#include <algorithm>
#include <exception>

#include "app_core/reflection/TesterAction.hpp"
#include "platform/drivers/DebugOverlay.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

bool TesterPanel::IsOpen() const { return Engine::DebugOverlay::IsVisible(); }
void TesterPanel::SetOpen(bool open) { Engine::DebugOverlay::SetVisible(open); }

namespace {

template <class Infos>
bool AnyIn(const Infos& infos, const std::string& category) {
  return std::any_of(infos.begin(), infos.end(), [&](const auto& info) { return info.Category == category; });
}

// A category whose only entry is a category-level button is that button beside the list; as a
// page too it would be listed twice, and its page would be empty.
bool OnlyCategoryLevelButtons(const std::string& category) {
  return AnyIn(QAToolsRegistry::CategoryLevelButtons(), category) && !AnyIn(QAToolsRegistry::Buttons(), category) &&
         !AnyIn(QAToolsRegistry::InputTexts(), category) && !AnyIn(QAToolsRegistry::Labels(), category) &&
         !AnyIn(QAToolsRegistry::CreditsButtons(), category) && !AnyIn(QAToolsRegistry::KeyboardShortcuts(), category) &&
         !AnyIn(QAToolsRegistry::CounterLists(), category);
}

}  // namespace

// Tester actions are merged after the filter, so a category removed for having only category-level
// buttons returns if an action uses it. The console page is added last.
std::vector<std::string> TesterPanel::Categories() const {
  std::vector<std::string> categories = QAToolsRegistry::Categories();
  std::erase_if(categories, OnlyCategoryLevelButtons);
  for (const auto& [action, method] : Vantorel::FindAllTesterActions())
    if (std::find(categories.begin(), categories.end(), action.Category()) == categories.end())
      categories.push_back(action.Category());
  categories.push_back(ConsoleCategory);
  return categories;
}

// Resizing keeps the texts already typed, adds empty ones for new parameters and drops surplus
// ones. The reference points into the stored list, so edits persist.
std::vector<std::string>& TesterPanel::InputTexts(const std::string& functionName, std::size_t parameters) {
  auto& texts = inputs_[functionName];
  texts.resize(parameters);
  return texts;
}

namespace {

// A tester action that fails is the tester's business: it goes to the log, the game goes on.
template <class Action>
void Guarded(const std::string& name, Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    Engine::Log::Error(name + " failed: " + Engine::Log::DescribeException(error));
  }
}

}  // namespace

void TesterPanel::Update(float scaledDeltaSeconds) {
  if (!IsOpen()) return;
  // Counter lists are fetched when the selection changes, not on each frame. The selection is
  // noted before fetching, so a failed fetch is not retried every frame.
  if (countersShownFor_ != selectedCategory) {
    countersShownFor_ = selectedCategory;
    const auto& lists = QAToolsRegistry::CounterLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
      if (lists[i].Category == selectedCategory) RefreshCounters(i);
  }
  const auto& labels = QAToolsRegistry::Labels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].Category != selectedCategory) continue;
    Refresh& refresh = labels_[i];
    if (refresh.stopped) continue;
    // At most one call per label is in flight, and the countdown rests until it completes. With a
    // frequency of 2 and a call taking half a second, calls start roughly 2.5 seconds apart, as
    // long as the time scale is 1.
    if (refresh.pending) {
      if (!refresh.pending->IsCompleted()) continue;
      // A label whose function fails stops refreshing and keeps its last text.
      if (auto failure = refresh.pending->Exception()) {
        Engine::Log::Error("Label " + labels[i].FunctionName + " failed: " + Engine::Log::DescribeException(failure));
        refresh.stopped = true;
      } else {
        refresh.text = refresh.pending->GetResult();
      }
      refresh.pending.reset();
      refresh.untilNext = labels[i].UpdateFrequency;
      continue;
    }
    // Time counts only while the panel is open on this category, and it is scaled time, so at a
    // time scale of 0 a waiting label does not refresh.
    refresh.untilNext -= scaledDeltaSeconds;
    if (refresh.untilNext > 0) continue;
    try {
      // Even a task that is already finished is read on a later update, by the pending branch
      // above. The catch covers functions that throw before they return a task.
      refresh.pending = labels[i].GetValue();
    } catch (const std::exception& error) {
      Engine::Log::Error("Label " + labels[i].FunctionName + " failed: " + Engine::Log::DescribeException(error));
      refresh.stopped = true;
    }
  }
  const auto& credits = QAToolsRegistry::CreditsButtons();
  for (std::size_t i = 0; i < credits.size(); ++i) {
    if (credits[i].Category != selectedCategory) continue;
    Refresh& refresh = credits_[i];
    if (refresh.stopped) continue;
    refresh.untilNext -= scaledDeltaSeconds;
    if (refresh.untilNext > 0) continue;
    refresh.untilNext = credits[i].UpdateFrequency;
    try {
      // Unlike a label's, this value arrives at once, so the balance and the stepper's text change
      // in the same update.
      refresh.balance = credits[i].GetValue();
      CreditStepper(i).UpdateTextValue(*refresh.balance);
    } catch (const std::exception& error) {
      Engine::Log::Error("Credit stepper " + credits[i].CreditId + " failed: " + Engine::Log::DescribeException(error));
      refresh.stopped = true;
    }
  }
}

std::string TesterPanel::LabelText(std::size_t labelIndex) const {
  // Looked up with find, since a const method cannot insert; a label that has not been polled yet
  // gives empty text.
  auto found = labels_.find(labelIndex);
  return found == labels_.end() ? std::string() : found->second.text;
}

std::optional<double> TesterPanel::CreditBalance(std::size_t creditIndex) const {
  auto found = credits_.find(creditIndex);
  return found == credits_.end() ? std::nullopt : found->second.balance;
}

CreditsButton& TesterPanel::CreditStepper(std::size_t creditIndex) {
  CreditsButton& stepper = steppers_[creditIndex];
  // Set up on first use only, because another Setup would replace the entry that the stepper's
  // presses go through.
  if (!stepper.IsSetUp()) stepper.Setup(QAToolsRegistry::CreditsButtons().at(creditIndex));
  return stepper;
}

const std::vector<QAToolsCounterData>& TesterPanel::Counters(std::size_t listIndex) const {
  return QAToolsRegistry::CounterLists().at(listIndex).CounterList;
}

void TesterPanel::RefreshCounters(std::size_t listIndex) {
  QAToolsCounterListInfo& list = QAToolsRegistry::CounterLists().at(listIndex);
  Guarded(list.FunctionName, [&] { list.FetchFullCounterList(); });
}

// Indices out of range throw to the caller, as both lookups happen outside the guard. The list is
// fetched again even when the update failed, so the panel shows the counters' actual state.
void TesterPanel::AdvanceCounter(std::size_t listIndex, std::size_t counterIndex, int32_t amount) {
  QAToolsCounterListInfo& list = QAToolsRegistry::CounterLists().at(listIndex);
  // A copy: the function may replace the list it is handed a counter of.
  const QAToolsCounterData counter = list.CounterList.at(counterIndex);
  Guarded(list.FunctionName, [&] { list.UpdateCounter(counter, amount); });
  RefreshCounters(listIndex);
}

std::vector<KeyboardShortcut> TesterPanel::ShortcutLines() const {
  std::vector<KeyboardShortcut> lines;
  for (const auto& shortcut : QAToolsRegistry::KeyboardShortcuts()) {
    KeyboardShortcut line;
    line.Setup(shortcut.Key, shortcut.Description.empty() ? shortcut.FunctionName : shortcut.Description);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Does not check whether the panel is open, so shortcuts also work while it is closed. Entries
// sharing a key all run, and a failure in one does not stop the next.
void TesterPanel::RunKeyboardShortcuts() {
  for (const auto& shortcut : QAToolsRegistry::KeyboardShortcuts())
    if (shortcut.Key != Engine::KeyCode::None && Engine::Input::GetKeyDown(shortcut.Key))
      Guarded(shortcut.FunctionName, shortcut.Function);
}

std::vector<DebugConsole::Entry> TesterPanel::ConsoleLines() const {
  std::vector<DebugConsole::Entry> lines;
  auto console = DebugConsole::Current();
  // No running console means an empty page here, whereas the export and copy actions throw.
  if (!console) return lines;
  for (auto& entry : console->Entries()) {
    const DebugLogKind shown = ShownKind(entry.kind);
    // Filters by the folded kind, so showErrors also governs the kinds folded into Error; whatever
    // is neither a warning nor an error follows showLogs.
    const bool passes = shown == DebugLogKind::Warning ? showWarnings
                        : shown == DebugLogKind::Error ? showErrors
                                                       : showLogs;
    if (passes) lines.push_back(entry);
  }
  return lines;
}

void TesterPanel::OnPointerDown(float x, float y, float screenWidth, float screenHeight, float now) {
  // Touches outside the corner return early, so they are not passed to the tap counter at all.
  if (!cornerTaps.IsPositionInCorner({x, y}, screenWidth, screenHeight)) return;
  if (cornerTaps.RegisterCornerTouch(now)) Toggle();
}

}  // namespace QATools

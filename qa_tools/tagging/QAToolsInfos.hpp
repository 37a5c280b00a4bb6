#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/input/KeyCode.hpp"
#include "qa_tools/tagging/QAToolsColor.hpp"
#include "qa_tools/tagging/TesterArgument.hpp"

namespace QATools {

// What every entry holds: the category it is listed under, the tagged function's name (by which
// scripts call it) and its fixed arguments.
struct QAToolsBaseInfo {
  std::string Category;
  std::string FunctionName;
  TesterArguments Arguments;
};

struct QAToolsButtonInfo : QAToolsBaseInfo {
  std::string ButtonName;
  QAToolsColor Color;
  std::function<void(const TesterArguments&)> Function;
  // Calls the function with the fixed arguments; fails when they do not fit it.
  void Invoke() const { Function(Arguments); }
};

// A button beside the category list, labelled with its category.
struct QAToolsCategoryLevelButtonInfo : QAToolsBaseInfo {
  std::function<void(const TesterArguments&)> Function;
  void Invoke() const { Function(Arguments); }
};

struct QAToolsInputTextInfo : QAToolsBaseInfo {
  std::string Name;
  QAToolsColor Color;
  std::vector<QATools::ArgTypes> ArgTypes;
  std::function<void(const TesterArguments&)> Function;
  std::optional<TesterArguments> TryToConvertArgs(const std::vector<std::string>& texts) const {
    return QATools::TryToConvertArgs(FunctionName, ArgTypes, texts);
  }
  // Runs the function with the converted texts; nothing runs when they do not convert.
  void Invoke(const std::vector<std::string>& texts) const {
    if (auto values = TryToConvertArgs(texts)) Function(*values);
  }
};

struct QAToolsLabelInfo : QAToolsBaseInfo {
  QAToolsColor Color;
  // Seconds between refreshes.
  float UpdateFrequency = 1;
  std::function<Engine::Task<std::string>(const TesterArguments&)> Function;
  Engine::Task<std::string> GetValue() const { return Function(Arguments); }
};

// Where every keyboard shortcut is listed.
inline constexpr const char* KeyboardShortcutsCategory = "Keyboard Shortcuts";

struct QAToolsKeyboardShortcutInfo : QAToolsBaseInfo {
  Engine::KeyCode Key = Engine::KeyCode::None;
  std::string Description;
  std::function<void()> Function;
};

struct QAToolsCreditsButtonInfo : QAToolsBaseInfo {
  std::string CreditId;
  float UpdateFrequency = 0.5f;
  // (credit id, amount) -> the balance after adding the amount.
  std::function<double(const std::string&, double)> Function;
  double Invoke(const std::string& creditId, double value) const { return Function(creditId, value); }
  // The balance alone: an amount of 0 changes nothing.
  double GetValue() const { return Function(CreditId, 0); }
};

// One named counter of a counter list.
class QAToolsCounterData {
 public:
  QAToolsCounterData(std::string id, std::string name, int32_t value)
      : ID(std::move(id)), Name(std::move(name)), Value(value) {}

  std::string ID;
  std::string Name;
  int32_t Value = 0;
  // Shared by the copies of one counter, which the list hands around by value.
  std::shared_ptr<Engine::Event<const QAToolsCounterData&>> OnUpdate =
      std::make_shared<Engine::Event<const QAToolsCounterData&>>();

  void UpdateValue(int32_t newValue) {
    Value = newValue;
    OnUpdate->Invoke(*this);
  }
  // Only from the same counter (same ID); otherwise nothing changes.
  void UpdateValue(const QAToolsCounterData& newData) {
    if (newData.ID != ID) return;
    UpdateValue(newData.Value);
  }
  std::string ToString() const { return Name + ": " + std::to_string(Value); }
};

struct QAToolsCounterListInfo : QAToolsBaseInfo {
  // (counter or none, amount): with (none, 0) every counter; otherwise advances that counter.
  std::function<std::vector<QAToolsCounterData>(const QAToolsCounterData*, int32_t)> Function;
  std::vector<QAToolsCounterData> CounterList;
  void FetchFullCounterList() { CounterList = Function(nullptr, 0); }
  void UpdateCounter(const QAToolsCounterData& counter, int32_t progressAmount) { Function(&counter, progressAmount); }
  const std::vector<QAToolsCounterData>& GetCounterDataList() {
    FetchFullCounterList();
    return CounterList;
  }
};

}  // namespace QATools

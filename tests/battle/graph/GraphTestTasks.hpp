#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/graph/ActionTask.hpp"
#include "battle/graph/ConditionalTask.hpp"
#include "battle/graph/GraphContainer.hpp"
#include "battle/graph/GraphTypeRegistry.hpp"

namespace Vantorel::Testing {

// Test tasks that write what they do into the list found in the extra data under "Log", and
// read their behaviour from their designer fields.

// Fields: label (string), delayMs (int, waits that long in game time), ignoresCancel (bool,
// waits without the run's token), fails ("error" or "cancel": raises after the wait).
class RecordingAction : public ActionTask {
 public:
  static constexpr const char* TypeName = "Vantorel.Testing.RecordingAction";
  void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) override;
  Engine::Task<void> DoAction(Engine::CancellationToken token) override;
  void OnCancel() override;

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string label_;
  int delayMs_ = 0;
  bool ignoresCancel_ = false;
  std::string fails_;
};

// Fields: label (string), answer (bool), delayMs (int).
class AnswerCondition : public ConditionalTask {
 public:
  static constexpr const char* TypeName = "Vantorel.Testing.AnswerCondition";
  void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) override;
  Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
  void OnCancel() override;

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string label_;
  bool answer_ = false;
  int delayMs_ = 0;
};

void RegisterTestTasks(GraphTypeRegistry& registry);

// Building graphs in code, through the same stored form the assets use.
struct TaskEntry {
  std::string type;
  ReflectionDataDictionary fields;
};
// What an action does beyond logging: wait, wait without the run's token, fail afterwards.
struct ActionOptions {
  int delayMs = 0;
  bool ignoresCancel = false;
  std::string fails;

  static ActionOptions Delay(int ms) { return {ms, false, {}}; }
  ActionOptions& IgnoringCancel(bool ignores = true) { ignoresCancel = ignores; return *this; }
  ActionOptions& Failing(std::string how) { fails = std::move(how); return *this; }
};
TaskEntry Action(const std::string& label, ActionOptions options = {});
TaskEntry Condition(const std::string& label, bool answer, int delayMs = 0);

extern const char* const kSelector;  // executer JSON of the built-in selector
extern const char* const kSequence;  // executer JSON of the built-in sequence

SerializedNode Node(const std::string& guid, bool entryPoint, const std::vector<TaskEntry>& tasks,
                    const std::string& executerType = kSequence);

}  // namespace Vantorel::Testing

/*
 * Provides two tasks whose behaviour is driven by stored fields, and the helpers that write those
 * fields. Action and Condition pack a label and options into a TaskEntry, Node spreads the entries
 * over a SerializedNode, and Init reads the same field names back, so a renamed field has to
 * change on both sides. The tasks append to a vector they do not own, which must outlive them.
 * RegisterTestTasks has to run before a graph that uses these type names is built.
 */
#include "tests/battle/graph/GraphTestTasks.hpp"

#include <stdexcept>

#include "platform/async/Async.hpp"

namespace Vantorel::Testing {
namespace {

// The fallback in Init has to match the default that Action leaves out: a delay of 0 is not stored
// and reads back as 0.
template <class T>
T FieldOr(const ReflectionDataDictionary& fields, const std::string& name, T fallback) {
  auto it = fields.find(name);
  return it == fields.end() ? fallback : it->second.GetValue<T>();
}

ReflectionSerializationData Field(const std::string& name, const std::string& type, const nlohmann::json& value) {
  return ReflectionSerializationData(name, type, {}, value);
}

}  // namespace

// The header's extern declaration gives these pointers external linkage; a const at namespace
// scope would otherwise be local to this file.
const char* const kSelector = R"({"SelectorNodeExecuter":"Vantorel.BehaviourGraph"})";
const char* const kSequence = R"({"SequenceNodeExecuter":"Vantorel.BehaviourGraph"})";

void RecordingAction::Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) {
  log_ = ReadExtraData<std::vector<std::string>*>(extraData, "Log");
  // The label has no fallback, so at() throws when the field is missing.
  label_ = reflectionData.at("label").GetValue<std::string>();
  delayMs_ = FieldOr<int>(reflectionData, "delayMs", 0);
  ignoresCancel_ = FieldOr<bool>(reflectionData, "ignoresCancel", false);
  fails_ = FieldOr<std::string>(reflectionData, "fails", "");
}

Engine::Task<void> RecordingAction::DoAction(Engine::CancellationToken token) {
  log_->push_back("start " + label_);
  if (delayMs_ > 0) {
    // Built before the co_await: GCC 12 destroys a temporary of a conditional inside a co_await
    // expression twice.
    const Engine::CancellationToken waitToken = ignoresCancel_ ? Engine::CancellationToken() : token;
    // A default token is never cancelled, so an action that ignores the cancel waits its full time
    // and then logs its end.
    Engine::Task<void> wait = Engine::Async::Delay(delayMs_, waitToken);
    try {
      co_await wait;
    } catch (const Engine::OperationCanceledException&) {
      log_->push_back("canceled " + label_);
      // Passing the exception on lets the run see the cancellation; swallowing it would fall
      // through to the "end" line below.
      throw;
    }
  }
  // Both failures come after the wait and before the last line, so a failing action logs its start
  // but no end.
  if (fails_ == "error") throw std::runtime_error("action " + label_ + " failed");
  if (fails_ == "cancel") throw Engine::OperationCanceledException();
  log_->push_back("end " + label_);
}

void RecordingAction::OnCancel() { log_->push_back("OnCancel " + label_); }

void AnswerCondition::Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) {
  log_ = ReadExtraData<std::vector<std::string>*>(extraData, "Log");
  label_ = reflectionData.at("label").GetValue<std::string>();
  answer_ = reflectionData.at("answer").GetValue<bool>();
  delayMs_ = FieldOr<int>(reflectionData, "delayMs", 0);
}

Engine::Task<bool> AnswerCondition::DoConditionalTask(Engine::CancellationToken token) {
  log_->push_back("ask " + label_);
  if (delayMs_ > 0) {
    Engine::Task<void> wait = Engine::Async::Delay(delayMs_, token);
    // A cancellation here leaves the coroutine without a log line of its own, so the "answer" line
    // is simply absent.
    co_await wait;
  }
  log_->push_back("answer " + label_);
  co_return answer_;
}

void AnswerCondition::OnCancel() { log_->push_back("OnCancel " + label_); }

void RegisterTestTasks(GraphTypeRegistry& registry) {
  registry.RegisterTask<RecordingAction>(RecordingAction::TypeName);
  registry.RegisterTask<AnswerCondition>(AnswerCondition::TypeName);
}

TaskEntry Action(const std::string& label, ActionOptions options) {
  TaskEntry entry{RecordingAction::TypeName, {}};
  entry.fields.emplace("label", Field("label", "string", label));
  if (options.delayMs > 0) entry.fields.emplace("delayMs", Field("delayMs", "int", options.delayMs));
  if (options.ignoresCancel) entry.fields.emplace("ignoresCancel", Field("ignoresCancel", "bool", true));
  if (!options.fails.empty()) entry.fields.emplace("fails", Field("fails", "string", options.fails));
  return entry;
}

TaskEntry Condition(const std::string& label, bool answer, int delayMs) {
  TaskEntry entry{AnswerCondition::TypeName, {}};
  entry.fields.emplace("label", Field("label", "string", label));
  entry.fields.emplace("answer", Field("answer", "bool", answer));
  if (delayMs > 0) entry.fields.emplace("delayMs", Field("delayMs", "int", delayMs));
  return entry;
}

SerializedNode Node(const std::string& guid, bool entryPoint, const std::vector<TaskEntry>& tasks,
                    const std::string& executerType) {
  // The two lists run in parallel: entry i of each describes task i, so they have to be filled
  // together and in order.
  std::vector<std::string> types;
  std::vector<ReflectionDataDictionary> fields;
  for (const auto& task : tasks) {
    types.push_back(task.type);
    fields.push_back(task.fields);
  }
  return SerializedNode(guid, guid, entryPoint, types, {}, fields, "", executerType);
}

}  // namespace Vantorel::Testing

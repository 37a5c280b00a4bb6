#pragma once

#include <string>

#include "battle/graph/ExtraDataDictionary.hpp"
#include "battle/graph/ReflectionSerializationData.hpp"

namespace Vantorel {

class GraphTypeRegistry;

// The base of every graph task. A node makes a fresh instance of each of its tasks from the
// task's stored type name (GraphTypeRegistry) and calls Init once, while the graph is built.
//
// A game task derives from ActionTask or ConditionalTask, not from this class directly:
//
//   class CanUnitActConditionalTask : public ConditionalTask {
//    public:
//     void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) override {
//       ai_ = ReadExtraData<IAI*>(extraData, "AI");                        // the builder's data
//       if (auto it = reflectionData.find("delayMs"); it != reflectionData.end()) {
//         delayMs_ = it->second.GetValue<int>();                          // a designer field
//       }
//     }
//     Engine::Task<bool> DoConditionalTask(Engine::CancellationToken token) override;
//   };
//
// and is registered once, under the full type name the graph assets store, before any graph
// that uses it is built:
//
//   GraphTypeRegistry::Default().RegisterTask<CanUnitActConditionalTask>(
//       "Vantorel.Core.Units.AI.Tasks.Conditionals.CanUnitActConditionalTask");
//
// A task lives as long as its graph and runs on the main thread. DoAction/DoConditionalTask may
// be coroutines: the instance outlives every run it takes part in.
class BehaviorData {
 public:
  BehaviorData() = default;
  BehaviorData(const BehaviorData&) = delete;
  BehaviorData& operator=(const BehaviorData&) = delete;
  virtual ~BehaviorData() = default;

  // `reflectionData` holds the designer-set fields of this task in its node (may be empty).
  virtual void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) = 0;
  // Called when a run is cancelled while this task was the one running.
  virtual void OnCancel() {}

  // The task's text for debugging and the AI's current-process display: " (" + full type
  // name + ")", the name part being empty for a task made at run time.
  virtual std::string ToString() const { return " (" + typeName_ + ")"; }

  // The name the task was made from; empty for a task constructed directly in code.
  const std::string& TypeName() const { return typeName_; }

 private:
  friend class GraphTypeRegistry;
  std::string typeName_;
};

}  // namespace Vantorel

/*
 * Serves as a probe for the lifecycle tests: its overridden callbacks go through Add into a log
 * owned by the test, so recorders that share a log show the order of calls between them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.hpp"

namespace Vantorel::Testing {

// Writes "<id>:<callback>" for every lifecycle callback it receives.
class LifecycleRecorder : public Engine::Behaviour {
 public:
  LifecycleRecorder(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}

 protected:
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* callback) { log_->push_back(id_ + ":" + callback); }
  // Not owned. It must outlive the component, because OnDisable and OnDestroy still write to it
  // during teardown.
  std::vector<std::string>* log_;
  std::string id_;
};

}  // namespace Vantorel::Testing

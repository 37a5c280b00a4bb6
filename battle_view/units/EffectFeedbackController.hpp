#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "battle/effects/Effect.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel::View::Effects {

// Keeps one feedback object per effect label while applications of that label run: the first
// application makes it, later ones only count, and it goes with the last removal (or a reset).
// T is a handle that reads false for "none" (a Ref to an object or an image).
template <class T>
class EffectFeedbackController {
 public:
  using Effect = Core::Effects::Effect;
  using GetFeedback = std::function<Engine::Task<T>(Effect*)>;
  using DestroyFeedback = std::function<void(T)>;

  class InstantiatedEffectFeedback {
   public:
    explicit InstantiatedEffectFeedback(T feedback) : Feedback(std::move(feedback)) {}
    T Feedback;
    int32_t ApplicationCounter = 1;

    void Reapplied() { ++ApplicationCounter; }
    void RemoveApplication(bool& wasLastOne, T& feedback) {
      --ApplicationCounter;
      wasLastOne = ApplicationCounter <= 0;
      feedback = Feedback;
      if (wasLastOne) Feedback = T{};
    }
    void ResetCounter() {
      ApplicationCounter = 0;
      Feedback = T{};
    }
  };

  EffectFeedbackController(GetFeedback getFeedback, DestroyFeedback destroyFeedback)
      : state_(std::make_shared<State>(State{{}, std::move(getFeedback), std::move(destroyFeedback)})) {}

  // The label's feedback object, or none (no label, or the maker made nothing).
  Engine::Task<T> AddEffectFeedback(Effect* effect) { return Add(state_, effect); }

  void RemoveEffectFeedback(Effect* effect) {
    const std::string key = KeyOf(effect);
    if (key.empty()) return;
    auto found = state_->effectFeedbackDict.find(key);
    if (found == state_->effectFeedbackDict.end()) return;
    bool wasLastOne = false;
    T feedback{};
    found->second.RemoveApplication(wasLastOne, feedback);
    if (!wasLastOne) return;
    state_->effectFeedbackDict.erase(found);
    state_->destroyFeedbackAction(feedback);
  }

  void ResetController() {
    auto entries = std::move(state_->effectFeedbackDict);
    state_->effectFeedbackDict.clear();
    for (auto& [label, entry] : entries) {
      T feedback = entry.Feedback;
      entry.ResetCounter();
      state_->destroyFeedbackAction(feedback);
    }
  }

  // For tests and tools: the running applications of a label (0 without an entry).
  int32_t ApplicationsOf(const std::string& label) const {
    auto found = state_->effectFeedbackDict.find(label);
    return found == state_->effectFeedbackDict.end() ? 0 : found->second.ApplicationCounter;
  }
  size_t size() const { return state_->effectFeedbackDict.size(); }

 private:
  // Shared with adds still waiting for their object, which may end after the controller.
  struct State {
    std::map<std::string, InstantiatedEffectFeedback> effectFeedbackDict;
    GetFeedback getFeedbackFunc;
    DestroyFeedback destroyFeedbackAction;
  };

  static std::string KeyOf(Effect* effect) { return effect ? effect->Label() : std::string(); }

  static Engine::Task<T> Add(std::shared_ptr<State> state, Effect* effect) {
    const std::string key = KeyOf(effect);
    if (key.empty()) co_return T{};
    if (auto found = state->effectFeedbackDict.find(key); found != state->effectFeedbackDict.end()) {
      found->second.Reapplied();
      co_return found->second.Feedback;
    }
    auto making = state->getFeedbackFunc(effect);
    T made = co_await making;
    // Another application of the label may have made its object while this one waited.
    if (auto found = state->effectFeedbackDict.find(key); found != state->effectFeedbackDict.end()) {
      if (made) state->destroyFeedbackAction(made);
      found->second.Reapplied();
      co_return found->second.Feedback;
    }
    if (!made) co_return T{};
    state->effectFeedbackDict.emplace(key, InstantiatedEffectFeedback(made));
    co_return made;
  }

  std::shared_ptr<State> state_;
};

}  // namespace Vantorel::View::Effects

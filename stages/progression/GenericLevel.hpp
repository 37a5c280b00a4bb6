#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ILevel.hpp"
#include "persistence/database/SaveAction.hpp"
#include "platform/async/Task.hpp"
#include "stages/progression/CappedIntProgression.hpp"
#include "stages/progression/IProgressionPersistenceService.hpp"

namespace ProgressionSystem {

// A capped level over a progression counter whose value is stored in table T through the
// progression persistence service. Every change stores the counter again, queued and not
// awaited.
template <ProgressionRecord T>
class GenericLevel final : public Vantorel::ILevel {
 public:
  // The extra condition for an increase, over the current value.
  using CanIncreaseLevelRuleDelegate = std::function<bool(int)>;

  // Builds the counter, loads its stored progress (none: 0) and returns a level over it.
  static Engine::Task<std::shared_ptr<GenericLevel>> Create(std::string progressionId,
                                                            GetCompletionThresholdDelegate getCap, int minValue,
                                                            CanIncreaseLevelRuleDelegate canIncreaseLevelRule = {}) {
    auto counter = std::make_shared<CappedIntProgression>(std::move(progressionId), std::move(getCap));
    co_await LoadProgressionData(counter);
    co_return std::shared_ptr<GenericLevel>(new GenericLevel(std::move(counter), minValue, std::move(canIncreaseLevelRule)));
  }
  static Engine::Task<std::shared_ptr<GenericLevel>> Create(std::string progressionId, int cap, int minValue,
                                                            CanIncreaseLevelRuleDelegate canIncreaseLevelRule = {}) {
    return Create(std::move(progressionId), GetCompletionThresholdDelegate([cap] { return cap; }), minValue,
                  std::move(canIncreaseLevelRule));
  }

  // The stored progress of the one counter, added through the counter (so never above its cap).
  static Engine::Task<void> LoadProgressionData(std::shared_ptr<CappedIntProgression> counter) {
    auto load = Persistence()->template LoadProgressionDataForElements<T>({counter});
    co_await load;
  }

  Engine::Event<int, int>& OnChangeEvent() override { return onChangeEvent_; }
  int GetValue() const override { return std::max(minValue_, currentLevel_->GetCurrentProgress()); }
  int GetCap() const override { return currentLevel_->GetRequiredProgress(); }
  Vantorel::IncreaseStatus CanIncrease() const override {
    if (currentLevel_->IsComplete()) return Vantorel::IncreaseStatus::AlreadyCompleted;
    return canIncreaseLevelRule_(GetValue()) ? Vantorel::IncreaseStatus::Successful : Vantorel::IncreaseStatus::NotMetRules;
  }
  Vantorel::IncreaseStatus TryIncrease() override { return TryIncreaseByAmount(1); }
  Vantorel::IncreaseStatus TryIncreaseByAmount(int amount) {
    const Vantorel::IncreaseStatus status = CanIncrease();
    if (status != Vantorel::IncreaseStatus::Successful) return status;
    const int previous = ForceIncreaseByAmount(amount);
    onChangeEvent_.Invoke(previous, currentLevel_->GetCurrentProgress());
    return status;
  }
  int ForceIncreaseByAmount(int amount) override {
    const int previous = currentLevel_->GetCurrentProgress();
    currentLevel_->IncreaseProgress(amount);
    SaveProgression(previous);
    return previous;
  }
  void SetValue(int amount) override {
    const int previous = currentLevel_->GetCurrentProgress();
    currentLevel_->SetProgress(amount);
    SaveProgression(previous);
    onChangeEvent_.Invoke(previous, currentLevel_->GetCurrentProgress());
  }
  GenericLevel& operator++() {
    TryIncreaseByAmount(1);
    return *this;
  }

  const std::shared_ptr<CappedIntProgression>& Counter() const { return currentLevel_; }

  // Started and not awaited.
  void SaveProgression() { Persistence()->template SaveProgressionData<T>(currentLevel_).Forget(); }
  // Within a player action (a level-up), a save that fails puts the counter back in memory to
  // what the file still holds, without the change event (which would charge again).
  void SaveProgression(int previous) {
    SaveProgression();
    BrannicGames::Database::SaveAction::UndoOnFailure(
        [counter = std::weak_ptr<CappedIntProgression>(currentLevel_), previous] {
          if (auto held = counter.lock()) held->SetProgress(previous);
        });
  }

 private:
  GenericLevel(std::shared_ptr<CappedIntProgression> counter, int minValue, CanIncreaseLevelRuleDelegate rule)
      : currentLevel_(std::move(counter)), minValue_(minValue), canIncreaseLevelRule_(std::move(rule)) {
    if (!canIncreaseLevelRule_) canIncreaseLevelRule_ = [](int) { return true; };
  }

  static std::shared_ptr<IProgressionPersistenceService> Persistence() {
    auto service = ServiceLocator::GameServices::GetService<IProgressionPersistenceService>();
    if (!service) throw std::logic_error("GenericLevel: the progression persistence service is not registered");
    return service;
  }

  Engine::Event<int, int> onChangeEvent_;
  std::shared_ptr<CappedIntProgression> currentLevel_;
  int minValue_;
  CanIncreaseLevelRuleDelegate canIncreaseLevelRule_;
};

}  // namespace ProgressionSystem

#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {
class WorldText;
class UIContainer;
}  // namespace Engine

namespace Vantorel::View::FX {

// One floating number over a unit. Numbers that arrive within stopAccumulatingAfterSeconds of
// the last one add up into it; then it plays its off animation and goes destroyAfterSeconds
// after its last number. Both waits count game time.
//
//   {"$type": "CombatToastController", "destroyAfterSeconds": 1.5, "stopAccumulatingAfterSeconds": 0.5,
//    "animator": {"$id": 3}, "text": {"$id": 4}}
// The animator (optional) is shown at every number and hidden when the window closes; the text
// (optional) shows the sum.
class CombatToastController final : public Engine::Behaviour {
 public:
  static constexpr const char* NumberFormat = "{0:N0}{1}";

  float destroyAfterSeconds = 1.5f;
  float stopAccumulatingAfterSeconds = 0.5f;

  // False once the toast no longer takes numbers.
  bool TryAdd(float shownNumber);

  float acumulated() const { return acumulated_; }
  bool isAccumulating() const { return isAccumulating_; }
  // What the toast shows now: the abbreviated absolute sum.
  const std::string& shownText() const { return shownText_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  void StartEndOfLife();
  static Engine::Task<void> EndOfLife(Engine::OwnerRef<CombatToastController> self, float accumulateSeconds, float fadeSeconds,
                                      Engine::CancellationToken token);

  Engine::Ref<Engine::UIContainer> animator_;
  Engine::Ref<Engine::WorldText> text_;
  Engine::RoutineHandle destroyInstanceRoutine_;
  float acumulated_ = 0;
  bool isAccumulating_ = true;
  std::string shownText_;
};

}  // namespace Vantorel::View::FX

#pragma once

#include "stages/speed/IGameSpeedService.hpp"

namespace Vantorel {

// Keeps the last accepted speed so that Unpause returns to it; created with the engine's time
// scale of that moment.
class GameSpeedService : public IGameSpeedService {
 public:
  static constexpr const char* NegativeSpeedError = "Game speed can't be negative, no travelling back in time.";
  static constexpr const char* ZeroSpeedError = "Don't set the speed to 0f, use Pause() instead.";

  GameSpeedService();

  Engine::Event<float>& OnChangeSpeed() override { return onChangeSpeed; }
  bool IsPaused() const override;
  void SetSpeed(float speed) override;
  void Pause() override;
  void Unpause() override;

 private:
  float lastSetSpeed;
  Engine::Event<float> onChangeSpeed;
};

}  // namespace Vantorel

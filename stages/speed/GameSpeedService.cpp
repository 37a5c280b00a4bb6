#include "stages/speed/GameSpeedService.hpp"

#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel {

GameSpeedService::GameSpeedService() : lastSetSpeed(Engine::Time::timeScale()) {}

bool GameSpeedService::IsPaused() const { return Engine::Time::timeScale() == 0.0f; }

void GameSpeedService::SetSpeed(float speed) {
  if (speed < 0.0f) {
    Engine::Log::Error(NegativeSpeedError);
    return;
  }
  if (speed == 0.0f) {
    Engine::Log::Error(ZeroSpeedError);
    return;
  }
  lastSetSpeed = speed;
  Engine::Time::SetTimeScale(speed);
  onChangeSpeed.Invoke(lastSetSpeed);
}

// The event carries the speed to come back to, not 0, so speed displays keep their value.
void GameSpeedService::Pause() {
  Engine::Time::SetTimeScale(0.0f);
  onChangeSpeed.Invoke(lastSetSpeed);
}

void GameSpeedService::Unpause() {
  Engine::Time::SetTimeScale(lastSetSpeed);
  onChangeSpeed.Invoke(lastSetSpeed);
}

}  // namespace Vantorel

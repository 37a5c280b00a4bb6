/*
 * Registers tester buttons that toggle the pause and set fixed speeds on the game-speed service.
 * The service is looked up at each press and no state is kept here, so the buttons can be
 * registered before the service exists.
 */
#include "qa_tools/cheats/GameSpeedQATool.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "stages/speed/IGameSpeedService.hpp"

namespace QATools {

void GameSpeedQATool::Pause() {
  auto speed = ServiceLocator::GameServices::GetService<Vantorel::IGameSpeedService>();
  if (!speed) return;
  // The service's own state picks the direction, so the button stays right when something else has
  // paused or resumed the game.
  if (speed->IsPaused()) {
    speed->Unpause();
  } else {
    speed->Pause();
  }
}

void GameSpeedQATool::UnlockAll(float scale) {
  if (auto speed = ServiceLocator::GameServices::GetService<Vantorel::IGameSpeedService>()) speed->SetSpeed(scale);
}

void GameSpeedQATool::RegisterTesterActions() {
  QAToolsRegistry::RegisterButton(Category, "Toggle Pause", "GameSpeedQATool.Pause", &Pause, {}, {1, 0.3f, 0.3f, 1});
  struct Button {
    const char* label;
    float value;
    QAToolsColor color;
  };
  const Button buttons[] = {{"time 1/20", 0.05f, {1, 1, 1, 1}},  {"Over 1/100", 0.01f, {1, 1, 1, 1}},
                            {"time 2x", 2.0f, {1, 1, 0.5f, 1}},  {"time 5x", 5.0f, {1, 1, 0.5f, 1}},
                            {"time 1/5", 0.2f, {1, 1, 1, 1}},    {"time 1/2", 0.5f, {1, 1, 1, 1}},
                            {"time 100x", 100.0f, {1, 1, 0.5f, 1}}, {"time 20x", 20.0f, {1, 1, 0.5f, 1}}};
  // All the speed buttons share one action and differ only in the bound argument: "time 1/20"
  // calls UnlockAll with 0.05. A new speed needs only a new row in the table.
  for (const Button& button : buttons)
    QAToolsRegistry::RegisterButton(Category, button.label, "GameSpeedQATool.UnlockAll", &UnlockAll, {button.value},
                                    button.color);
}

}  // namespace QATools

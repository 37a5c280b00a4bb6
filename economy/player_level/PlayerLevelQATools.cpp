#include "economy/player_level/PlayerLevelQATools.hpp"

#include "app_core/reflection/TesterAction.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "platform/ui/SignalStream.hpp"

namespace QATools {
namespace {

constexpr Vantorel::TesterActionColour Green{0.1f, 0.9f, 0.1f, 1.0f};

// The panel calls methods without arguments, so each button is its own function.
void Add10() { PlayerLevelQATools::AddExp(10); }
void Add100() { PlayerLevelQATools::AddExp(100); }
void Add200() { PlayerLevelQATools::AddExp(200); }
void Add300() { PlayerLevelQATools::AddExp(300); }
void Add400() { PlayerLevelQATools::AddExp(400); }
// The button reads "+ 1000 Exp" but has always added 100; testers know it by that amount.
void Add1000Label() { PlayerLevelQATools::AddExp(100); }
void Add1() { PlayerLevelQATools::AddExp(1); }

}  // namespace

void PlayerLevelQATools::RegisterTesterActions() {
  struct Button {
    const char* label;
    const char* name;
    void (*method)();
  };
  const Button buttons[] = {
      {"+   10 Exp", "PlayerLevelQATools::AddExp(10)", &Add10},
      {"+  100 Exp", "PlayerLevelQATools::AddExp(100)", &Add100},
      {"+  200 Exp", "PlayerLevelQATools::AddExp(200)", &Add200},
      {"+  300 Exp", "PlayerLevelQATools::AddExp(300)", &Add300},
      {"+  400 Exp", "PlayerLevelQATools::AddExp(400)", &Add400},
      {"+ 1000 Exp", "PlayerLevelQATools::AddExp(100)", &Add1000Label},
      {"+    1 Exp", "PlayerLevelQATools::AddExp(1)", &Add1},
  };
  for (const Button& button : buttons) {
    Vantorel::RegisterTesterAction(Vantorel::TesterAction(Category, button.label, Green), button.name, button.method);
  }
}

void PlayerLevelQATools::AddExp(int32_t exp) {
  auto service = ServiceLocator::GameServices::GetService<Mvp::PlayerLevel::IPlayerLevelService>();
  if (!service) return;
  const auto levelBefore = service->CurrentLevel();
  service->AddExperience(exp);
  // Screens that show the level listen on this stream (designer data of their navigation graphs).
  if (service->CurrentLevel() != levelBefore) Engine::SignalStream::Send("Levels", "LevelUp", "");
}

}  // namespace QATools

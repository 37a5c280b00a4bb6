/*
 * Fills the end-of-run popup from the stage service's result. Start wires the continue button,
 * schedules its automatic press, and then sets the progress and damage displays. Both displays go
 * through EndGameInfo, which throws if there is no stage service, while text and slider references
 * that the scene leaves unset are skipped.
 */
#include "battle_view/hud/EndGamePopupView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel {

EndGameInfoViewText EndGamePopupView::EndGameInfo() const {
  auto stageService = ServiceLocator::GameServices::GetService<IStageService>();
  if (!stageService) throw std::logic_error("EndGamePopupView: no stage service is registered");
  return stageService->EndGameInfoText();
}

void EndGamePopupView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("continueButton", continueButton);
  fields.Read("progressionText", progressionText);
  fields.Read("progressionSlider", progressionSlider);
  fields.Read("damageDealtSlider", damageDealtSlider);
  fields.Read("damageDealtPlayerText", damageDealtPlayerText);
  fields.Read("damageDealtEnemiesText", damageDealtEnemiesText);
}

void EndGamePopupView::Start() {
  // The target screen is worked out here, once, so the button keeps the choice made when the popup
  // started. The wrapper is held in a member for as long as the popup exists.
  continueButtonWrapper = ::Vantorel::View::Common::UIButtonWrapperCreator::SetupClosePopupAndOpenScreenButton(
      continueButton.Get(), ScreenToOpenOnContinue());
  ::Vantorel::View::Common::AutoPlayPress::PressLater(continueButton.Get(), AutoPlayContinueMilliseconds);
  SetProgressionUi();
  SetComparativeDamageDealtUi();
}

std::string EndGamePopupView::ScreenToOpenOnContinue() {
  return FTUEHelper::IsFTUECompleted() ? "StageSelectScreen" : "HubScreen";
}

void EndGamePopupView::SetProgressionUi() {
  const EndGameInfoViewText info = EndGameInfo();
  const int last = info.LastRoomNumber;
  // The room that was lost does not count as cleared.
  const int cleared = info.VictoryEndGame ? last : info.CurrentRoomNumber - 1;
  if (progressionText) progressionText->SetText(Engine::Format(ProgressionTextFormat, cleared, last));
  if (progressionSlider) {
    // A stage with no rooms shows an empty slider instead of dividing by zero.
    progressionSlider->SetValue(last > 0 ? static_cast<float>(cleared) / static_cast<float>(last) : 0.0f);
  }
}

std::pair<int, int> EndGamePopupView::GetComparativeDamageValues() const {
  const EndGameInfoViewText info = EndGameInfo();
  return {info.DamageDealtPlayer, info.DamageDealtEnemy};
}

float EndGamePopupView::DamageShare(int player, int enemies) {
  // Both values become floats before the addition, so two large damage totals cannot overflow an
  // int.
  const float total = static_cast<float>(player) + static_cast<float>(enemies);
  // Without this case 0 / 0 would give NaN as the slider value.
  if (total == 0.0f) return 0.5f;
  // 300 by the player and 100 by the enemies give 0.75.
  return static_cast<float>(player) / total;
}

void EndGamePopupView::SetComparativeDamageDealtUi() {
  const auto [player, enemies] = GetComparativeDamageValues();
  if (damageDealtPlayerText) damageDealtPlayerText->SetText(Engine::Format(DamageTextFormat, player));
  if (damageDealtEnemiesText) damageDealtEnemiesText->SetText(Engine::Format(DamageTextFormat, enemies));
  if (damageDealtSlider) damageDealtSlider->SetValue(DamageShare(player, enemies));
}

}  // namespace Vantorel

/*
 * Binds a button to one card, so that a press asks the summon service for that unit and shows
 * feedback when the answer is no. Setup works through the button wrapper, which also takes the
 * availability test.
 */
#include "battle_view/hud/SummonUnitButton.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "stages/run/ISummonService.hpp"

namespace Vantorel {

void SummonUnitButton::Deserialize(const Engine::FieldReader& fields) { fields.Read("button", button); }

void SummonUnitButton::Setup(std::shared_ptr<UnitCard> unitCard, Availability buttonAvailabilityFunc) {
  buttonWrapper->ResetButton();
  buttonWrapper->SetupButton(
      button.Get(), [unitCard = std::move(unitCard)] { SummonUnitButtonCallback(unitCard).Forget(); },
      std::move(buttonAvailabilityFunc));
}

// Static, with the card taken by value: the coroutine keeps its card alive across the await and
// does not depend on the button still existing.
Engine::Task<void> SummonUnitButton::SummonUnitButtonCallback(std::shared_ptr<UnitCard> unitCard) {
  auto summonService = ServiceLocator::GameServices::GetService<ISummonService>();
  if (!summonService) throw std::logic_error("SummonUnitButton: no summon service is registered");
  const bool summoned = co_await summonService->TrySummonUnit(unitCard);
  if (!summoned) summonService->ShowImpossibleSummonFeedback();
}

}  // namespace Vantorel

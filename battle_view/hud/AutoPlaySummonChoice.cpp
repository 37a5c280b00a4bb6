/*
 * Picks the summon button for automatic play by turning each pressable card into one number and
 * keeping the highest. Choose reads the player's team once and passes it to Score for the cards of
 * the popup, so they are ranked against the same board. The single summon buttons are looked at
 * when no card gave a result. Nothing is kept between calls.
 */
#include "battle_view/hud/AutoPlaySummonChoice.hpp"

#include <memory>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "battle_view/hud/SummonUnitButton.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Vantorel {
namespace {

using Core::Units::BoardUnit;
using Team = Core::Units::Teams::Teams;

// Higher is better: merges now, then makes a pair, then the card's own strength.
long Score(const UnitCard& card, const std::vector<BoardUnit*>& team) {
  bool mergesNow = false;
  long onBoard = 0;
  for (const BoardUnit* unit : team) {
    // Units are matched to the card by configuration, so a unit counts whatever its tier.
    if (!unit || !unit->UnitCardConfig() || !unit->UnitCardConfig()->Equals(*card.CardConfig())) continue;
    ++onBoard;
    if (unit->Tier().ZeroBasedValue() == 0) mergesNow = true;
  }
  const long strength = card.PlayerCardRank().ZeroBasedValue() * 1000L + card.PlayerCardLevel().ZeroBasedValue();
  // The weights keep the three criteria apart as long as strength stays below 1,000,000 and fewer
  // than 100 matching units stand on the board. Rank 2 and level 5 give 2,005; with one matching
  // unit of the lowest tier the score is 101,002,005.
  return (mergesNow ? 1L : 0L) * 100'000'000L + onBoard * 1'000'000L + strength;
}

}  // namespace

Engine::Button* AutoPlaySummonChoice::Choose(const Engine::GameObject& popup) {
  using View::Common::AutoPlayPress;
  auto units = ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
  // Without the units service the team is empty, and strength alone decides.
  const std::vector<BoardUnit*> team = units ? units->GetTeamUnits(Team::Player, nullptr, true) : std::vector<BoardUnit*>{};
  Engine::Button* best = nullptr;
  long bestScore = -1;
  for (SummonUnitCardView* offered : popup.GetComponentsInChildren<SummonUnitCardView>()) {
    Engine::Button* button = offered->summonButton ? offered->summonButton->button.Get() : nullptr;
    if (!offered->UnitCard() || !AutoPlayPress::IsPressable(button)) continue;
    const long score = Score(*offered->UnitCard(), team);
    // Strictly greater, so a later card with an equal score does not replace the earlier one.
    if (score > bestScore) {
      best = button;
      bestScore = score;
    }
  }
  if (best) return best;
  // No card of the row can be tapped: the single summon button, when it is shown.
  for (SummonUnitButton* summon : popup.GetComponentsInChildren<SummonUnitButton>()) {
    if (AutoPlayPress::IsPressable(summon->button.Get())) return summon->button.Get();
  }
  return nullptr;
}

}  // namespace Vantorel

/*
 * Fakes the summon service and the card deck with plain public fields: a test sets `drawSize`,
 * `refuse` or `cards` and reads `summons` back. A successful summon lowers `remaining`, while
 * `maximum` and `drawSize` stay as the test left them. Nothing waits: a summon does its work
 * within the call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/UnitCard.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "stages/run/ISummonService.hpp"
#include "tests/support/cards/EmptyCardService.hpp"

namespace Vantorel::Testing::Hud {

// The room's summons in memory: each summon of a card is recorded and succeeds while `refuse`
// is off; the deck hands out the given cards in turn.
class CountedSummons final : public ISummonService {
 public:
  int RemainingSummonsCount() const override { return remaining; }
  bool HasSummonsLeft() const override { return remaining > 0; }
  bool IsTryingToSummonUnit() const override { return false; }
  Engine::Event<>& OnUnitSummoned() override { return summoned; }
  void SetGridControllerReference(std::shared_ptr<IGridController>) override {}
  int GetMaxSummonCountForCurrentRoom() const override { return maximum; }
  int GetSummonDrawSizeForCurrentRoom() const override { return drawSize; }
  Engine::Task<bool> TrySummonUnit(std::shared_ptr<UnitCard> unitCard) override {
    // A refusal leaves the count, the record and the event untouched, and does not run the
    // feedback callbacks itself.
    if (refuse) return Engine::Tasks::FromResult(false);
    summons.push_back(unitCard->CardConfig()->ID());
    // Lowered before the event, so listeners already read the new count; the last-summon hook runs
    // after them.
    --remaining;
    summoned.Invoke();
    if (remaining == 0 && onLastSummon) onLastSummon();
    return Engine::Tasks::FromResult(true);
  }
  Engine::Task<bool> TrySummonUnit(const UnitCardConfig&) override { return Engine::Tasks::FromResult(false); }
  void AddCallbackForImpossibleSummonFeedback(std::function<void()> callback) override {
    // Calling an empty std::function throws, so none is stored.
    if (callback) feedback.push_back(std::move(callback));
  }
  void ShowImpossibleSummonFeedback() override {
    for (auto& callback : feedback) callback();
  }

  int remaining = 3;
  int maximum = 3;
  int drawSize = 3;
  bool refuse = false;
  std::function<void()> onLastSummon;
  std::vector<std::string> summons;
  std::vector<std::function<void()>> feedback;
  Engine::Event<> summoned;
};

class DealtDeck final : public EmptyCardService {
 public:
  CardList DrawCardsFromDeck(int count) override {
    CardList drawn;
    // `next` keeps growing across draws: with four cards, draws of three take indices 0 1 2, then
    // 3 0 1, then 2 3 0. The empty check also keeps the modulo from dividing by zero.
    for (int i = 0; i < count && !cards.empty(); ++i) drawn.push_back(cards[(next++) % cards.size()]);
    return drawn;
  }
  CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt) const override { return {0, 1.0f}; }
  CardRankConfig GetRankConfig(Rarities, DataStructures::MultiBaseInt) const override { return CardRankConfig(2, 2, 0, 0); }

  CardList cards;
  size_t next = 0;
};

}  // namespace Vantorel::Testing::Hud

#pragma once

#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel::Testing {

// Stands in for a card's progression: the card's attributes for the tier as they stand, with
// no levels, ranks or room power.
class FlatProgression final : public UnitCardProgression {
 public:
  // Named as a level-1 player card ("L1-R1") or a power-1 enemy ("cP:1-rP:1").
  FlatProgression(Core::Units::Teams::Teams team, std::shared_ptr<BrannicGames::ILogger> logger,
                  std::shared_ptr<IStageService> stage);
  FlatProgression(Core::Units::Teams::Teams team, std::string name, std::shared_ptr<BrannicGames::ILogger> logger,
                  std::shared_ptr<IStageService> stage);

  std::string ToString() const override;
  std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const override;

 private:
  Core::Units::Teams::Teams team_;
  std::string name_;
  std::shared_ptr<BrannicGames::ILogger> logger_;
  std::shared_ptr<IStageService> stage_;
};

}  // namespace Vantorel::Testing

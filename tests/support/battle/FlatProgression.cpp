/*
 * Builds an attributes controller straight from a card's configuration, adding no progression of
 * its own. The team, logger and stage given at construction are passed on to every controller it
 * makes.
 */
#include "tests/support/battle/FlatProgression.hpp"

#include <utility>
#include <vector>

#include "battle/attributes/AttributesController.hpp"
#include "battle/cards/UnitCardConfig.hpp"

namespace Vantorel::Testing {

// Picks the name by team and delegates; any team other than Player gets the enemy name.
FlatProgression::FlatProgression(Core::Units::Teams::Teams team, std::shared_ptr<BrannicGames::ILogger> logger,
                                 std::shared_ptr<IStageService> stage)
    : FlatProgression(team, team == Core::Units::Teams::Teams::Player ? "L1-R1" : "cP:1-rP:1", std::move(logger),
                      std::move(stage)) {}

FlatProgression::FlatProgression(Core::Units::Teams::Teams team, std::string name,
                                 std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<IStageService> stage)
    : team_(team), name_(std::move(name)), logger_(std::move(logger)), stage_(std::move(stage)) {}

std::string FlatProgression::ToString() const { return name_; }

std::shared_ptr<Core::Attributes::IAttributesController> FlatProgression::GetProgressionAttributesController(
    const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const {
  // The lookup takes the zero-based tier and may give null, in which case the controller starts
  // with an empty attribute list. Each call makes a new controller, so units do not share one
  // through this class.
  const auto* attributes = cardConfig.Attributes(tier.ZeroBasedValue());
  return std::make_shared<Core::Attributes::AttributesController>(
      team_, attributes ? *attributes : std::vector<Core::Attributes::AttributeValue>{},
      cardConfig.CompoundAttributesRelationshipConfig(), logger_, stage_);
}

}  // namespace Vantorel::Testing

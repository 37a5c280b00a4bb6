#pragma once

#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/UnitCard.hpp"

namespace Vantorel {

// Which two progressions of a card an attribute difference compares: the level and rank moved
// by the "from" offsets against those moved by the "to" offsets.
struct UnitCardAttributeDiffViewArgs {
  UnitCardAttributeDiffViewArgs() = default;
  UnitCardAttributeDiffViewArgs(std::shared_ptr<::Vantorel::UnitCard> unitCard, DataStructures::MultiBaseInt levelFromDiff,
                                DataStructures::MultiBaseInt rankFromDiff, DataStructures::MultiBaseInt levelToDiff,
                                DataStructures::MultiBaseInt rankToDiff)
      : UnitCard(std::move(unitCard)),
        LevelFromDiff(levelFromDiff),
        RankFromDiff(rankFromDiff),
        LevelToDiff(levelToDiff),
        RankToDiff(rankToDiff) {}

  std::shared_ptr<::Vantorel::UnitCard> UnitCard;
  DataStructures::MultiBaseInt LevelFromDiff = 0;
  DataStructures::MultiBaseInt RankFromDiff = 0;
  DataStructures::MultiBaseInt LevelToDiff = 0;
  DataStructures::MultiBaseInt RankToDiff = 0;
};

}  // namespace Vantorel

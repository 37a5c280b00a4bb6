#pragma once

#include <memory>
#include <vector>

#include "battle/cards/UnitCard.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/views/common/View.hpp"
#include "presentation/views/helpers/ImageSpriteSwitcher.hpp"

namespace Vantorel {

// A card's rank as a row of stars. Each star has three looks: off (0), first kind (1), second
// kind (2); ranks past the row's length relight it with the second kind.
class UnitCardRankView : public ::Vantorel::View::Common::View<std::shared_ptr<::Vantorel::UnitCard>> {
 public:
  static constexpr int TopRank = 9;

  std::vector<Engine::Ref<::Vantorel::View::Common::ImageSpriteSwitcher>> starsSpriteSwitchers;

  const std::shared_ptr<::Vantorel::UnitCard>& unitCard() const { return ViewObject; }

  // The sprite index of each of `starCount` stars for a zero-based shown rank.
  static std::vector<int> StarSpriteIndexes(int shownRank, int starCount);
  // An unowned Rare card shows rank 1, the rank it will start at.
  static int ShownRank(const ::Vantorel::UnitCard& card, bool owned);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel

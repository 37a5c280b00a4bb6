/*
 * Shows how one attribute changes between two progressions of the same card. Setup has an
 * attribute table baked for each progression, and UpdateViewInternal subtracts the "from" value
 * from the "to" value, so a gain comes out positive. Setup with a card has to come before the
 * first redraw, which otherwise has nothing to compare and sets no text.
 */
#include "battle_view/cards/UnitCardAttributeDiffView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void UnitCardAttributeDiffView::Setup(UnitCardAttributeDiffViewArgs args) {
  TextView::Setup(args);
  if (!args.UnitCard) return;
  fromAttributesController =
      args.UnitCard->GetPlayerMetaProgressionBakedAttributesController(BaseTierValue, args.LevelFromDiff, args.RankFromDiff);
  toAttributesController =
      args.UnitCard->GetPlayerMetaProgressionBakedAttributesController(BaseTierValue, args.LevelToDiff, args.RankToDiff);
}

std::string UnitCardAttributeDiffView::DiffText(float difference) { return Engine::FormatValue(difference, DiffFormat); }

void UnitCardAttributeDiffView::Deserialize(const Engine::FieldReader& fields) {
  TextView::Deserialize(fields);
  fields.Read("attributeType", attributeType);
}

void UnitCardAttributeDiffView::UpdateViewInternal() {
  if (!fromAttributesController || !toAttributesController) return;
  // With 120 before and 132 after, the difference is 12 and the text reads "+12".
  const float difference =
      toAttributesController->GetAttributeValue(attributeType) - fromAttributesController->GetAttributeValue(attributeType);
  SetText({DiffText(difference)}).Forget();
}

}  // namespace Vantorel

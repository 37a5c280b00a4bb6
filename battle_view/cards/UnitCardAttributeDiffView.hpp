/*
 * Declares a text view that holds two attribute tables of one card and prints the signed gap
 * between them. The attribute to compare comes from the deserialized fields, the tables from
 * Setup.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "battle_view/cards/UnitCardAttributeDiffViewArgs.hpp"
#include "presentation/views/common/TextView.hpp"

namespace Vantorel {

// How much one attribute of a card changes between two progressions, as a signed whole number
// ("+12", "-3", "0").
class UnitCardAttributeDiffView : public ::Vantorel::View::Common::TextView<UnitCardAttributeDiffViewArgs> {
 public:
  // Both tables are baked for this tier, so the difference comes from the level and rank offsets
  // alone.
  static constexpr int BaseTierValue = 0;
  // The sections apply to positive, negative and zero values, in that order.
  static constexpr const char* DiffFormat = "+#;-#;0";

  Core::Attributes::AttributeType attributeType = Core::Attributes::AttributeType::None;
  // Both tables stay null until Setup receives a card, and a redraw needs the two of them.
  std::shared_ptr<Core::Attributes::IAttributesController> fromAttributesController;
  std::shared_ptr<Core::Attributes::IAttributesController> toAttributesController;

  const UnitCardAttributeDiffViewArgs& Args() const { return ViewObject; }
  using TextView::Setup;
  void Setup(UnitCardAttributeDiffViewArgs args) override;
  static std::string DiffText(float difference);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel

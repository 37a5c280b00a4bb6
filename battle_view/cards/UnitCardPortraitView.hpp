/*
 * Declares a view that joins a card to one image. The image reference comes from the deserialized
 * fields and the card from the view's binding; drawing needs both.
 */
#pragma once

#include <memory>

#include "battle/cards/UnitCard.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/views/common/View.hpp"

namespace Vantorel {

// A card's portrait picture.
class UnitCardPortraitView : public ::Vantorel::View::Common::View<std::shared_ptr<::Vantorel::UnitCard>> {
 public:
  Engine::Ref<Engine::Image> portraitImage;

  const std::shared_ptr<::Vantorel::UnitCard>& UnitCard() const { return ViewObject; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel

#pragma once

#include "battle/attributes/AttributeType.hpp"
#include "battle_view/overhead/AttributeFollower.hpp"
#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/core/Ref.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"

namespace Vantorel {

// A bar of one attribute against its maximum (health, mana), in the team's colour. It moves
// with the current value; a change of the maximum alone shows at the next change of the value.
class BoardUnitResourceBarViewElement : public BoardUnitViewElement {
 public:
  Engine::Ref<Engine::Slider> slider;
  Core::Attributes::AttributeType baseAttribute = Core::Attributes::AttributeType::HealthCurrent;
  Core::Attributes::AttributeType maxAttribute = Core::Attributes::AttributeType::HealthMax;
  Engine::Color playerTeamBarColor = Engine::Color::White();
  Engine::Color enemyTeamBarColor = Engine::Color::White();
  // The bar's fill, tinted by team.
  Engine::Ref<Engine::Image> fillImage;

  void Setup() override;
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  void Show(float current);
  AttributeFollower follower_;
};

}  // namespace Vantorel

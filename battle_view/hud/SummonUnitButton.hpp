#pragma once

#include <functional>
#include <memory>

#include "battle/cards/UnitCard.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel {

// A button that summons one card's unit; a summon the summon service refuses shows its
// refusal feedback.
class SummonUnitButton : public Engine::Behaviour {
 public:
  using Availability = std::function<bool()>;

  Engine::Ref<Engine::Button> button;

  // Any earlier card of this button is forgotten. No availability: always available.
  void Setup(std::shared_ptr<UnitCard> unitCard, Availability buttonAvailabilityFunc = {});
  static Engine::Task<void> SummonUnitButtonCallback(std::shared_ptr<UnitCard> unitCard);

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::shared_ptr<::Vantorel::View::Common::UIButtonWrapper> buttonWrapper =
      ::Vantorel::View::Common::UIButtonWrapper::Create();
};

}  // namespace Vantorel

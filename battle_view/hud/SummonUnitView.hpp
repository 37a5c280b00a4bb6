#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/views/common/ViewElement.hpp"

namespace Vantorel {
class ISummonService;
}

namespace Vantorel {

// The summon part of the summon popup: what is offered to summon, and one pip per summon of
// the room that goes off as summons are spent. Showing it draws what it offers.
class SummonUnitView : public ::Vantorel::View::Common::ViewElement {
 public:
  Engine::Ref<Engine::Button> refreshSummonButton;
  std::shared_ptr<Engine::ObjectTemplate> summonQuantityFeedbackTemplate;
  Engine::Ref<Engine::Transform> summonQuantityParent;
  std::vector<Engine::Ref<Engine::Toggle>> summonQuantityInstances;

  void SetVisible(bool visible) override;
  void RefreshSummon() { SetupSummonElements(); }
  // Draws what the view offers.
  virtual void SetupSummonElements() = 0;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;
  std::shared_ptr<ISummonService> SummonService() const;

 private:
  void Setup();
  void CreatePips();
  void OnUnitSummoned();
  void StopFollowingSummons();

  std::weak_ptr<ISummonService> followedService_;
  std::optional<Engine::Subscription> summonedSubscription_;
};

}  // namespace Vantorel

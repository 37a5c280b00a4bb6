#pragma once

#include <memory>

#include "battle_view/units/EffectFeedbackController.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vantorel::View::Units::Elements {

// The row of effect icons over a unit: one icon per effect label while it runs, from the
// effect's view metadata. Its operations are wired in the unit's templates ("EffectStart",
// "EffectStop", "ResetEffectControllerOnDeath").
//
//   {"$type": "BoardUnitEffectUiIconView", "iconImageTemplate": "ui/EffectIcon"}
class BoardUnitEffectUiIconView final : public Engine::Behaviour {
 public:
  using Icon = Engine::Ref<Engine::Image>;

  std::shared_ptr<Engine::ObjectTemplate> iconImageTemplate;

  void EffectStart(Core::Effects::Effect* effect);
  void EffectStop(Core::Effects::Effect* effect);
  void ResetEffectControllerOnDeath();

  const Effects::EffectFeedbackController<Icon>& effectFeedbackController() const { return *effectFeedbackController_; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  void EnsureController();
  static Engine::Task<void> Start(Engine::OwnerRef<BoardUnitEffectUiIconView> self, Core::Effects::Effect* effect);
  static Engine::Task<Icon> TryInstantiateUiIconFeedback(Engine::Ref<BoardUnitEffectUiIconView> self, Core::Effects::Effect* effect);
  static Engine::Task<std::shared_ptr<Engine::Sprite>> GetEffectFeedbackUiIcon(Core::Effects::Effect* effect);
  static void DisposeFeedback(const Icon& icon);

  std::unique_ptr<Effects::EffectFeedbackController<Icon>> effectFeedbackController_;
};

}  // namespace Vantorel::View::Units::Elements

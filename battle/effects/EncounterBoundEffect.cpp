/*
 * Ties a running effect to the end of the encounter through a handler keyed by the effect object.
 * The stage service is remembered weakly, so the handler is removed from the service it was added
 * to, and the destructor does this for an effect that is still subscribed.
 */
#include "battle/effects/EncounterBoundEffect.hpp"

#include "battle/locator/BattleServices.hpp"
#include "battle/stage_link/IStageService.hpp"

namespace Vantorel::Core::Effects {

EncounterBoundEffect::~EncounterBoundEffect() { UnsubscribeFromEncounterFinished(); }

void EncounterBoundEffect::SubscribeToEncounterFinished() {
  std::shared_ptr<IStageService> stage = BattleServices::StageService();
  if (!stage || subscribed_) return;
  stageService_ = stage;
  subscribed_ = true;
  // The handler holds the effect weakly, so a subscription alone does not keep it alive.
  std::weak_ptr<Effect> weak = weak_from_this();
  stage->OnEncounterFinished().Add(Engine::HandlerKey::FromOwner(this), [weak] {
    // Holds the effect while it reacts: the routine waiting on it may let go of it meanwhile.
    std::shared_ptr<Effect> self = weak.lock();
    if (!self) return;
    auto& effect = static_cast<EncounterBoundEffect&>(*self);
    if (!effect.subscribed_) return;
    effect.HandleEncounterFinished();
  });
}

void EncounterBoundEffect::UnsubscribeFromEncounterFinished() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto stage = stageService_.lock()) stage->OnEncounterFinished().Remove(Engine::HandlerKey::FromOwner(this));
  stageService_.reset();
}

}  // namespace Vantorel::Core::Effects

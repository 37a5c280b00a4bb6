/*
 * Shows an icon for a running effect by pairing an EffectFeedbackController, which tracks the
 * icons, with a coroutine that loads the sprite. EffectStart asks the controller for an icon, and
 * the controller calls back into TryInstantiateUiIconFeedback to make one from the template; the
 * sprite from the effect's view metadata is then put on it. EffectStop and the reset on death go
 * to the same controller, which uses DisposeFeedback to destroy icons. Icons are held as Refs,
 * since they can be destroyed while a load is pending.
 */
#include "battle_view/units/BoardUnitEffectUiIconView.hpp"

#include <stdexcept>

#include "battle_view/units/EffectViewMetadata.hpp"
#include "platform/content/AssetField.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"

namespace Vantorel::View::Units::Elements {

void BoardUnitEffectUiIconView::Awake() { EnsureController(); }

// Creates the controller once; later calls return at once. Each operation calls it as well as
// Awake, so a wired event that arrives before Awake does not meet a null controller.
void BoardUnitEffectUiIconView::EnsureController() {
  if (effectFeedbackController_) return;
  Engine::Ref<BoardUnitEffectUiIconView> self(this);
  // The factory captures a Ref and not this, so it can tell that the view is gone when it runs
  // late.
  effectFeedbackController_ = std::make_unique<Effects::EffectFeedbackController<Icon>>(
      [self](Core::Effects::Effect* effect) { return TryInstantiateUiIconFeedback(self, effect); },
      &BoardUnitEffectUiIconView::DisposeFeedback);
}

// Returns without waiting for the icon; the task is let go with Forget and finishes in its own
// time.
void BoardUnitEffectUiIconView::EffectStart(Core::Effects::Effect* effect) {
  EnsureController();
  Start(Engine::Ref<BoardUnitEffectUiIconView>(this), effect).Forget();
}

Engine::Task<void> BoardUnitEffectUiIconView::Start(Engine::OwnerRef<BoardUnitEffectUiIconView> self, Core::Effects::Effect* effect) {
  auto adding = self.Get()->effectFeedbackController_->AddEffectFeedback(effect);
  Icon icon = co_await adding;
  if (!icon) co_return;
  // Looked up again at every application, also when the label only counted up.
  auto looking = GetEffectFeedbackUiIcon(effect);
  std::shared_ptr<Engine::Sprite> sprite = co_await looking;
  // Read after the last await: the icon may have been destroyed while the metadata was loading,
  // for example because the effect stopped, and then there is nothing left to fill.
  Engine::Image* image = icon.Get();
  BoardUnitEffectUiIconView* view = self.Get();
  if (!image) co_return;
  if (sprite) {
    image->SetSprite(Engine::UiSprite{sprite->address(), sprite->image(), sprite->uv()});
    image->transform().SetParent(&view->transform(), false);
    image->SetEnabled(true);
  } else {
    // An effect without a sprite keeps its icon object, hidden, so the controller still has an
    // entry to remove when the effect stops.
    image->SetEnabled(false);
  }
}

void BoardUnitEffectUiIconView::EffectStop(Core::Effects::Effect* effect) {
  EnsureController();
  effectFeedbackController_->RemoveEffectFeedback(effect);
}

void BoardUnitEffectUiIconView::ResetEffectControllerOnDeath() {
  EnsureController();
  effectFeedbackController_->ResetController();
}

Engine::Task<BoardUnitEffectUiIconView::Icon> BoardUnitEffectUiIconView::TryInstantiateUiIconFeedback(
    Engine::Ref<BoardUnitEffectUiIconView> self, Core::Effects::Effect* effect) {
  BoardUnitEffectUiIconView* view = self.Get();
  // A view that is gone and a template that is not set both end in this exception, not in an empty
  // icon.
  if (!view || !view->iconImageTemplate) throw std::logic_error("The effect icon view has no icon image template");
  Engine::GameObject* made = view->iconImageTemplate->Instantiate(&view->transform());
  // The label is appended to the object's name: a template object named Icon and the label Burn
  // give IconBurn.
  made->SetName(made->name() + effect->Label());
  auto* image = made->GetComponent<Engine::Image>();
  if (!image) throw std::logic_error("The icon image template '" + made->name() + "' has no Image on its root");
  co_return Icon(image);
}

Engine::Task<std::shared_ptr<Engine::Sprite>> BoardUnitEffectUiIconView::GetEffectFeedbackUiIcon(Core::Effects::Effect* effect) {
  const std::string className = Effects::EffectViewMetadata::ViewClassNameOf(effect);
  // An effect with no view class name has no metadata to load, and the null sprite makes Start
  // hide the image.
  if (className.empty()) co_return nullptr;
  auto loading = Effects::EffectViewMetadata::LoadMetadataAsync(className, *effect);
  std::shared_ptr<Effects::EffectViewMetadata> metadata = co_await loading;
  co_return metadata->UiIcon;
}

void BoardUnitEffectUiIconView::DisposeFeedback(const Icon& icon) {
  // Destroys the whole object made from the template, not just its Image component. An icon that
  // is already gone is skipped.
  if (auto* image = icon.Get()) Engine::Object::Destroy(&image->gameObject());
}

void BoardUnitEffectUiIconView::Deserialize(const Engine::FieldReader& fields) {
  Engine::ReadAssetField(fields, "iconImageTemplate", iconImageTemplate);
}

}  // namespace Vantorel::View::Units::Elements

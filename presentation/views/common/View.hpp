#pragma once

#include "platform/async/Task.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "presentation/views/common/MonoEvent.hpp"
#include "presentation/views/common/ViewObjectTraits.hpp"

namespace Vantorel::View::Common {

// A display component of one object, the view object (View<T>), or of nothing in particular
// (View<>). Filling it in (Setup) and drawing it (UpdateViewInternal) are separate steps, and the
// drawing waits until the game's services have started, so a view of the first scene may ask
// them for texts and sprites.
template <class T = void>
class View;

template <>
class View<void> : public Engine::Behaviour {
 public:
  virtual void Setup() {}
  virtual void Show() {}
  virtual void Hide() {}

  // Draws the view once the service locator is initialised; a view destroyed in the meantime
  // is never drawn. A failure of the drawing fails the task.
  Engine::Task<void> UpdateView();
  void SetVisible(bool visible);

 protected:
  virtual void UpdateViewInternal() = 0;

 private:
  static Engine::Task<void> UpdateViewSteps(Engine::OwnerRef<View<void>> self);
};

template <class T>
class View : public View<void> {
 public:
  using ViewObjectType = T;
  using View<void>::Setup;

  T ViewObject{};

  bool hasBeenSetup() const { return ViewObjectTraits<T>::isValue || hasObject_; }
  bool shouldAutoSetup() const { return shouldAutoSetup_; }
  MonoEvent autoSetupOn() const { return autoSetupOn_; }
  void SetAutoSetup(bool enabled, MonoEvent moment, T target = T{}) {
    shouldAutoSetup_ = enabled;
    autoSetupOn_ = moment;
    targetViewObject_ = std::move(target);
  }

  virtual void Setup(T viewObject) {
    if (!ViewObjectTraits<T>::IsEmpty(viewObject)) hasObject_ = true;
    ViewObject = std::move(viewObject);
  }
  // Setup (the most derived one), then draws once the services have started.
  virtual Engine::Task<void> SetupAndUpdate(T viewObject) {
    try {
      Setup(std::move(viewObject));
    } catch (...) {
      return Engine::Tasks::FromException(std::current_exception());
    }
    return UpdateView();
  }

  void Deserialize(const Engine::FieldReader& fields) override {
    fields.Read("shouldAutoSetup", shouldAutoSetup_);
    fields.Read("autoSetupOn", autoSetupOn_);
    if constexpr (requires(const nlohmann::json& json, T& out, const Engine::FieldScope& scope) {
                    Engine::FieldCodec<T>::Read(json, out, scope);
                  }) {
      fields.Read("targetViewObject", targetViewObject_);
    }
  }

 protected:
  // The creation hook; derived views that extend it run this one first.
  void Awake() override {
    if (shouldAutoSetup_ && autoSetupOn_ == MonoEvent::WhenCreated) Setup(targetViewObject_);
  }
  // The first-frame hook, likewise.
  void Start() override {
    if (shouldAutoSetup_ && autoSetupOn_ == MonoEvent::BeforeFirstFrame) Setup(targetViewObject_);
  }

 private:
  bool shouldAutoSetup_ = false;
  MonoEvent autoSetupOn_ = MonoEvent::BeforeFirstFrame;
  T targetViewObject_{};
  bool hasObject_ = false;
};

}  // namespace Vantorel::View::Common

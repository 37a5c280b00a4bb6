#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/navigation/IProgressor.hpp"
#include "platform/ui/navigation/UIViewId.hpp"

namespace Engine::UINavigation {

// A progress indicator found by its id: its value runs from 0 to 1 and fills its image.
// PlayToProgress moves it to the new value over `duration` seconds of unscaled time, advanced
// each frame; a later call takes over from where it stands.
//
//   {"$type": "UIProgressor", "Id": {"Category": "Loading", "Name": "Bar"}, "fill": {"$id": 4},
//    "duration": 0.1}
class UIProgressor : public Behaviour {
 public:
  void Deserialize(const FieldReader& fields) override;

  const UIViewId& id() const { return id_; }
  float value() const { return value_; }
  // Clamped to 0..1.
  void SetProgressAt(float value);
  void PlayToProgress(float value);

  // Indicators with that id in the loaded scenes and kept objects, hidden ones too. Each handle
  // does nothing once its indicator is destroyed, so a load may outlive the scene showing it.
  static std::vector<std::shared_ptr<IProgressor>> FindProgressors(const UIViewId& id);

 protected:
  void Update() override;

 private:
  void Apply();

  UIViewId id_;
  Ref<Image> fill_;
  float duration_ = 0.1f;
  float value_ = 0.0f;
  float from_ = 0.0f;
  float target_ = 0.0f;
  float elapsed_ = 0.0f;
  bool playing_ = false;
};

}  // namespace Engine::UINavigation

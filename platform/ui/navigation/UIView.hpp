#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/ui/navigation/UIViewId.hpp"

namespace Engine::UINavigation {

// A view navigation graphs find by its id, such as the loading view Loading/Intermediate shown
// while a graph loads a scene. Showing goes through the UIContainer on its object when there is
// one, so the view animates in; otherwise the object is just activated.
//
//   {"$type": "UIView", "Id": {"Category": "Loading", "Name": "Intermediate"}}
class UIView : public Behaviour {
 public:
  void Deserialize(const FieldReader& fields) override;

  const UIViewId& id() const { return id_; }
  void Show();

  // The views of the loaded scenes and kept objects with that id, hidden ones too, in scene order.
  static std::vector<UIView*> FindViews(const UIViewId& id);

 private:
  UIViewId id_;
};

}  // namespace Engine::UINavigation

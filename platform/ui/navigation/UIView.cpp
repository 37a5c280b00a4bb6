/*
 * Reads view ids from content, shows a view, and finds the views with a given id; without a
 * current scene manager the search result is empty.
 */
#include "platform/ui/navigation/UIView.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/UIContainer.hpp"

namespace Engine::UINavigation {

void UIViewId::Deserialize(const FieldReader& fields) {
  fields.Read("Category", Category);
  fields.Read("Name", Name);
}

void UIView::Deserialize(const FieldReader& fields) { fields.Read("Id", id_); }

void UIView::Show() {
  // Activation comes first, so the container's Show runs on an object that has already been
  // activated.
  gameObject().SetActive(true);
  if (UIContainer* container = GetComponent<UIContainer>()) container->Show();
}

std::vector<UIView*> UIView::FindViews(const UIViewId& id) {
  std::vector<UIView*> views;
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) return views;
  for (UIView* view : scenes->FindObjectsOfType<UIView>(true)) {
    if (view->id() == id) views.push_back(view);
  }
  return views;
}

}  // namespace Engine::UINavigation

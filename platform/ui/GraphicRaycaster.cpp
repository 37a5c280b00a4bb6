#include "platform/ui/GraphicRaycaster.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Engine {

namespace {
std::vector<GraphicRaycaster*>& ActiveList() {
  static std::vector<GraphicRaycaster*> active;
  return active;
}
}  // namespace

GraphicRaycaster::~GraphicRaycaster() { Unregister(); }

const std::vector<GraphicRaycaster*>& GraphicRaycaster::Active() { return ActiveList(); }

void GraphicRaycaster::OnEnable() {
  if (registered_) return;
  ActiveList().push_back(this);
  registered_ = true;
  joined_ = EventSystem::Current();
  if (joined_) joined_->AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() { Unregister(); }

void GraphicRaycaster::Unregister() {
  if (!registered_) return;
  std::erase(ActiveList(), this);
  registered_ = false;
  // Only a system still alive can be the current one.
  if (joined_ && joined_ == EventSystem::Current()) joined_->RemoveRaycaster(this);
  joined_ = nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  const Canvas* canvas = gameObject().CachedComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  // A canvas drawn by the one above it is hit through that one's raycaster, once.
  if (!canvas->drawsItself()) return;
  // Nothing of the UI changes while it is hit-tested: each element's rect is worked out once.
  RectTransform::FrozenLayout frozen;
  // What the visit needs, held in one place: a visitor that captures a single reference is
  // kept inside the std::function itself, so an unchanged canvas is hit-tested without a heap
  // allocation (the walk's component lists are cached on the objects).
  struct HitQuery {
    Vector2 point;
    int sortingOrder;
    std::vector<RaycastResult>& results;
  } query{eventData.position, canvas->SortingOrder(), results};
  canvas->ForEachGraphic([&query](const Graphic& graphic, const UiElementState& state) {
    if (!graphic.raycastTarget() || !state.blocksRaycasts) return;
    if (state.clip && !state.clip->Contains(query.point)) return;
    const RectTransform* rect = graphic.rectTransform();
    if (!rect || !rect->ScreenRect().Contains(query.point)) return;
    RaycastResult hit;
    hit.gameObject = &graphic.gameObject();
    hit.sortingOrder = query.sortingOrder;
    hit.depth = state.depth;
    query.results.push_back(std::move(hit));
  });
}

}  // namespace Engine

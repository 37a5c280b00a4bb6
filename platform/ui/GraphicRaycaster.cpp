#include "platform/ui/GraphicRaycaster.hpp"

#include <algorithm>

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
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  // A canvas drawn by the one above it is hit through that one's raycaster, once.
  if (!canvas->drawsItself()) return;
  const int sortingOrder = canvas->SortingOrder();
  const Vector2 point = eventData.position;
  canvas->ForEachGraphic([&](const Graphic& graphic, const UiElementState& state) {
    if (!graphic.raycastTarget() || !state.blocksRaycasts) return;
    if (state.clip && !state.clip->Contains(point)) return;
    const RectTransform* rect = graphic.rectTransform();
    if (!rect || !rect->ScreenRect().Contains(point)) return;
    RaycastResult hit;
    hit.gameObject = &graphic.gameObject();
    hit.sortingOrder = sortingOrder;
    hit.depth = state.depth;
    results.push_back(hit);
  });
}

}  // namespace Engine

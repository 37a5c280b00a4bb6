#include "meta_view/saga/ScrollContentFit.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace Vantorel::View::HUB {

void FitScrollContentHeight(Engine::RectTransform& content, float bottomPadding) {
  // The content's own layout, even while its panel is still hidden (a panel is prepared before
  // it is shown).
  for (auto* group : content.gameObject().GetComponents<Engine::LayoutGroup>()) group->ApplyLayout();
  const float top = content.rect().yMax();
  float lowest = top;
  Engine::Transform& parent = content.transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    auto* child = parent.GetChild(i)->gameObject().GetComponent<Engine::RectTransform>();
    if (!child || !child->gameObject().activeSelf()) continue;
    lowest = std::min(lowest, child->localPosition().y + child->rect().yMin());
  }
  content.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, top - lowest + bottomPadding);
}

}  // namespace Vantorel::View::HUB

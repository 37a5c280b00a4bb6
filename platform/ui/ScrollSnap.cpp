/*
 * Lays panels side by side, each as wide as the viewport, and shows one by shifting the scroll
 * view's content by whole viewport widths. The panels come from the content's children, gathered
 * once by CollectPanels, and from AddPanel. Arrange sets sizes and places, then Snap moves the
 * content to currentPanel_; Snap relies on the left-edge pivot that Arrange gives the content.
 * Panel indices count only references that still hold an object, so they can differ from positions
 * in panels_.
 */
#include "platform/ui/ScrollSnap.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace Engine {

ScrollRect* ScrollSnap::Scroll() const { return GetComponent<ScrollRect>(); }

void ScrollSnap::Start() {
  CollectPanels();
  // A starting index out of range falls back to the first panel; with no panels at all both calls
  // fail and nothing moves.
  if (!GoToPanel(startingPanel_)) GoToPanel(0);
}

// Runs once, on Start or on the first AddPanel or GoToPanel, whichever comes first. The scroll
// view's content must be set by then, and children put under it later by other means are not
// picked up.
void ScrollSnap::CollectPanels() {
  if (collected_) return;
  collected_ = true;
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  GameObject& holder = content->gameObject();
  for (int i = 0; i < holder.childCount(); ++i) {
    GameObject* child = holder.GetChild(i);
    if (child && !child->IsDestroyed() && child->GetComponent<RectTransform>()) panels_.push_back(child);
  }
  Arrange();
}

int ScrollSnap::NumberOfPanels() const {
  return static_cast<int>(std::count_if(panels_.begin(), panels_.end(), [](const Ref<GameObject>& p) { return bool(p); }));
}

// Skips empty references, so the index agrees with NumberOfPanels: with the middle one of three
// gone, index 1 is the last panel. Returns null when out of range.
GameObject* ScrollSnap::Panel(int index) const {
  int seen = 0;
  for (const Ref<GameObject>& panel : panels_) {
    if (!panel) continue;
    if (seen++ == index) return panel.Get();
  }
  return nullptr;
}

GameObject* ScrollSnap::AddPanel(int index) {
  if (!panelTemplate_) throw std::logic_error("ScrollSnap '" + name() + "': no panel template to add a panel from");
  return AddPanel(index, *panelTemplate_);
}

void ScrollSnap::RequireInsertIndex(int index) const {
  if (index < 0 || index > NumberOfPanels()) {
    throw std::out_of_range("ScrollSnap '" + name() + "': panel index " + std::to_string(index) + " is not in 0.." +
                            std::to_string(NumberOfPanels()));
  }
}

GameObject* ScrollSnap::AddPanel(int index, const ObjectTemplate& panelTemplate) {
  // Existing children must be collected before the new panel is created under the content, or it
  // would be collected as well and then inserted a second time. Checking the index first also
  // means a bad one leaves no stray object behind.
  CollectPanels();
  RequireInsertIndex(index);
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  GameObject* panel = panelTemplate.Instantiate(content ? &content->transform() : nullptr);
  return AddPanel(index, panel);
}

GameObject* ScrollSnap::AddPanel(int index, GameObject* panel) {
  CollectPanels();
  // With empty references dropped, a panel index is also a position in panels_, which the insert
  // below depends on.
  std::erase_if(panels_, [](const Ref<GameObject>& p) { return !p; });
  if (!panel) throw std::invalid_argument("ScrollSnap '" + name() + "': no panel to add");
  RequireInsertIndex(index);
  ScrollRect* scroll = Scroll();
  if (RectTransform* content = scroll ? scroll->content() : nullptr) panel->SetParent(&content->gameObject(), false);
  // Arrange uses each panel's rect transform without a null check, so one has to exist before it
  // runs.
  if (!panel->GetComponent<RectTransform>()) panel->AddComponent<RectTransform>();
  panels_.insert(panels_.begin() + index, Ref<GameObject>(panel));
  // The view stays on the panel it showed, which moved one place on.
  if (NumberOfPanels() > 1 && index <= currentPanel_) ++currentPanel_;
  Arrange();
  Snap();
  return panel;
}

// For a viewport 300 wide and three panels, the content becomes 900 wide and the panel centres sit
// at 150, 450 and 750 from its left edge. Vertical anchors of 0 and 1 with no extra size make
// everything as tall as its parent.
void ScrollSnap::Arrange() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (!content || !view) return;
  const float width = view->rect().width;
  const int count = NumberOfPanels();
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width * static_cast<float>(count), 0});
  for (int i = 0; i < count; ++i) {
    RectTransform* rect = Panel(i)->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({width * (static_cast<float>(i) + 0.5f), 0});
  }
}

void ScrollSnap::Snap() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (!content || !view) return;
  // The content's left edge at the viewport's left edge, then one viewport width per panel.
  const Rect viewRect = view->rect();
  // Subtracting anchoredPosition leaves just the anchor point in the parent's space. For content
  // directly under a centred viewport 300 wide, that point and the viewport's left edge are both
  // -150, so panel 0 gives x = 0 and panel 2 gives -600.
  const Vector2 contentAnchor = content->localPosition() - content->anchoredPosition();
  const float viewLeft = viewRect.xMin();
  content->SetAnchoredPosition({viewLeft - contentAnchor.x - viewRect.width * static_cast<float>(currentPanel_),
                                content->anchoredPosition().y});
}

// Returns false and keeps the current panel when the index is out of range; otherwise the content
// jumps there at once.
bool ScrollSnap::GoToPanel(int index) {
  CollectPanels();
  if (index < 0 || index >= NumberOfPanels()) return false;
  currentPanel_ = index;
  Snap();
  return true;
}

// Stops at the last panel. With no panels the index works out as -1, which GoToPanel refuses.
void ScrollSnap::GoToNextPanel() { GoToPanel(std::min(currentPanel_ + 1, NumberOfPanels() - 1)); }
void ScrollSnap::GoToPreviousPanel() { GoToPanel(std::max(currentPanel_ - 1, 0)); }

void ScrollSnap::Deserialize(const FieldReader& fields) {
  fields.Read("startingPanel", startingPanel_);
  fields.Read("panelTemplate", panelTemplate_);
}

}  // namespace Engine

#include "tests/support/layout/ScreenLayout.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::Testing {
namespace {

// Half a pixel of rounding either way is not a fault.
constexpr float kSlack = 0.5f;

std::string PathOf(const Engine::GameObject& object) {
  std::string path = object.name();
  for (const Engine::GameObject* above = object.parent(); above; above = above->parent()) {
    path = above->name() + "/" + path;
  }
  return path;
}

std::string Describe(const Engine::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f) %.1f x %.1f", r.x, r.y, r.width, r.height);
  return text;
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Empty(const Engine::Rect& r) { return r.width <= kSlack || r.height <= kSlack; }

// More than touching: both sides of the shared part are over a pixel.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  const Engine::Rect shared = Engine::Intersect(a, b);
  return shared.width > 1.0f && shared.height > 1.0f;
}

// A text's box is taller than its letters: boxes that share a sliver of their height (a line
// set close under another) do not put letters over letters; a quarter of a line does.
bool LinesMeet(const Engine::Rect& a, const Engine::Rect& b) {
  const Engine::Rect shared = Engine::Intersect(a, b);
  return shared.height > 0.25f * std::min(a.height, b.height);
}

bool IsAncestor(const Engine::GameObject* above, const Engine::GameObject* object) {
  for (const Engine::GameObject* at = object ? object->parent() : nullptr; at; at = at->parent()) {
    if (at == above) return true;
  }
  return false;
}

}  // namespace

std::vector<ScreenLayout::Element> ScreenLayout::Collect(Engine::SceneManager& scenes) {
  std::vector<Element> elements;
  std::set<const Engine::GameObject*> taken;
  Engine::RectTransform::FrozenLayout frozen;
  for (const Engine::Canvas* canvas : scenes.FindObjectsOfType<Engine::Canvas>()) {
    if (!canvas->isActiveAndEnabled() || !canvas->drawsItself()) continue;
    if (canvas->rootCanvas().renderMode() == Engine::Canvas::RenderMode::FollowWorldObject) continue;
    canvas->ForEachGraphic([&](const Engine::Graphic& graphic, const Engine::UiElementState& state) {
      const Engine::GameObject& object = graphic.gameObject();
      const Engine::RectTransform* rect = object.GetComponent<Engine::RectTransform>();
      if (!rect) return;
      const bool seen = state.alpha * graphic.color().a > 0.01f;
      // A control is a selectable drawn by a graphic of its own object (a button's face),
      // taken once, with that object's rectangle.
      const Engine::Selectable* selectable = object.GetComponent<Engine::Selectable>();
      Element element;
      element.object = &object;
      element.canvas = canvas;
      element.path = PathOf(object);
      element.rect = rect->ScreenRect();
      element.clipped = state.clip.has_value();
      element.visible = state.clip ? Engine::Intersect(element.rect, *state.clip) : element.rect;
      element.control = selectable && selectable->isActiveAndEnabled();
      element.label = dynamic_cast<const Engine::Text*>(&graphic) != nullptr;
      element.seen = seen;
      if (element.control && !taken.insert(&object).second) element.control = false;
      elements.push_back(element);
    });
  }
  return elements;
}

std::vector<std::string> ScreenLayout::Faults(const std::vector<Element>& elements) {
  const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::width()),
                            static_cast<float>(Engine::Screen::height())};
  const Engine::Rect safe = Engine::Screen::safeArea();
  std::vector<std::string> faults;
  for (const Element& e : elements) {
    if (Empty(e.visible)) continue;
    if (e.seen && !Inside(e.visible, screen) && !Inside(screen, e.visible)) {
      faults.push_back(e.path + " leaves the screen: " + Describe(e.visible));
    }
    if (e.control && !Inside(e.visible, safe)) {
      faults.push_back(e.path + " (a control) leaves the safe area: " + Describe(e.visible));
    }
  }
  for (size_t i = 0; i < elements.size(); ++i) {
    const Element& a = elements[i];
    if (Empty(a.visible)) continue;
    for (size_t j = i + 1; j < elements.size(); ++j) {
      const Element& b = elements[j];
      if (Empty(b.visible) || a.canvas != b.canvas || !Overlap(a.visible, b.visible)) continue;
      if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
      if (a.control && b.control) {
        faults.push_back(a.path + " and " + b.path + " (controls) overlap: " + Describe(a.visible) + " and " +
                         Describe(b.visible));
      } else if ((a.control && b.label && b.seen) || (b.control && a.label && a.seen)) {
        // A label that is not the control's own, under or over it: a tap meant for one hits
        // the other, or the text is hidden.
        const Element& control = a.control ? a : b;
        const Element& label = a.control ? b : a;
        if (!LinesMeet(control.visible, label.visible)) continue;
        faults.push_back(control.path + " (a control) and " + label.path + " (a label) overlap: " +
                         Describe(control.visible) + " and " + Describe(label.visible));
      } else if (a.label && b.label && a.seen && b.seen && a.object->parent() == b.object->parent() &&
                 LinesMeet(a.visible, b.visible)) {
        faults.push_back(a.path + " and " + b.path + " (labels side by side) overlap: " + Describe(a.visible) +
                         " and " + Describe(b.visible));
      }
    }
  }
  return faults;
}

}  // namespace Vantorel::Testing

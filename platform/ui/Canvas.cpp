#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <vector>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/IClipper.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Engine {

namespace {

struct PendingClip {
  const GameObject* object;
  Rect rect;
};

using GraphicVisitor = std::function<void(const Graphic&, const UiElementState&)>;

void Walk(const GameObject& object, UiElementState state, std::vector<PendingClip> clips, int& depth,
          const GraphicVisitor& visit, bool isStart) {
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  if (!isStart) {
    const Canvas* nested = object.GetComponent<Canvas>();
    if (nested && nested->enabled() && nested->overrideSorting()) return;
  }
  for (const PendingClip& clip : clips) {
    if (clip.object == &object) state.clip = state.clip ? Intersect(*state.clip, clip.rect) : clip.rect;
  }
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->enabled()) state = group->ApplyTo(state);
  }
  for (const IClipper* clipper : object.GetComponents<IClipper>()) {
    if (const GameObject* clipped = clipper->ClippedObject()) clips.push_back({clipped, clipper->ClipRect()});
  }
  for (const Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    state.depth = depth++;
    visit(*graphic, state);
  }
  for (int i = 0; i < object.childCount(); ++i) {
    if (const GameObject* child = object.GetChild(i)) Walk(*child, state, clips, depth, visit, false);
  }
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  float left = std::max(a.xMin(), b.xMin()), right = std::min(a.xMax(), b.xMax());
  float bottom = std::max(a.yMin(), b.yMin()), top = std::min(a.yMax(), b.yMax());
  return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Canvas::~Canvas() { Unregister(); }


bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject().parent();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* above = gameObject().parent(); above; above = above->parent()) {
    if (const Canvas* canvas = above->GetComponent<Canvas>()) root = canvas;
  }
  return *root;
}

const Canvas& Canvas::drawingCanvas() const {
  if (drawsItself()) return *this;
  return gameObject().parent()->GetComponentInParent<Canvas>(true)->drawingCanvas();
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  // The screen's size, not the canvas's: a canvas over a world object scales with the screen
  // like the rest of the UI (and its own box depends on this factor).
  return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Rect Canvas::pixelRect() const {
  // A root canvas covers the window the video driver reports, so canvases and cameras agree.
  if (followsWorldObject()) return FollowedPixelRect();
  if (isRootCanvas()) return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect ? rect->ScreenRect() : rootCanvas().pixelRect();
}

Vector2 Canvas::canvasSize() const {
  Rect pixels = pixelRect();
  float factor = scaleFactor();
  return {pixels.width / factor, pixels.height / factor};
}

Rect Canvas::FollowedPixelRect() const {
  const Camera* camera = Camera::main();
  if (!camera) return Rect{};
  const RectTransform* rect = GetComponent<RectTransform>();
  Vector2 size = rect ? rect->sizeDelta() : Vector2{100, 100};
  Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
  float factor = scaleFactor();
  Vector3 point = camera->WorldToScreenPoint(transform().position() + worldOffset_);
  float width = size.x * factor, height = size.y * factor;
  return Rect{point.x - pivot.x * width, point.y - pivot.y * height, width, height};
}

int Canvas::SortingOrder() const { return drawingCanvas().sortingOrder_; }

void Canvas::ForEachGraphic(const GraphicVisitor& visit) const {
  int depth = 0;
  // A nested canvas that draws itself still fades and locks with the groups it sits in.
  const GameObject* parent = gameObject().parent();
  UiElementState start = parent ? CanvasGroup::StateOf(*parent) : UiElementState{};
  Walk(gameObject(), start, {}, depth, visit, true);
}

void Canvas::Draw(DrawList& list) const {
  if (!drawsItself() || !isActiveAndEnabled()) return;
  if (followsWorldObject() && !Camera::main()) return;
  RectTransform::FrozenLayout frozen;
  ForEachGraphic([&](const Graphic& graphic, const UiElementState& state) { graphic.Populate(list, state); });
}

void Canvas::Deserialize(const FieldReader& fields) {
  fields.Read("sortingOrder", sortingOrder_);
  fields.Read("overrideSorting", overrideSorting_);
  if (const nlohmann::json* mode = fields.Find("renderMode")) {
    if (mode->is_string() && *mode == "ScreenSpaceOverlay") {
      renderMode_ = RenderMode::ScreenSpaceOverlay;
    } else if (mode->is_string() && *mode == "FollowWorldObject") {
      renderMode_ = RenderMode::FollowWorldObject;
    } else {
      fields.Scope("renderMode").Fail(mode->dump() + " is not ScreenSpaceOverlay or FollowWorldObject");
    }
  }
  fields.Read("worldOffset", worldOffset_);
}

void Canvas::OnEnable() {
  if (registered_) return;
  RenderWorld::Current().Add(this);
  registered_ = true;
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() {
  if (!registered_) return;
  RenderWorld::Current().Remove(this);
  registered_ = false;
}

}  // namespace Engine

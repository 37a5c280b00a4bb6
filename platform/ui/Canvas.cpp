#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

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

// What the walks of this thread have in hand: the clips waiting for the objects they cut, and
// the graphics of the objects being visited. Each walk takes what is above the size it found
// and leaves the size as it found it, so a walk inside a visit (a hit test while drawing) is
// safe, and their room is kept from frame to frame.
struct WalkStacks {
  std::vector<PendingClip> clips;
  std::vector<const Graphic*> graphics;
};

WalkStacks& Stacks() {
  thread_local WalkStacks stacks;
  return stacks;
}

void Walk(const GameObject& object, UiElementState state, size_t clipsFrom, int& depth, const GraphicVisitor& visit,
          bool isStart) {
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  if (!isStart) {
    const Canvas* nested = object.CachedComponent<Canvas>();
    if (nested && nested->enabled() && nested->overrideSorting()) return;
  }
  WalkStacks& stacks = Stacks();
  const size_t clipsTo = stacks.clips.size();
  for (size_t i = clipsFrom; i < clipsTo; ++i) {
    const PendingClip& clip = stacks.clips[i];
    if (clip.object == &object) state.clip = state.clip ? Intersect(*state.clip, clip.rect) : clip.rect;
  }
  for (const CanvasGroup* group : object.CachedComponents<CanvasGroup>()) {
    if (group->enabled()) state = group->ApplyTo(state);
  }
  for (const IClipper* clipper : object.CachedComponents<IClipper>()) {
    if (const GameObject* clipped = clipper->ClippedObject()) stacks.clips.push_back({clipped, clipper->ClipRect()});
  }
  // The visits may add or remove components; the graphics found before them are visited.
  const size_t graphicsFrom = stacks.graphics.size();
  for (const Graphic* graphic : object.CachedComponents<Graphic>()) stacks.graphics.push_back(graphic);
  const size_t graphicsTo = stacks.graphics.size();
  for (size_t i = graphicsFrom; i < graphicsTo; ++i) {
    const Graphic* graphic = stacks.graphics[i];
    if (!graphic->enabled()) continue;
    state.depth = depth++;
    visit(*graphic, state);
  }
  stacks.graphics.resize(graphicsFrom);
  for (int i = 0; i < object.childCount(); ++i) {
    if (const GameObject* child = object.GetChild(i)) Walk(*child, state, clipsFrom, depth, visit, false);
  }
  stacks.clips.resize(clipsTo);
}

// The nearest canvas on this object or above it, active or not.
const Canvas* CanvasFrom(const GameObject* object) {
  for (; object; object = object->parent()) {
    if (const Canvas* canvas = object->CachedComponent<Canvas>()) return canvas;
  }
  return nullptr;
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
  return !CanvasFrom(parent);
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* above = gameObject().parent(); above; above = above->parent()) {
    if (const Canvas* canvas = above->CachedComponent<Canvas>()) root = canvas;
  }
  return *root;
}

const Canvas& Canvas::drawingCanvas() const {
  if (drawsItself()) return *this;
  return CanvasFrom(gameObject().parent())->drawingCanvas();
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const CanvasScaler* scaler = root.gameObject().CachedComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  // The screen's size, not the canvas's: a canvas over a world object scales with the screen
  // like the rest of the UI (and its own box depends on this factor).
  return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Rect Canvas::pixelRect() const {
  // A root canvas covers the window the video driver reports, so canvases and cameras agree.
  if (followsWorldObject()) return FollowedPixelRect();
  if (isRootCanvas()) return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const RectTransform* rect = gameObject().CachedComponent<RectTransform>();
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
  Walk(gameObject(), start, Stacks().clips.size(), depth, visit, true);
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

#include "platform/render/RenderWorld.hpp"

#include <algorithm>

#include "platform/loop/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DebugLines.hpp"
#include "platform/render/ScreenProjection.hpp"

namespace Engine {

RenderWorld& RenderWorld::Current() {
  thread_local RenderWorld world;
  return world;
}

// Adding a drawer that is already in keeps its first place: a component enabled twice without a
// disable in between must not be drawn twice.
void RenderWorld::Add(IWorldDrawer* drawer) {
  if (!drawer) return;
  auto known = std::find_if(world_.begin(), world_.end(), [drawer](const WorldEntry& e) { return e.drawer == drawer; });
  if (known == world_.end()) {
    world_.push_back({drawer, nextSequence_++});
    ++worldVersion_;
  }
}

void RenderWorld::Remove(IWorldDrawer* drawer) {
  if (std::erase_if(world_, [drawer](const WorldEntry& e) { return e.drawer == drawer; }) > 0) ++worldVersion_;
}

void RenderWorld::Add(IOverlayDrawer* drawer) {
  if (!drawer) return;
  auto known =
      std::find_if(overlays_.begin(), overlays_.end(), [drawer](const OverlayEntry& e) { return e.drawer == drawer; });
  if (known == overlays_.end()) overlays_.push_back({drawer, nextSequence_++});
}

void RenderWorld::Remove(IOverlayDrawer* drawer) {
  std::erase_if(overlays_, [drawer](const OverlayEntry& e) { return e.drawer == drawer; });
}

void RenderWorld::NewFrame() {
  DebugLines::Expire(Time::timeAsDouble());
  // The lines live now are in this frame whether or not anyone builds its list: each is shown
  // for at least the frame it was added before, so a headless run drops them on time too.
  if (DebugLines::Enabled() && Camera::main()) DebugLines::MarkDrawn();
  stale_ = true;
}

const DrawList& RenderWorld::BuildFrame() {
  list_.Clear();
  stale_ = false;
  ++framesBuilt_;
  if (const Camera* camera = Camera::main()) {
    std::vector<Keyed<IWorldDrawer>>& sorted = sortedWorld_;
    if (sortedWorldVersion_ != worldVersion_) {
      sorted.clear();
      for (const WorldEntry& entry : world_) {
        sorted.push_back({entry.drawer->SortingLayerIndex(), entry.drawer->OrderInLayer(), entry.sequence, entry.drawer});
      }
      sortedWorldVersion_ = worldVersion_;
    } else {
      // The same drawers as last frame, in last frame's order: only their keys may have moved.
      for (Keyed<IWorldDrawer>& entry : sorted) {
        entry.layer = entry.drawer->SortingLayerIndex();
        entry.order = entry.drawer->OrderInLayer();
      }
    }
    // The keys are all different (the sequence decides last), so this order is the one order.
    if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());
    FrozenScreenProjection projection(*camera);
    for (const auto& entry : sorted) entry.drawer->Draw(*camera, list_);
    // Over the world, under the canvases.
    if (DebugLines::Enabled()) DebugLines::Draw(*camera, list_);
  }

  std::vector<Keyed<IOverlayDrawer>>& overlays = sortedOverlays_;
  overlays.clear();
  for (const OverlayEntry& entry : overlays_) overlays.push_back({0, entry.drawer->SortingOrder(), entry.sequence, entry.drawer});
  std::sort(overlays.begin(), overlays.end());
  for (const auto& entry : overlays) entry.drawer->Draw(list_);
  return list_;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.hpp"

namespace Engine {

class Camera;

// Draws into the frame's list in world space: sprite renderers, tile map renderers, skeletons.
// Sorted by (sorting layer's place in SortingLayers, order in layer, then the order in which
// the drawers were registered).
class IWorldDrawer {
 public:
  virtual ~IWorldDrawer() = default;
  virtual int SortingLayerIndex() const = 0;
  virtual int OrderInLayer() const = 0;
  virtual void Draw(const Camera& camera, DrawList& list) const = 0;
};

// Draws over the world in screen pixels: canvases, by their sorting order, then registration.
class IOverlayDrawer {
 public:
  virtual ~IOverlayDrawer() = default;
  virtual int SortingOrder() const = 0;
  virtual void Draw(DrawList& list) const = 0;
};

// The drawers of this thread's running game (the main thread's), and the frame's draw list.
// Components register when enabled and unregister when disabled or destroyed.
class RenderWorld {
 public:
  static RenderWorld& Current();

  void Add(IWorldDrawer* drawer);
  void Remove(IWorldDrawer* drawer);
  void Add(IOverlayDrawer* drawer);
  void Remove(IOverlayDrawer* drawer);

  // The render phase of a frame has come: debug lines whose time is up are dropped, and the
  // list of the frame before is out of date. Nothing is built here, since a headless run draws
  // nothing; the list is built when first asked for (LastFrame).
  void NewFrame();
  // Builds the frame's list now: world drawers through the main camera (none without a camera),
  // then the debug lines (development builds), then overlay drawers.
  const DrawList& BuildFrame();
  // The list of the last frame, built on the first call since its render phase began (a video
  // driver asks in the same render phase; a test or a screenshot asks after the frame).
  const DrawList& LastFrame() {
    if (stale_) BuildFrame();
    return list_;
  }
  // How many lists were built, for tests that make sure a frame nobody draws builds none.
  std::uint64_t framesBuilt() const { return framesBuilt_; }

 private:
  struct WorldEntry {
    IWorldDrawer* drawer;
    std::uint64_t sequence;
  };
  struct OverlayEntry {
    IOverlayDrawer* drawer;
    std::uint64_t sequence;
  };
  // A drawer with its sort key asked once per frame, not once per comparison.
  template <class Drawer>
  struct Keyed {
    int layer;
    int order;
    std::uint64_t sequence;
    Drawer* drawer;
    bool operator<(const Keyed& other) const {
      if (layer != other.layer) return layer < other.layer;
      if (order != other.order) return order < other.order;
      return sequence < other.sequence;
    }
  };
  std::vector<WorldEntry> world_;
  std::vector<OverlayEntry> overlays_;
  // The frame's drawing orders, kept so that their room is reused.
  std::vector<Keyed<IWorldDrawer>> sortedWorld_;
  // Bumped when world drawers come or go; while it stays, last frame's order is the start.
  std::uint64_t worldVersion_ = 0;
  std::uint64_t sortedWorldVersion_ = ~std::uint64_t{0};
  std::vector<Keyed<IOverlayDrawer>> sortedOverlays_;
  std::uint64_t nextSequence_ = 0;
  std::uint64_t framesBuilt_ = 0;
  bool stale_ = false;
  DrawList list_;
};

}  // namespace Engine

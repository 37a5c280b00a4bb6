#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SortingLayers.hpp"

namespace Engine {

// What every world renderer shares: a sorting layer by name and an order in it, and its place
// in the render world while it is enabled on an active object. Designer fields:
// "sortingLayer" (a name, "Default" when left out) and "orderInLayer".
class WorldRenderer : public Behaviour, public IWorldDrawer {
 public:
  ~WorldRenderer() override;

  const std::string& sortingLayerName() const { return layer_.name(); }
  void SetSortingLayerName(std::string name) { layer_.Set(std::move(name)); }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  int SortingLayerIndex() const override { return layer_.Index(); }
  int OrderInLayer() const override { return order_; }

 protected:
  WorldRenderer() = default;

  void ReadSortingFields(const FieldReader& fields);
  void OnEnable() override;
  void OnDisable() override;

 private:
  SortingLayerName layer_;
  int order_ = 0;
};

}  // namespace Engine

/*
 * Lists the drawer in the current render world while it is enabled, and reads the sorting fields
 * for the derived renderers.
 */
#include "platform/render/WorldRenderer.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine {

// Also runs after OnDisable has removed the drawer, so that the world keeps no pointer to a
// destroyed object.
WorldRenderer::~WorldRenderer() { RenderWorld::Current().Remove(this); }

void WorldRenderer::ReadSortingFields(const FieldReader& fields) {
  std::string layer = layer_.name();
  if (fields.Read("sortingLayer", layer)) layer_.Set(std::move(layer));
  fields.Read("orderInLayer", order_);
}

void WorldRenderer::OnEnable() { RenderWorld::Current().Add(this); }
void WorldRenderer::OnDisable() { RenderWorld::Current().Remove(this); }

}  // namespace Engine

/*
 * Forwards canvas registration to the current render world when that feature is compiled in, and
 * otherwise supplies empty functions with the same signatures, so callers need no conditional
 * code.
 */
#include "platform/ui/OverlayRegistration.hpp"

#if defined(VANTOREL_HAS_RENDER_WORLD)
#include "platform/render/RenderWorld.hpp"
#endif

namespace Engine {

#if defined(VANTOREL_HAS_RENDER_WORLD)
void AddOverlayToRenderWorld(IOverlayDrawer* drawer) { RenderWorld::Current().Add(drawer); }
void RemoveOverlayFromRenderWorld(IOverlayDrawer* drawer) { RenderWorld::Current().Remove(drawer); }
#else
void AddOverlayToRenderWorld(IOverlayDrawer*) {}
void RemoveOverlayFromRenderWorld(IOverlayDrawer*) {}
#endif

}  // namespace Engine

#pragma once

namespace Engine {

class IOverlayDrawer;

// Puts a canvas into (and takes it out of) the thread's render world, so that the frame's draw
// list includes it. Kept apart so that a build without a render world links: there the calls
// do nothing and the canvas is drawn only by calling its Draw.
void AddOverlayToRenderWorld(IOverlayDrawer* drawer);
void RemoveOverlayFromRenderWorld(IOverlayDrawer* drawer);

}  // namespace Engine

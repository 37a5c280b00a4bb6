#pragma once

namespace Engine {

// Hands the heap's free pages back to the system. The allocator keeps what the program frees
// for its next allocations, and most of what a closed scene held sits in holes the next scene's
// allocations do not fill: without this it stays resident. Costs a walk over the heap, so it is
// meant for rare moments (a scene unloaded), not every frame. Returns whether anything went back.
bool ReturnFreedMemoryToSystem();

}  // namespace Engine

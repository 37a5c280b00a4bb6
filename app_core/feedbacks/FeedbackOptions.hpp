#pragma once

#include <cstdint>

namespace FeedbackSystem {

// The moment at which a component feedback joins its group.
enum class SubscribeOptions : int32_t { Created = 0, Started = 1, Enabled = 2 };
// The moment at which it leaves its group.
enum class UnsubscribeOptions : int32_t { Disable = 0, Destroy = 1 };
// The scene change a WaitForScene waits for.
enum class WaitForSceneOptions : int32_t { Load = 0, Unload = 1, Activate = 2, Deactivate = 3 };

}  // namespace FeedbackSystem

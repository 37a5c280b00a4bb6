#pragma once

#include "meta_view/saga/ChapterSelectionSlotView.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::HUB {

// The two slots a completed chapter animates: the chapter just completed, and the chapter after
// it (none when the completed one is the last on the map).
struct NewChapterFeedbackSlots {
  Engine::Ref<ChapterSelectionSlotView> CompletingSlotView;
  Engine::Ref<ChapterSelectionSlotView> UnlockingSlotView;
};

}  // namespace Vantorel::View::HUB

#pragma once

#include "platform/ui/RectTransform.hpp"

namespace Vantorel::View::HUB {

// Lays out the scroll content's children now (also while hidden) and makes the content exactly as tall as they
// reach below its top, plus the padding, so that a list scrolls over all of what it was given.
// The content hangs from its top edge.
void FitScrollContentHeight(Engine::RectTransform& content, float bottomPadding);

}  // namespace Vantorel::View::HUB

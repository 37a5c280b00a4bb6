#include "presentation/views/common/TextView.hpp"

namespace Vantorel::View::Common {

void BasicTextView::UpdateViewInternal() {
  // Completes at once; a failure here is a failure of the drawing.
  SetText({ViewObject}).GetResult();
}

}  // namespace Vantorel::View::Common

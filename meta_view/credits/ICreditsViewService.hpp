#pragma once

#include <string>
#include <utility>

#include "platform/async/Task.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Vantorel::View::Credits {

// Each credit's icon, by credit name.
class ICreditsViewService {
 public:
  virtual ~ICreditsViewService() = default;
  // (true, the icon), or (false, none) with an error line when the credit has no icon.
  virtual Engine::Task<std::pair<bool, Engine::UiSprite>> TryGetCreditSprite(std::string creditId) = 0;
};

}  // namespace Vantorel::View::Credits

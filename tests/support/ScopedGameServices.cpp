/*
 * Swaps in an empty locator state and keeps the earlier one, which the destructor moves back.
 */
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing {

using ServiceLocator::GameServices;

ScopedGameServices::ScopedGameServices() : previous_(GameServices::ExchangeState({})) {}

ScopedGameServices::~ScopedGameServices() { GameServices::ExchangeState(std::move(previous_)); }

}  // namespace Vantorel::Testing

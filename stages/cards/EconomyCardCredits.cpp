/*
 * Forwards credit calls to the wrapped economy service and re-raises its change notifications
 * through an event of its own.
 */
#include "stages/cards/EconomyCardCredits.hpp"

#include <stdexcept>

namespace Vantorel {

EconomyCardCredits::EconomyCardCredits(std::shared_ptr<BrannicGames::ICredits> credits) : credits_(std::move(credits)) {
  if (!credits_) throw std::invalid_argument("EconomyCardCredits: the credits are required");
  subscription_ = credits_->SubscribeCreditChanged([this](const std::string& name) { creditChanged_.Invoke(name); });
}

// The subscribed callback captures this, so it must not outlive the object.
EconomyCardCredits::~EconomyCardCredits() { credits_->UnsubscribeCreditChanged(subscription_); }

}  // namespace Vantorel

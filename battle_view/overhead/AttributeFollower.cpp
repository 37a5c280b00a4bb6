/*
 * Passes an attribute's current value to a callback at once, and again at each change of that
 * attribute, until Stop removes the listener.
 */
#include "battle_view/overhead/AttributeFollower.hpp"

#include <utility>

#include "battle/attributes/AttributeChangeResult.hpp"

namespace Vantorel {

void AttributeFollower::Follow(const std::shared_ptr<Core::Attributes::IAttributesController>& attributes,
                               Core::Attributes::AttributeType type, Show show) {
  // Any earlier link is dropped first, so one follower tracks at most one attribute.
  Stop();
  // This first call has to come before show is moved into the listener below.
  show(attributes->GetAttributeValue(type));
  attributes_ = attributes;
  subscription_ = attributes->OnAttributeChanged().Add(
      [type, show = std::move(show)](const Core::Attributes::AttributeChangeResult& change) {
        if (change.AttributeType == type) show(change.CurrentValue);
      });
}

void AttributeFollower::Stop() {
  if (auto attributes = attributes_.lock(); attributes && subscription_) attributes->OnAttributeChanged().Remove(*subscription_);
  attributes_.reset();
  subscription_.reset();
}

}  // namespace Vantorel

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/attributes/AttributeType.hpp"
#include "battle/attributes/IAttributesController.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// Shows one attribute of a unit now and at each of its changes, for a canvas part. It leaves
// the attributes through its own handle on them: they can outlive the unit (an effect still
// holds them), and the unit's handle already reads empty while a part is torn down with it.
class AttributeFollower {
 public:
  using Show = std::function<void(float)>;

  AttributeFollower() = default;
  ~AttributeFollower() { Stop(); }
  AttributeFollower(const AttributeFollower&) = delete;
  AttributeFollower& operator=(const AttributeFollower&) = delete;

  void Follow(const std::shared_ptr<Core::Attributes::IAttributesController>& attributes,
              Core::Attributes::AttributeType type, Show show);
  void Stop();

 private:
  std::weak_ptr<Core::Attributes::IAttributesController> attributes_;
  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel

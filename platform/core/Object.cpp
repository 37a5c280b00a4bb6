#include "platform/core/Object.hpp"

#include <atomic>

#include "platform/core/OwnedRoutine.hpp"

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object()
    : instanceId_(nextInstanceId.fetch_add(1)), liveness_(std::make_shared<Detail::ObjectLiveness>()) {
  liveness_->object = this;
}

Object::~Object() {
  liveness_->alive = false;
  liveness_->object = nullptr;
  // Teardown has ended them already, unless the object went without one.
  Detail::EndOwnedRoutines(*liveness_);
}

}  // namespace Engine

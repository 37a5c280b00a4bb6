/*
 * Turns its object each LateUpdate to the viewing direction of the main camera, which is looked up
 * once, in Awake.
 */
#include "presentation/views/helpers/Billboard.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/render/Camera.hpp"

namespace Vantorel::View::Common {

void Billboard::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("inverse", inverse_);
  fields.Read("rotationOffset", rotationOffset_);
}

void Billboard::Awake() {
  if (Engine::Camera* main = Engine::Camera::main()) cam_ = &main->transform();
}

void Billboard::LateUpdate() {
  if (!cam_) return;
  // This is the camera's own forward, not the line between camera and object, so billboards with
  // equal settings stand parallel wherever they are.
  Engine::Vector3 direction = cam_->forward();
  if (inverse_) direction = direction * -1.0f;
  transform().SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::up()) *
                          Engine::Quaternion::AngleAxis(rotationOffset_, Engine::Vector3::right()));
}

}  // namespace Vantorel::View::Common

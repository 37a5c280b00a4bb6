/*
 * Converts between world and screen positions for an orthographic camera and tracks which cameras
 * are enabled. Both directions of the conversion start from visibleHalfHeight, which adapts the
 * configured size to the current screen shape. ScreenProjection::Of gathers the world-to-screen
 * mapping into one value, and a FrozenScreenProjection pins that value for one camera while it
 * lives. The camera list and the pinned mapping are thread-local, so each thread sees its own.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/ScreenProjection.hpp"

namespace Engine {
namespace {

// The enabled cameras of this thread's game, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  thread_local std::vector<Camera*> cameras;
  return cameras;
}

float ScreenAspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// Half the visible width and height in world units.
Vector2 HalfExtents(const Camera& camera) {
  const float halfHeight = camera.visibleHalfHeight();
  return {halfHeight * ScreenAspect(), halfHeight};
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : EnabledCameras()) {
    // The flag is read at call time, so a change to isMain_ takes effect without enabling the
    // camera again.
    if (camera->isMain_) return camera;
  }
  return nullptr;
}

void Camera::SetOrthographicSize(float size) {
  if (!std::isfinite(size) || size <= 0.0f) {
    throw std::invalid_argument("Camera: orthographic size " + std::to_string(size) + " must be finite and above 0");
  }
  orthographicSize_ = size;
}

void Camera::SetReferenceResolution(Vector2 resolution) {
  if (!std::isfinite(resolution.x) || !std::isfinite(resolution.y) || resolution.x <= 0 || resolution.y <= 0) {
    throw std::invalid_argument("Camera: reference resolution " + std::to_string(resolution.x) + " x " +
                                std::to_string(resolution.y) + " must be above 0");
  }
  referenceAspect_ = resolution.x / resolution.y;
}

float Camera::visibleHalfHeight() const {
  if (!referenceAspect_) return orthographicSize_;
  // Keep the reference shape's width: a narrower screen shows that width over more height.
  return orthographicSize_ * std::max(1.0f, *referenceAspect_ / ScreenAspect());
}

void Camera::SetFieldOfView(float degrees) {
  if (!std::isfinite(degrees) || degrees <= 0.0f || degrees >= 180.0f) {
    throw std::invalid_argument("Camera: field of view " + std::to_string(degrees) + " must lie between 0 and 180 degrees");
  }
  fieldOfView_ = degrees;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const { return ScreenProjection::Of(*this).Apply(worldPoint); }

namespace {
// The mapping FrameScope fixed, and for which camera (null: none).
thread_local const Camera* frozenCamera = nullptr;
thread_local ScreenProjection frozenProjection;
}  // namespace

// Saves the previous mapping so that scopes can nest; they must end in reverse order of creation.
FrozenScreenProjection::FrozenScreenProjection(const Camera& camera)
    : previousCamera_(frozenCamera), previous_(frozenProjection) {
  // Worked out afresh, then fixed.
  frozenCamera = nullptr;
  // Of returns the pinned mapping when its camera matches, so without the reset above a nested
  // scope for the same camera would copy the outer one.
  frozenProjection = ScreenProjection::Of(camera);
  frozenCamera = &camera;
}

FrozenScreenProjection::~FrozenScreenProjection() {
  frozenCamera = previousCamera_;
  frozenProjection = previous_;
}

ScreenProjection ScreenProjection::Of(const Camera& camera) {
  if (&camera == frozenCamera) return frozenProjection;
  const Transform& view = camera.transform();
  const Quaternion rotation = view.rotation();
  const Vector2 half = HalfExtents(camera);
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  ScreenProjection projection;
  projection.cameraPosition = view.position();
  // The axes carry pixels per world unit as their length: 1920 pixels over a half height of 9.6
  // make up 100 long. forward stays unscaled, so depth remains in world units.
  projection.right = (rotation * Vector3::right()) * (width / (2.0f * half.x));
  projection.up = (rotation * Vector3::up()) * (height / (2.0f * half.y));
  projection.forward = rotation * Vector3::forward();
  projection.centre = {width / 2.0f, height / 2.0f};
  return projection;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const Transform& view = transform();
  Vector2 half = HalfExtents(*this);
  // Maps pixels to -1..1 and then to world units: on a 1080 wide screen, x = 0 gives -half.x, 540
  // gives 0 and 810 gives half of half.x. z passes through as depth.
  Vector3 local{(screenPoint.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f) * half.x,
                (screenPoint.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f) * half.y, screenPoint.z};
  return view.position() + view.rotation() * local;
}

Vector3 Camera::forward() const { return transform().forward(); }

void Camera::Deserialize(const FieldReader& fields) {
  float size = orthographicSize_;
  float fov = fieldOfView_;
  fields.Read("orthographicSize", size);
  fields.Read("fieldOfView", fov);
  fields.Read("isMain", isMain_);
  // Size and field of view are read into locals first, so that the setters check them.
  SetOrthographicSize(size);
  SetFieldOfView(fov);
  if (fields.Find("referenceResolution")) {
    Vector2 resolution;
    fields.Read("referenceResolution", resolution);
    SetReferenceResolution(resolution);
  }
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  // Avoids a double entry. A camera enabled again after being disabled joins at the end, which can
  // change which one main() finds.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace Engine

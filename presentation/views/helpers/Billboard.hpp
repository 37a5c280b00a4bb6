#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::Common {

// Keeps its object facing the main camera, turned about its own X axis by rotationOffset.
//   {"$type": "Billboard", "inverse": false, "rotationOffset": 15}
class Billboard : public Engine::Behaviour {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool inverse_ = false;
  float rotationOffset_ = 0.0f;
  Engine::Ref<Engine::Transform> cam_;
};

}  // namespace Vantorel::View::Common

/*
 * Stores the activation choice and, once allowed, resumes a held load.
 */
#include "platform/core/SceneLoadOperation.hpp"

namespace Engine {

void SceneLoadOperation::SetAllowSceneActivation(bool allow) {
  allowActivation_ = allow;
  if (allow && waiting_) {
    waiting_ = false;
    resume_();
  }
}

}  // namespace Engine

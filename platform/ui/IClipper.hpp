#pragma once

#include "platform/core/Rect.hpp"

namespace Engine {

class GameObject;

// A component that cuts off the drawing of part of the tree below it (a scroll view cuts its
// content to its viewport). The canvas asks it while walking its tree.
class IClipper {
 public:
  virtual ~IClipper() = default;
  // The object whose subtree is cut off, or null for none.
  virtual const GameObject* ClippedObject() const = 0;
  // Screen pixels outside which that subtree is not drawn nor hit.
  virtual Rect ClipRect() const = 0;
};

}  // namespace Engine

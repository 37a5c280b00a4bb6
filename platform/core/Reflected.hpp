#pragma once

namespace Engine {

// A root, beside Object, for the types the registry builds by name (content assets derive from
// it): a built instance seen as its root is found as any of its public bases with dynamic_cast,
// without the registry knowing the base or the caller knowing the type.
class Reflected {
 public:
  virtual ~Reflected() = default;

 protected:
  Reflected() = default;
  Reflected(const Reflected&) = default;
  Reflected& operator=(const Reflected&) = default;
};

}  // namespace Engine

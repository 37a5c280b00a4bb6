#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.hpp"

namespace Engine {

// Raised when code goes through a handle whose object was destroyed.
class MissingReferenceException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A weak handle to a game object, a component, or a component through one of its interfaces.
// It reads as absent (false, Get() null) from the moment Destroy is called on the object, even
// though the memory stays until the end of the frame. Components hold other objects only
// through handles like this one, never through raw pointers kept across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Ref(T* object) : ptr_(object) {  // NOLINT: implicit, as handles are meant to be assigned from pointers
    if (object) life_ = AsObject(object)->Liveness();
  }
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Require(); }
  T& operator*() const { return *Require(); }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  // The same object seen as another type; absent when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Destroyed and empty handles are equal, as a destroyed object equals null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;

  static const Object* AsObject(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object;
    } else {
      static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an Object type or a polymorphic interface");
      auto* asObject = dynamic_cast<const Object*>(object);
      if (!asObject) throw std::invalid_argument("Ref: the object is not an engine object");
      return asObject;
    }
  }

  T* Require() const {
    T* object = Get();
    if (!object) {
      throw MissingReferenceException(life_ ? "The object referenced here has been destroyed."
                                            : "The handle does not reference an object.");
    }
    return object;
  }

  std::shared_ptr<Detail::ObjectLiveness> life_;
  T* ptr_ = nullptr;
};

}  // namespace Engine

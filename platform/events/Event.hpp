#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Identity of a handler, so that removal and de-duplication find exactly the handler meant:
// either an owner object plus a member function, a free function, or a unique subscription id.
class HandlerKey {
 public:
  HandlerKey() = default;

  static HandlerKey FromId(uint64_t id) {
    HandlerKey key;
    key.kind_ = Kind::Id;
    key.id_ = id;
    return key;
  }

  template <class Owner, class MemberFn>
  static HandlerKey FromMember(const Owner* owner, MemberFn fn) {
    static_assert(std::is_member_function_pointer_v<MemberFn>);
    static_assert(sizeof(MemberFn) <= sizeof(Bytes));
    HandlerKey key;
    key.kind_ = Kind::Member;
    key.owner_ = static_cast<const void*>(owner);
    std::memcpy(key.bytes_.data(), &fn, sizeof(MemberFn));
    return key;
  }

  template <class R, class... A>
  static HandlerKey FromFunction(R (*fn)(A...)) {
    static_assert(sizeof(fn) <= sizeof(Bytes));
    HandlerKey key;
    key.kind_ = Kind::Function;
    std::memcpy(key.bytes_.data(), &fn, sizeof(fn));
    return key;
  }

  // A key for a handler owned by an object but not a member function (e.g. a lambda kept by it).
  static HandlerKey FromOwner(const void* owner, uint64_t tag = 0) {
    HandlerKey key;
    key.kind_ = Kind::Owner;
    key.owner_ = owner;
    key.id_ = tag;
    return key;
  }

  const void* Owner() const { return owner_; }
  bool IsValid() const { return kind_ != Kind::None; }

  friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
    return a.kind_ == b.kind_ && a.owner_ == b.owner_ && a.id_ == b.id_ && a.bytes_ == b.bytes_;
  }

 private:
  enum class Kind : uint8_t { None, Id, Member, Function, Owner };
  using Bytes = std::array<unsigned char, 16>;
  Kind kind_ = Kind::None;
  const void* owner_ = nullptr;
  uint64_t id_ = 0;
  Bytes bytes_{};
};

// Returned by Event::Add for handlers that have no natural identity.
struct Subscription {
  HandlerKey key;
};

// A multicast notification. Handlers run in subscription order over a snapshot taken when the
// raise starts, so handlers added or removed during a raise take effect from the next one.
// Adding the same handler twice runs it twice; Remove takes out the first occurrence.
// Add and Remove are safe from any thread; raising happens on the caller's thread.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Add(Handler handler) {
    HandlerKey key = HandlerKey::FromId(NextId());
    Add(key, std::move(handler));
    return Subscription{key};
  }

  void Add(const HandlerKey& key, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(Entry{key, std::make_shared<Handler>(std::move(handler))});
  }

  template <class Owner, class R, class... P>
  void Add(Owner* owner, R (Owner::*fn)(P...)) {
    Add(HandlerKey::FromMember(owner, fn), [owner, fn](Args... args) { (owner->*fn)(args...); });
  }

  template <class R, class... P>
  void Add(R (*fn)(P...)) {
    Add(HandlerKey::FromFunction(fn), [fn](Args... args) { fn(args...); });
  }

  bool Remove(const HandlerKey& key) {
    std::lock_guard lock(mutex_);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->key == key) {
        handlers_.erase(it);
        return true;
      }
    }
    return false;
  }

  bool Remove(const Subscription& subscription) { return Remove(subscription.key); }

  template <class Owner, class R, class... P>
  bool Remove(Owner* owner, R (Owner::*fn)(P...)) {
    return Remove(HandlerKey::FromMember(owner, fn));
  }

  template <class R, class... P>
  bool Remove(R (*fn)(P...)) {
    return Remove(HandlerKey::FromFunction(fn));
  }

  // Removes every handler registered with this owner (member functions or owner keys).
  size_t RemoveAllOf(const void* owner) {
    std::lock_guard lock(mutex_);
    size_t before = handlers_.size();
    std::erase_if(handlers_, [&](const Entry& e) { return e.key.Owner() == owner; });
    return before - handlers_.size();
  }

  bool Contains(const HandlerKey& key) const {
    std::lock_guard lock(mutex_);
    for (auto& e : handlers_)
      if (e.key == key) return true;
    return false;
  }

  template <class Owner, class R, class... P>
  bool Contains(Owner* owner, R (Owner::*fn)(P...)) const {
    return Contains(HandlerKey::FromMember(owner, fn));
  }

  size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  bool HasSubscribers() const { return Count() > 0; }

  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Handler>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot.reserve(handlers_.size());
      for (auto& e : handlers_) snapshot.push_back(e.handler);
    }
    for (auto& handler : snapshot) (*handler)(args...);
  }

  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    HandlerKey key;
    std::shared_ptr<Handler> handler;
  };

  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
  }

  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

// Raised in the awaiting code when the operation it waits for was cancelled.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

class ObjectDisposedException : public std::logic_error {
 public:
  explicit ObjectDisposedException(const std::string& objectName)
      : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'.") {}
};

namespace Detail {
struct CancellationState {
  bool canceled = false;
  bool disposed = false;
  uint64_t nextId = 1;
  std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Detail

class CancellationToken;

// Undoes a callback registration when disposed or destroyed.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}
  CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept { *this = std::move(other); }
  CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
  CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
  CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
  ~CancellationTokenRegistration() { Dispose(); }
  void Dispose();

 private:
  std::weak_ptr<Detail::CancellationState> state_;
  uint64_t id_ = 0;
};

// A view of a source's cancellation. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ && state_->canceled; }
  bool CanBeCanceled() const { return static_cast<bool>(state_); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs the callback at once when already cancelled, else when the source is cancelled.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}
  std::shared_ptr<Detail::CancellationState> state_;
};

// Owns a cancellation signal. Copies share the same signal. Cancel runs the registered
// callbacks synchronously, in registration order, once.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b);
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const;
  bool IsCancellationRequested() const { return state_->canceled; }
  bool IsDisposed() const { return state_->disposed; }
  void Cancel();
  // After Dispose, Token() and Cancel() throw ObjectDisposedException, as the managed runtime does.
  void Dispose();

 private:
  std::shared_ptr<Detail::CancellationState> state_;
  std::shared_ptr<std::vector<CancellationTokenRegistration>> links_;
};

}  // namespace Engine

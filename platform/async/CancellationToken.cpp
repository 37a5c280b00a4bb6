/*
 * Runs cancellation over a state that a source, its copies and its tokens share: tokens add
 * callbacks under rising ids, registrations remove them by id, and Cancel takes the list and runs
 * it. A linked source is an ordinary one whose state is cancelled by callbacks on its parent
 * tokens.
 */
#include "platform/async/CancellationToken.hpp"

#include <algorithm>

namespace Engine {

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
  if (this != &other) {
    // The callback held so far is unregistered first, or this object could no longer remove it.
    Dispose();
    state_ = std::move(other.state_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void CancellationTokenRegistration::Dispose() {
  if (auto state = state_.lock()) {
    std::erase_if(state->callbacks, [&](const auto& entry) { return entry.first == id_; });
  }
  state_.reset();
  id_ = 0;
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  if (state_->canceled) {
    callback();
    return {};
  }
  uint64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<Detail::CancellationState>()),
      links_(std::make_shared<std::vector<CancellationTokenRegistration>>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource linked;
  // Weak, so a parent's callback list does not keep the linked state alive.
  std::weak_ptr<Detail::CancellationState> weak = linked.state_;
  for (const auto& token : tokens) {
    if (token.IsCancellationRequested()) {
      linked.Cancel();
      break;
    }
    linked.links_->push_back(token.Register([weak] {
      if (auto state = weak.lock()) {
        // A temporary source around the linked state, so its callbacks run through the usual
        // Cancel.
        CancellationTokenSource relay;
        relay.state_ = state;
        relay.Cancel();
      }
    }));
  }
  return linked;
}

CancellationToken CancellationTokenSource::Token() const {
  if (state_->disposed) throw ObjectDisposedException("CancellationTokenSource");
  return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() {
  if (state_->disposed) throw ObjectDisposedException("CancellationTokenSource");
  if (state_->canceled) return;
  // Set before the callbacks run: a nested Cancel then returns at once, and a callback registered
  // meanwhile runs immediately instead of joining the list.
  state_->canceled = true;
  // Callbacks may register or cancel further sources; run over the list taken now.
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& [id, callback] : callbacks) callback();
}

void CancellationTokenSource::Dispose() {
  if (state_->disposed) return;
  state_->disposed = true;
  // Unregisters from the parents, so their later cancellation no longer reaches this state.
  if (links_) links_->clear();
}

}  // namespace Engine

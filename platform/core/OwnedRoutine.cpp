#include "platform/core/OwnedRoutine.hpp"

#include <functional>
#include <unordered_map>

namespace Engine::Detail {

struct OwnedWait {
  OwnedRoutineLink* routine = nullptr;
  // Set once the routine's frame has gone with its owner: completes its task when this wait
  // completes. Dropped unrun when the wait can never complete, which leaves the task unfinished.
  std::function<void()> complete;
  bool fired = false;
  OwnedWait() = default;
  OwnedWait(const OwnedWait&) = delete;
  OwnedWait& operator=(const OwnedWait&) = delete;
  ~OwnedWait() {
    if (!fired && routine) routine->Orphaned();
  }
};

namespace {
// The first routine of each owner that has any. Kept out of the object itself so that adding a
// routine list costs the objects without routines nothing. Never freed: a routine may end while
// statics are being destroyed.
std::unordered_map<const ObjectLiveness*, OwnedRoutineLink*>& Heads() {
  static auto* heads = new std::unordered_map<const ObjectLiveness*, OwnedRoutineLink*>();
  return *heads;
}
}  // namespace

OwnedRoutineLink::~OwnedRoutineLink() { Release(); }

void OwnedRoutineLink::Attach(const Object* owner) {
  if (!owner) return;
  life_ = owner->Liveness();
  OwnedRoutineLink*& head = Heads()[life_.get()];
  next_ = head;
  if (head) head->prev_ = this;
  head = this;
  linked_ = true;
}

void OwnedRoutineLink::Release() {
  if (wait_) {
    wait_->routine = nullptr;
    wait_ = nullptr;
  }
  if (!linked_) return;
  linked_ = false;
  if (prev_) {
    prev_->next_ = next_;
  } else if (auto it = Heads().find(life_.get()); it != Heads().end()) {
    if (next_) {
      it->second = next_;
    } else {
      Heads().erase(it);
    }
  }
  if (next_) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
}

void OwnedRoutineLink::Suspend(TaskStateBase* awaited) {
  if (!OwnerAlive() || !awaited) {
    parked_ = true;
    return;
  }
  auto wait = std::make_shared<OwnedWait>();
  wait->routine = this;
  wait_ = wait.get();
  awaited->MarkObserved();
  // The state runs its continuations from its own completion, so it is alive whenever this runs.
  awaited->AddContinuation(std::function<void()>([wait, awaited] {
    wait->fired = true;
    if (OwnedRoutineLink* routine = std::exchange(wait->routine, nullptr)) {
      routine->Wake();
      return;
    }
    // The routine ended with its owner before this failed: nobody else may ever look at it.
    if (const auto& error = awaited->Error(); error && !IsCancellation(error)) ReportUnobservedException(error);
    if (auto complete = std::exchange(wait->complete, nullptr)) complete();
  }));
}

void OwnedRoutineLink::Wake() {
  wait_ = nullptr;
  if (OwnerAlive()) {
    Resume();
  } else {
    End();
  }
}

void OwnedRoutineLink::Orphaned() {
  wait_ = nullptr;
  Abandon();
}

void OwnedRoutineLink::OwnerTornDown() {
  if (wait_) {
    // The frame and its locals go now; its task completes when the wait does, as it did when a
    // body returned right after its co_await on finding its owner gone, so whoever awaits the
    // task goes on at the same moment as before.
    wait_->complete = CompletionForLater();
    Abandon();
    return;
  }
  if (parked_) {
    End();
    return;
  }
  // Running: its own code tore the owner down. It ends at its next co_await, unwinding, as no
  // teardown is left to end it.
  Release();
}

void EndOwnedRoutines(const ObjectLiveness& owner) {
  auto& heads = Heads();
  for (auto it = heads.find(&owner); it != heads.end(); it = heads.find(&owner)) it->second->OwnerTornDown();
}

}  // namespace Engine::Detail

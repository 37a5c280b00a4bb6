/*
 * Handles a behaviour's enabled state and its routines, which are cancellable tasks listed in a
 * table made on first use. StartRoutine adds an entry, runs the body and removes the entry when
 * the task ends, either at once or through a continuation. Stopping a routine only cancels its
 * token; the entry goes when the task completes.
 */
#include "platform/core/Behaviour.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

struct Behaviour::RoutineTable {
  struct Entry {
    std::uint64_t id = 0;
    CancellationTokenSource source;
    Task<void> task;
    // Kept at a stable address for the routine's whole life, so a body that is a function
    // object outlives the coroutine it started.
    std::shared_ptr<RoutineBody> body;
  };
  std::vector<Entry> entries;
  // Ids count up and are not reused, so an old handle cannot match a later routine.
  std::uint64_t nextId = 1;

  // The pointer goes into a vector, so it is valid only until an entry is added or removed.
  Entry* Find(std::uint64_t id) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries.end() ? nullptr : &*it;
  }
  void Remove(std::uint64_t id) {
    std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
  }
};

namespace {
void ReportRoutineEnd(const Task<void>& task, const std::string& owner) {
  // The exception is read before the cancellation test, so a cancelled task is marked observed as
  // well, though it is not logged.
  auto error = task.Exception();  // reading it marks it observed
  if (!error || task.IsCanceled()) return;
  Log::Write(LogType::Exception, "Unhandled exception in routine of '" + owner + "': " + Log::DescribeException(error));
}
}  // namespace

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A constructor may set the initial state before the component is attached.
  if (gameObject_) gameObject_->manager().RefreshBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && !IsDestroyed() && gameObject_->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(RoutineBody body) {
  if (!gameObject_) {
    Log::Error("Routine not started: the component is not attached to an object yet");
    return {};
  }
  if (IsDestroyed() || !gameObject_->activeInHierarchy()) {
    Log::Error("Routine not started: the object '" + name() + "' is inactive or destroyed");
    return {};
  }
  if (!body) {
    Log::Error("Routine not started on '" + name() + "': the body is empty");
    return {};
  }
  if (!routines_) routines_ = std::make_shared<RoutineTable>();
  auto table = routines_;
  std::uint64_t id = table->nextId++;
  auto heldBody = std::make_shared<RoutineBody>(std::move(body));
  CancellationTokenSource source;
  // Added before the body runs, so that a StopAllRoutines call made inside the body reaches this
  // routine too.
  table->entries.push_back(RoutineTable::Entry{id, source, {}, heldBody});

  Task<void> task;
  try {
    task = (*heldBody)(source.Token());
  } catch (...) {
    // A body that throws directly becomes a failed task and is reported in the same way as one
    // that fails later.
    task = Tasks::FromException(std::current_exception());
  }
  std::string owner = name();
  // The handle returned here is already finished: IsRoutineRunning gives false for it.
  if (task.IsCompleted()) {
    table->Remove(id);
    ReportRoutineEnd(task, owner);
    return {id};
  }
  // Looked up again because the body may have started or ended other routines, which moves
  // entries.
  if (auto* entry = table->Find(id)) entry->task = task;
  // The continuation does not keep the table alive; if the table is gone, it still reports the
  // task's error.
  std::weak_ptr<RoutineTable> weak = table;
  Task<void> copy = task;
  task.ContinueWith([weak, id, copy, owner] {
    if (auto live = weak.lock()) live->Remove(id);
    ReportRoutineEnd(copy, owner);
  });
  return {id};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (!routines_ || !handle) return;
  auto table = routines_;
  if (auto* entry = table->Find(handle.id)) {
    // The source is copied because cancelling can complete the routine and erase its entry during
    // the call.
    CancellationTokenSource source = entry->source;
    source.Cancel();
  }
}

void Behaviour::StopAllRoutines() {
  if (!routines_) return;
  auto table = routines_;
  // Cancelling completes routines synchronously, which edits the table: cancel from a copy.
  std::vector<CancellationTokenSource> sources;
  for (auto& entry : table->entries) sources.push_back(entry.source);
  for (auto& source : sources) source.Cancel();
}

// Stays true after StopRoutine for as long as the body has not finished.
bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
  return routines_ && handle && routines_->Find(handle.id) != nullptr;
}

}  // namespace Engine

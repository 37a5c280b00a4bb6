/*
 * Exercises an event bus that calls listeners by the exact class of the dispatched event.
 * Listeners append to a shared journal, so one comparison checks who was called, in what order and
 * how often. The harder cases change the subscriptions from inside a running dispatch, through the
 * onCall hook, and check that the listeners still due are neither skipped nor called twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/event_bus/QVEventManager.hpp"

using Vantorel::EventDelegate;
using Vantorel::QVEvent;
using Vantorel::QVEventManager;

namespace {

struct RoomWon : QVEvent {
  int room = 0;
};
// Adds nothing to its base; it exists to show that a listener for the base class is not called for
// a derived event.
struct BossRoomWon : RoomWon {};
struct CardEarned : QVEvent {};

// Listeners with an identity, as member functions of an owner.
class Listener {
 public:
  Listener(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  // A dispatch without an event passes null, so the pointer is tested before the room is read.
  void OnRoomWon(const RoomWon* event) {
    journal_.push_back(name_ + (event ? " room " + std::to_string(event->room) : " no event"));
    // Runs after the journal entry, so whatever a nested dispatch writes comes after this
    // listener's own line.
    if (onCall) onCall();
  }
  void OnCardEarned(const CardEarned*) { journal_.push_back(name_ + " card"); }
  std::function<void()> onCall;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

}  // namespace

TEST(QVEventManager, ListenerSubscribedTwiceIsCalledOnceAndOnlyForItsExactClass) {
  std::vector<std::string> journal;
  Listener a("a", journal);
  QVEventManager bus;
  bus.AddEventListener(EventDelegate<RoomWon>(&a, &Listener::OnRoomWon));
  // A second delegate object built from the same owner and method counts as the same listener, so
  // this adds nothing.
  bus.AddEventListener(EventDelegate<RoomWon>(&a, &Listener::OnRoomWon));
  bus.AddEventListener(EventDelegate<CardEarned>(&a, &Listener::OnCardEarned));

  RoomWon won;
  won.room = 2;
  bus.DispatchEvent(won);
  bus.DispatchEvent(BossRoomWon{});  // a derived class has listeners of its own only
  bus.DispatchEvent<RoomWon>();      // no event
  // The static type is now the base class, so a lookup by the template argument alone would miss
  // the RoomWon listener.
  const QVEvent& asBase = won;
  bus.DispatchEvent(asBase);  // found by the run-time class
  EXPECT_EQ(journal, (std::vector<std::string>{"a room 2", "a no event", "a room 2"}));
}

TEST(QVEventManager, RemovingDuringADispatchSkipsTheRemovedAndKeepsTheOthersInPlace) {
  std::vector<std::string> journal;
  Listener a("a", journal);
  Listener b("b", journal);
  Listener c("c", journal);
  QVEventManager bus;
  // Kept in variables because the same delegates are needed again for removal.
  EventDelegate<RoomWon> da(&a, &Listener::OnRoomWon);
  EventDelegate<RoomWon> db(&b, &Listener::OnRoomWon);
  EventDelegate<RoomWon> dc(&c, &Listener::OnRoomWon);
  bus.AddEventListener(da);
  bus.AddEventListener(db);
  bus.AddEventListener(dc);
  // a removes itself and b; c must still be called exactly once.
  a.onCall = [&] {
    // The list shrinks in front of c while the dispatch stands at a. A bare index moved on by one
    // would then step past the end and lose c.
    bus.RemoveEventListener(da);
    bus.RemoveEventListener(db);
  };
  bus.DispatchEvent(RoomWon{});
  EXPECT_EQ(journal, (std::vector<std::string>{"a room 0", "c room 0"}));

  journal.clear();
  bus.DispatchEvent(RoomWon{});
  EXPECT_EQ(journal, (std::vector<std::string>{"c room 0"}));
  bus.RemoveEventListener(dc);
  EXPECT_FALSE(bus.HasListeners<RoomWon>());
  bus.RemoveEventListener(dc);  // not subscribed: nothing happens
}

TEST(QVEventManager, ListenerAddedDuringADispatchIsCalledInThatDispatch) {
  std::vector<std::string> journal;
  Listener a("a", journal);
  Listener late("late", journal);
  QVEventManager bus;
  bus.AddEventListener(EventDelegate<RoomWon>(&a, &Listener::OnRoomWon));
  bool added = false;
  a.onCall = [&] {
    // Adds the late listener on the first call only, however often a is called.
    if (added) return;
    added = true;
    bus.AddEventListener(EventDelegate<RoomWon>(&late, &Listener::OnRoomWon));
  };
  bus.DispatchEvent(RoomWon{});
  EXPECT_EQ(journal, (std::vector<std::string>{"a room 0", "late room 0"}));
}

TEST(QVEventManager, NestedDispatchDoesNotShiftTheOuterOne) {
  std::vector<std::string> journal;
  Listener a("a", journal);
  Listener b("b", journal);
  Listener c("c", journal);
  QVEventManager bus;
  EventDelegate<RoomWon> da(&a, &Listener::OnRoomWon);
  bus.AddEventListener(da);
  bus.AddEventListener(EventDelegate<RoomWon>(&b, &Listener::OnRoomWon));
  bus.AddEventListener(EventDelegate<RoomWon>(&c, &Listener::OnRoomWon));
  // b removes a and dispatches again from inside the dispatch; the outer dispatch must still
  // reach c once.
  bool nested = false;
  b.onCall = [&] {
    // The inner dispatch calls b again; without this flag b would dispatch from within itself
    // without end.
    if (nested) return;
    nested = true;
    bus.RemoveEventListener(da);
    RoomWon inner;
    inner.room = 9;
    bus.DispatchEvent(inner);
  };
  RoomWon outer;
  outer.room = 1;
  bus.DispatchEvent(outer);
  // With a gone, the inner dispatch reaches b and c with room 9. The outer one then resumes after
  // b and calls c with its own event, room 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"a room 1", "b room 1", "b room 9", "c room 9", "c room 1"}));
}

TEST(QVEventManager, FreeFunctionListenersAndClear) {
  // A static can be used by the lambda without a capture, which keeps the lambda convertible to a
  // plain function pointer.
  static int calls = 0;
  // The static survives between runs of the test in one process, so it is set back each time.
  calls = 0;
  QVEventManager bus;
  EventDelegate<CardEarned> count([](const CardEarned*) { ++calls; });
  bus.AddEventListener(count);
  // Equality also holds for free functions: the repeated add leaves one subscription, and the
  // dispatch below counts one call.
  bus.AddEventListener(count);
  EXPECT_TRUE(bus.HasListeners<CardEarned>());
  bus.DispatchEvent(CardEarned{});
  EXPECT_EQ(calls, 1);

  bus.Clear();
  EXPECT_FALSE(bus.HasListeners<CardEarned>());
  bus.DispatchEvent(CardEarned{});
  EXPECT_EQ(calls, 1);
  bus.AddEventListener(count);  // the listener can come back after a clear
  bus.DispatchEvent(CardEarned{});
  EXPECT_EQ(calls, 2);
}
